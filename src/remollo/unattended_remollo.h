// `remollo --unattended LIST`: the removal without the window, told on standard output.
#pragma once

#include <iosfwd>
#include <string>

namespace zwp
{

struct InstallEnv;

// 0 when everything listed was removed, 1 on any failure (the list refused included).
int runUnattendedRemollo(const std::string &listPath, const InstallEnv &env, std::ostream &out, std::ostream &err);

} // namespace zwp
