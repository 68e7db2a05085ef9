#include "platform/forms/control.h"

namespace forms {

std::string Control::display_name() const {
    return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

}  // namespace forms
