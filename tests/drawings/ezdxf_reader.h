// The independent DXF reader of the acceptance tests: ezdxf under Debian's python3.
#pragma once

#include "support/run_command.h"

#include <string>

namespace zwp::test
{

inline constexpr const char *kPython = "/usr/bin/python3";

// The acceptance tests fail without it: the install step provides it.
inline constexpr const char *kEzdxfMissing =
    "cannot import ezdxf: run scripts/install-deps.sh (Debian package python3-ezdxf)";
inline bool ezdxfAvailable() { return runCommand(std::string(kPython) + " -c 'import ezdxf' 2>/dev/null").status == 0; }

} // namespace zwp::test
