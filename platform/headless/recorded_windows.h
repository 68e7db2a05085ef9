#pragma once
#include <string>

#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/headless/effect_log.h"
#include "platform/window_system.h"

namespace headless {

// Keeps what the program asked of the window system, for tests to read; pop-up
// menus, moves, resizes and top-most changes are recorded.
class RecordedWindows : public WindowSystem {
public:
    explicit RecordedWindows(EffectLog& log) : log_(log) {}
    void begin_resize(forms::Form& form, int hit_test) override {
        resized_form = form.name();
        resize_hit_test = hit_test;
        log_.add("sizing " + form.name() + " " + std::to_string(hit_test));
    }
    void begin_move(forms::Form& form) override { log_.add("drag " + form.name()); }
    void set_capture(forms::Form& form) override { capture = form.name(); }
    void set_capture(forms::Control& control) override { capture = control.display_name(); }
    void release_capture() override { capture.clear(); }
    void set_topmost(forms::Form& form, bool on) override {
        form.TopMost = on;
        log_.add(std::string("topmost ") + form.name() + (on ? " on" : " off"));
    }
    void set_round_region(forms::Form& form, int width, int height, int ellipse_width, int ellipse_height) override {
        region_form = form.name();
        region = {width, height, ellipse_width, ellipse_height};
    }
    void popup(forms::Form&, forms::MenuItem& menu, int x, int y) override {
        log_.add("popup " + menu.name + " " + std::to_string(x) + " " + std::to_string(y));
    }
    std::pair<int, int> cursor(forms::Form&) override { return mouse; }

    std::string resized_form;
    int resize_hit_test = 0;
    std::string capture;
    std::string region_form;
    struct Region {
        int width = 0, height = 0, ellipse_width = 0, ellipse_height = 0;
    } region;
    // Where the mouse was last, in pixels of the form it was over.
    std::pair<int, int> mouse{0, 0};

private:
    EffectLog& log_;
};

}  // namespace headless
