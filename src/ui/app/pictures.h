// The program's own pictures (start screen, logos, button templates), drawn at build time
// by tools/shellpics and built into the program.
#pragma once

#include <QPixmap>

namespace zwp::ui
{

// "lang0" … "lang7", "logo1" … "logo3", "nav1" … "nav3", "title", "tab1" … "tab3",
// "heading1" … "heading3", "icon".
QPixmap shellPicture(const char *name);

} // namespace zwp::ui
