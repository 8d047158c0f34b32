// The 3D view saved as a picture: what the plan documentation's "3D rajz mentése BMP
// formában..." button writes. The plan area asks for the name; the main window brings the
// 3D view up, saves, and goes back to the plan area.
#pragma once

#include <QString>

namespace zwp::ui
{

class GlPanel;

// Saves the panel's picture, as it shows it now, to `path` (BMP or PNG by the extension),
// written under a temporary name and renamed into place. False with `error` filled when
// the file cannot be written.
bool saveViewPicture(GlPanel &panel, const QString &path, QString *error = nullptr);

} // namespace zwp::ui
