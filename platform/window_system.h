#pragma once
#include <utility>

// What a borderless window needs from the system beyond its own properties.
namespace forms {
class Control;
class Form;
struct MenuItem;
}

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Starts the system's interactive resize of the edge or corner named by a hit-test code.
    virtual void begin_resize(forms::Form& form, int hit_test) = 0;
    // Lets the system move the window with the mouse, as a press on a caption does.
    virtual void begin_move(forms::Form& form) = 0;
    // Sends the mouse to the window, or to one of its controls, until released.
    virtual void set_capture(forms::Form& form) = 0;
    virtual void set_capture(forms::Control& control) = 0;
    virtual void release_capture() = 0;
    // Places the window in the top-most band or back among normal windows, keeping its
    // position and size.
    virtual void set_topmost(forms::Form& form, bool on) = 0;
    // Gives the window a rounded-rectangle region from (0, 0) to (width, height), pixels.
    virtual void set_round_region(forms::Form& form, int width, int height, int ellipse_width, int ellipse_height) = 0;
    // Pops up menu with its top-left corner at (x, y), pixels of the form's client area.
    virtual void popup(forms::Form& form, forms::MenuItem& menu, int x, int y) = 0;
    // The mouse position in pixels of the form's client area.
    virtual std::pair<int, int> cursor(forms::Form& form) = 0;
};
