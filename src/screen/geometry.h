// Plain screen geometry shared by the screen rules: integer pixels, y downwards.
#pragma once

namespace zwp::screen
{

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point &) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size &) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }  // first column outside
    int bottom() const { return top + height; } // first row outside
    bool operator==(const Rect &) const = default;
};

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const Rgb &) const = default;
};

} // namespace zwp::screen
