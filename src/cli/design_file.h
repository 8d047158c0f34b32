// Reading a design file for the zwp commands, as the program's File > Open does.
#pragma once

#include "cli/commands.h"
#include "model/design.h"

#include <string>

namespace zwp::cli
{

// Makes --lang the language of the run and loads its dictionary.
void applyLanguage(const CommonOptions &common);

// A fresh design loaded from a project file; a file that is not a project or cannot be
// loaded is a DataError carrying the program's message.
Design loadDesign(const std::string &path, const CommonOptions &common);

} // namespace zwp::cli
