#pragma once
// What a window without a system frame needs: limits on its size, resizing by
// dragging an edge or a corner of its client area, and round corners.
#include <functional>

#include "platform/forms/form.h"
#include "platform/screen.h"
#include "platform/window_system.h"

// Edge widths, in pixels, within which a press starts a resize.
inline constexpr int videobox_edge_width = 3;
inline constexpr int gamebox_edge_width = 2;

struct SizeLimits {
    int min_width = 0, min_height = 0;
    int max_width = 0, max_height = 0;
};

// The answer to the size-limit question: maximised to the largest size at the top-left corner.
forms::MinMaxInfo min_max_info(const SizeLimits& limits);

// Makes the form answer the size-limit question with these limits (pixels); a maximum
// of 0 means the screen's width or height. Returns the answer it replaces.
std::function<void(forms::MinMaxInfo&)> install_size_limits(forms::Form& form, Screen& screen, SizeLimits limits);

// Where a point of the client area lies for resizing: the pointer to show and the
// system's hit-test code of the edge or corner (0 inside).
struct EdgeHit {
    forms::Pointer pointer = forms::Pointer::normal;
    int hit_test = 0;
};

EdgeHit classify_edge(float x, float y, int width, int height, int edge);

enum class EdgeMouse { move = 0, press = 1, release = 2 };

// Resizing by the edges of a window, one per window.
class EdgeResize {
public:
    EdgeResize(forms::Form& form, WindowSystem& windows, int edge) : form_(form), windows_(windows), edge_(edge) {}

    // Called from the window's mouse handlers with client-area pixels; caption_drag
    // tells whether the window is being dragged by its caption.
    void mouse(EdgeMouse mode, float x, float y, bool caption_drag);
    bool resizing() const { return resizing_; }

private:
    forms::Form& form_;
    WindowSystem& windows_;
    int edge_;
    bool resizing_ = false;
};

// Whether the left button is among the buttons held down.
inline bool left_button(const forms::MouseEvent& e) {
    return (static_cast<int>(e.button) & static_cast<int>(forms::MouseButton::left)) != 0;
}

// Whether the mouse lies on a control, its edges included (pixels of the control).
inline bool within(const forms::Control& control, const forms::MouseEvent& e) {
    return 0 <= e.x && e.x <= control.Width && 0 <= e.y && e.y <= control.Height;
}

// Gives the form a region with corners rounded by 4 x 4 pixel ellipses.
void round_corners(forms::Form& form, WindowSystem& windows);
