#pragma once
#include "platform/screen.h"

namespace headless {

// A 1366 x 768 screen with a 40-pixel task bar at the bottom.
class FixedScreen : public Screen {
public:
    Rect bounds() override { return {0, 0, 1366, 768}; }
    Rect work_area() override { return {0, 0, 1366, 728}; }
};

}  // namespace headless
