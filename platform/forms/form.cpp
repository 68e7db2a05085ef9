#include "platform/forms/form.h"

#include "platform/forms/units.h"

namespace forms {

void Form::Load() {
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

void Form::Show() {
    Load();
    Visible = true;
}

void Form::set_window_state(WindowState state) {
    state_ = state;
    if (state != WindowState::maximized) return;
    MinMaxInfo info;
    info.max_width = info.max_track_width = to_pixels(Width);
    info.max_height = info.max_track_height = to_pixels(Height);
    info.max_x = to_pixels(Left);
    info.max_y = to_pixels(Top);
    if (GetMinMaxInfo) GetMinMaxInfo(info);
    Left = to_twips(info.max_x);
    Top = to_twips(info.max_y);
    Width = to_twips(info.max_width);
    Height = to_twips(info.max_height);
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
