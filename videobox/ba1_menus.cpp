// The menus of `tip`: where they pop up and what their items do, the side bar's list
// commands and the help tips window.
#include "videobox/ba1.h"

namespace videobox {

void BA1::connect_menus() {
    for (auto& [item, action] : {std::pair{"c_f", &BA1::CCC}, std::pair{"c_shan", &BA1::ddd}, std::pair{"c_shan2", &BA1::eee}})
        tip_.webc.find(item)->Click = [this, action = action] { (this->*action)(); };
}

}  // namespace videobox
