#pragma once
#include "platform/screen.h"

namespace headless {

// A screen the scenario may set up before the start: 1366 x 768 pixels with a 40-pixel
// task bar at the bottom unless told otherwise.
class FixedScreen : public Screen {
public:
    Rect bounds() override { return screen_bounds; }
    Rect work_area() override { return work; }

    Rect screen_bounds{0, 0, 1366, 768};
    Rect work{0, 0, 1366, 728};
};

}  // namespace headless
