// The independent DXF reader of the acceptance tests: ezdxf under Debian's python3.
#pragma once

#include "support/run_command.h"

#include <string>

namespace zwp::test
{

inline constexpr const char *kPython = "/usr/bin/python3";

inline bool ezdxfAvailable() { return runCommand(std::string(kPython) + " -c 'import ezdxf' 2>/dev/null").status == 0; }

} // namespace zwp::test
