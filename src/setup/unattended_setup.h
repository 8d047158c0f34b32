// `setup --unattended`: the installation without the window, told on standard output.
#pragma once

#include "setup/setup_options.h"

#include <iosfwd>

namespace zwp
{

struct InstallEnv;

// 0 when everything was installed, 1 on any failure.
int runUnattendedSetup(const SetupOptions &options, const InstallEnv &env, std::ostream &out, std::ostream &err);

} // namespace zwp
