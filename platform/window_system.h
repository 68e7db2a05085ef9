#pragma once
#include <utility>

// What a borderless window needs from the system beyond its own properties.
namespace forms {
class Form;
struct MenuItem;
}

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Starts the system's interactive resize of the edge or corner named by a hit-test code.
    virtual void begin_resize(forms::Form& form, int hit_test) = 0;
    virtual void set_capture(forms::Form& form) = 0;
    virtual void release_capture() = 0;
    // Gives the window a rounded-rectangle region from (0, 0) to (width, height), pixels.
    virtual void set_round_region(forms::Form& form, int width, int height, int ellipse_width, int ellipse_height) = 0;
    // Pops up menu with its top-left corner at (x, y), pixels of the form's client area.
    virtual void popup(forms::Form& form, forms::MenuItem& menu, int x, int y) = 0;
    // The mouse position in pixels of the form's client area.
    virtual std::pair<int, int> cursor(forms::Form& form) = 0;
};
