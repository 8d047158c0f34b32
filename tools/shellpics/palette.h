// The colours of the program's own pictures: one navy-to-steel-blue family around the
// 3D panel's colours, so the start screen, the caption bar and the navigation match.
#pragma once

#include <QColor>

namespace shellpics
{

inline const QColor kNavyDeep{16, 24, 54};
inline const QColor kNavy{28, 42, 92};
inline const QColor kSteelBlue{78, 128, 255}; // the 3D panel
inline const QColor kLavender{121, 122, 167}; // the 3D panel before its fade
inline const QColor kSteelDark{46, 72, 150};
inline const QColor kFace{232, 236, 245}; // the window's face colour
inline const QColor kFaceShade{205, 213, 232};
inline const QColor kSilver{214, 222, 236};
inline const QColor kSteel{170, 184, 210};
inline const QColor kAmber{255, 196, 64};

} // namespace shellpics
