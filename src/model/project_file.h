// The project file (.ZWP): one value per line, CR LF, the panel's controls, the field
// marks, the openings and the document fields. The derived structure is not stored;
// loading sets the controls through their handlers and recalculates.
#pragma once

#include "base/codepage.h"
#include "model/panel_handlers.h"

#include <string>

namespace zwp
{

inline constexpr const char *kProjectSignature = "ZWP2";

// The file's bytes for the design.
std::string projectFileText(const Design &design, CodePage cp = CodePage::Cp1250);

// True when the file's first line is the signature. A file that cannot be read shows
// the load error; any other first line gives false silently.
bool CheckProjectFile(const std::string &path, const PanelEnv &env);

// Writes the design (atomically: a failed save leaves the previous file as it was).
// On success the design is no longer modified; on failure the save error is shown.
bool SaveProject(Design &design, const std::string &path, const PanelEnv &env, CodePage cp = CodePage::Cp1250);

// Reads a project into a design that NewDesign has just reset, running the panel's
// handlers as the controls are set, and recalculates. A file that cannot be read, is
// cut short or holds a value of the wrong form shows the load error; what was set
// before the fault stays, the openings stay empty and no final recalculation runs.
bool LoadProject(Design &design, const std::string &path, const PanelEnv &env, CodePage cp = CodePage::Cp1250);
// The same on the file's bytes.
bool LoadProjectText(Design &design, std::string_view bytes, const PanelEnv &env, CodePage cp = CodePage::Cp1250);

} // namespace zwp
