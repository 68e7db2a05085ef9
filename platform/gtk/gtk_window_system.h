#pragma once
// What the borderless windows ask of the system, done on their GTK windows: moves and
// resizes by the mouse, the mouse captured, the top-most band, rounded regions, pop-up
// menus and the mouse position.
#include "platform/gtk/form_windows.h"
#include "platform/window_system.h"

namespace desktop {

class GtkWindowSystem : public WindowSystem {
public:
    explicit GtkWindowSystem(FormWindows& windows) : windows_(windows) {}
    void begin_resize(forms::Form& form, int hit_test) override;
    void begin_move(forms::Form& form) override;
    void set_capture(forms::Form& form) override;
    void set_capture(forms::Control& control) override;
    void release_capture() override;
    void set_topmost(forms::Form& form, bool on) override;
    void set_round_region(forms::Form& form, int width, int height, int ellipse_width, int ellipse_height) override;
    void popup(forms::Form& form, forms::MenuItem& menu, int x, int y) override;
    std::pair<int, int> cursor(forms::Form& form) override;

private:
    FormWindows& windows_;
};

}  // namespace desktop
