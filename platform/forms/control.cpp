#include "platform/forms/control.h"

namespace forms {

std::string Control::display_name() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Picture::fit_surface() {
    if (surface.width != Width || surface.height != Height) surface = Image(Width, Height, 0xFF000000 | BackColor);
}

}  // namespace forms
