/*
 * Drives a form's life and bounds: Load and Unload run the Form_Load and Form_Unload hooks once
 * per change of loaded_, and Show loads before it shows. Window-state changes and moves keep the
 * bounds in twips and raise Resize. Maximising saves the normal bounds, offers pixel bounds to
 * GetMinMaxInfo, and restoring puts the saved bounds back. Lookups walk the registered controls
 * and menus in the order they were added.
 */
#include "platform/forms/form.h"

#include "platform/forms/timer.h"
#include "platform/forms/units.h"

namespace forms {

void Form::Load() {
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

void Form::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    Form_Unload();
    // Hiding and stopping the timers come after the hook, so Form_Unload still sees the form's
    // visibility and its timers as they were.
    Visible = false;
    for (Control* control : controls_)
        if (auto* timer = dynamic_cast<Timer*>(control)) timer->set_enabled(false);
}

void Form::Show() {
    Load();
    Visible = true;
}

void Form::set_window_state(WindowState state) {
    if (state == state_) return;
    state_ = state;
    if (state == WindowState::maximized) {
        // The bounds are saved only when not already zoomed, so maximising again after minimising
        // from maximised keeps the first normal bounds and not the maximised ones.
        if (!zoomed_) {
            normal_left_ = Left;
            normal_top_ = Top;
            normal_width_ = Width;
            normal_height_ = Height;
        }
        zoomed_ = true;
        MinMaxInfo info;
        // The handler works in pixels: a Width of 3000 twips is offered as 200, and whatever the
        // handler leaves is multiplied back by 15.
        info.max_width = info.max_track_width = to_pixels(Width);
        info.max_height = info.max_track_height = to_pixels(Height);
        info.max_x = to_pixels(Left);
        info.max_y = to_pixels(Top);
        if (GetMinMaxInfo) GetMinMaxInfo(info);
        Left = to_twips(info.max_x);
        Top = to_twips(info.max_y);
        Width = to_twips(info.max_width);
        Height = to_twips(info.max_height);
    } else if (state == WindowState::normal && zoomed_) {
        zoomed_ = false;
        Left = normal_left_;
        Top = normal_top_;
        Width = normal_width_;
        Height = normal_height_;
    }
    if (Resize) Resize();
}

void Form::Move(int left, int top, int width, int height) {
    const bool resized = width != Width || height != Height;
    Left = left;
    Top = top;
    Width = width;
    Height = height;
    if (resized && Resize) Resize();
}

MenuItem* Form::find_menu_item(const std::string& item_name) const {
    for (auto* menu : menus_)
        if (auto* item = menu->find(item_name)) return item;
    return nullptr;
}

Control* Form::find(const std::string& control_name, int index) const {
    for (auto* control : controls_)
        if (control->name() == control_name && control->index() == index) return control;
    return nullptr;
}

}  // namespace forms
