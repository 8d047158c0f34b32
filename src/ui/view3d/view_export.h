// The 3D view saved as a picture: what the plan documentation's "3D rajz mentése BMP
// formában..." button writes. The button's handler brings the 3D view up first (the
// navigation's 3D link), asks for the name, saves, and goes back to its own area.
#pragma once

#include <QString>

class QWidget;

namespace zwp::ui
{

class GlPanel;

// The BMP save dialog: filter "*.BMP", extension BMP added when none is typed, asks
// before overwriting. Empty when cancelled.
QString askViewBmpName(QWidget *parent);

// Saves the panel's picture, as it shows it now, to `path` (BMP or PNG by the extension),
// written under a temporary name and renamed into place. False with `error` filled when
// the file cannot be written.
bool saveViewPicture(GlPanel &panel, const QString &path, QString *error = nullptr);

} // namespace zwp::ui
