#pragma once
// The screen of the primary monitor and its work area, as the window system reports them.
#include "platform/screen.h"

namespace desktop {

class MonitorScreen : public Screen {
public:
    Rect bounds() override;
    Rect work_area() override;
};

}  // namespace desktop
