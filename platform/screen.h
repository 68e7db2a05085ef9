#pragma once
// The screen and its work area (the screen without panels and task bars), in pixels.

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual Rect bounds() = 0;
    virtual Rect work_area() = 0;
};
