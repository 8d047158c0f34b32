/*
 * Gathers the folders outside the target from the process environment and joins paths by plain
 * concatenation, without tidying up separators.
 */
#include "install/install_env.h"

#include "base/settings.h"

#include <cstdlib>

namespace zwp
{

namespace
{

std::string envOr(const char *name, const std::string &fallback)
{
    const char *v = std::getenv(name);
    // A variable that is set but empty counts as not set.
    return v && *v ? std::string(v) : fallback;
}

} // namespace

InstallEnv installEnvFromProcess()
{
    InstallEnv env;
    env.home = envOr("HOME", "/");
    env.registryDir = defaultRegistryDir();
    env.binDir = env.home + "/.local/bin";
    env.dataHome = envOr("XDG_DATA_HOME", env.home + "/.local/share");
    env.configHome = envOr("XDG_CONFIG_HOME", env.home + "/.config");
    return env;
}

std::string defaultTarget(const InstallEnv &env) { return env.home + "/.local/opt/Vartek/" + "ZWPSoft2"; }

std::string targetInFolder(const std::string &folder)
{
    std::string t = folder;
    // An empty folder also gets the slash, so it gives "/ZWPSoft2" and not a relative path.
    if (t.empty() || t.back() != '/')
        t += '/';
    return t + "ZWPSoft2";
}

std::string under(const std::string &dir, const std::string &name) { return dir + "/" + name; }

} // namespace zwp
