#pragma once
// What a borderless window needs from the system beyond its own properties.
namespace forms {
class Form;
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
};
