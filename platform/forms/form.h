#pragma once
// A form: a window that owns its controls, timers, menus and state. Its outer
// position and size are in twips; its controls are laid out in pixels.
#include <functional>
#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/menu.h"

namespace forms {

enum class WindowState { normal, minimized, maximized };

// What the window procedure answers when the system asks for the window's size limits (pixels).
struct MinMaxInfo {
    int max_width = 0, max_height = 0;  // maximised size
    int max_x = 0, max_y = 0;           // maximised position
    int min_track_width = 0, min_track_height = 0;
    int max_track_width = 0, max_track_height = 0;
};

class Form {
public:
    explicit Form(std::string name) : name_(std::move(name)) {}
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return name_; }
    bool loaded() const { return loaded_; }

    // Loads the form: Form_Load runs, once until the form is unloaded.
    void Load();
    // Unloads the form: Form_Unload runs, the window goes and its timers stop. The object
    // stays, and a later Load runs Form_Load again.
    void Unload();
    // Loads the form if needed and shows it.
    void Show();
    void Hide() { Visible = false; }
    WindowState window_state() const { return state_; }
    // Minimising keeps the bounds; maximising asks GetMinMaxInfo for them; restoring a
    // maximised window gives back the bounds it had before. A change of size raises Resize.
    void set_window_state(WindowState state);
    // Moves and sizes the window (twips); a change of size raises Resize.
    void Move(int left, int top, int width, int height);
    // Sizes the window (twips), keeping its position; a change of size raises Resize.
    void set_size(int width, int height) { Move(Left, Top, width, height); }

    // The control with that name and index (-1 outside control arrays), or nullptr.
    Control* find(const std::string& control_name, int index = -1) const;
    const std::vector<Control*>& controls() const { return controls_; }
    // The menu item with that name in any of the form's menus, or nullptr.
    MenuItem* find_menu_item(const std::string& item_name) const;

    std::string Caption;
    int Left = 0, Top = 0, Width = 0, Height = 0;  // twips
    bool Visible = false;
    bool TopMost = false;
    bool KeyPreview = false;
    bool MinButton = false;
    bool MaxButton = false;
    Pointer MousePointer = Pointer::normal;

    // The window procedure's answer to the system's size-limit question.
    std::function<void(MinMaxInfo&)> GetMinMaxInfo;
    // The window's own surface, painted by the program.
    Image surface;

    std::function<void()> Click, DblClick;
    std::function<void(const MouseEvent&)> MouseDown, MouseMove, MouseUp;
    // Raised when the window's size or state changes.
    std::function<void()> Resize;
    // A key pressed while the window is active: key code and shift state (1 Shift, 2 Ctrl, 4 Alt).
    std::function<void(int key, int shift)> KeyDown;

protected:
    // Registers a control the form owns, so that it can be found by name. Among the
    // windowed controls of one container, a control registered later lies over those
    // registered before it; labels and lines lie under them, on the container itself.
    void add(Control& control) { controls_.push_back(&control); }
    void add_menu(MenuItem& menu) { menus_.push_back(&menu); }
    virtual void Form_Load() {}
    virtual void Form_Unload() {}

private:
    std::string name_;
    std::vector<Control*> controls_;
    std::vector<MenuItem*> menus_;
    bool loaded_ = false;
    WindowState state_ = WindowState::normal;
    // Whether the bounds are those of the maximised window (also while it is minimised
    // from there), and the bounds to give back when it is restored.
    bool zoomed_ = false;
    int normal_left_ = 0, normal_top_ = 0, normal_width_ = 0, normal_height_ = 0;
};

}  // namespace forms
