// Where everything sits in the installer's 640 × 480 window. The background picture is
// drawn from the same boxes, so its cards lie exactly under the controls.
#pragma once

namespace zwp::setup_layout
{

struct Box {
    int x, y, w, h;
};

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 480;

// Picture.
inline constexpr Box kBanner{0, 0, 200, 480};
inline constexpr Box kTargetCard{214, 12, 414, 98};
inline constexpr Box kGroupCard{214, 120, 414, 70};
inline constexpr Box kFullCard{214, 200, 414, 112};
inline constexpr Box kPartialCard{214, 322, 414, 112};

// Controls.
inline constexpr Box kTargetHeading{226, 19, 390, 22};
inline constexpr Box kTarget{226, 46, 290, 26};
inline constexpr Box kBrowse{524, 46, 92, 26};
inline constexpr Box kFreeSpace{226, 80, 390, 22};
inline constexpr Box kGroupHeading{226, 127, 390, 22};
inline constexpr Box kGroup{226, 154, 220, 26};
inline constexpr Box kFullButton{226, 209, 190, 30};
inline constexpr Box kFullMemo{226, 244, 390, 64};
inline constexpr Box kPartialButton{226, 331, 190, 30};
inline constexpr Box kPartialMemo{226, 366, 390, 64};
inline constexpr Box kProgress{214, 448, 252, 20};
inline constexpr Box kExitButton{478, 444, 150, 28};
inline constexpr Box kVersion{16, 450, 170, 20};

} // namespace zwp::setup_layout
