#include "videobox/ba1.h"

#include "platform/forms/units.h"
#include "videobox/constants.h"

namespace videobox {

BA1::BA1(Platform& platform, std::unique_ptr<Player> player)
    : forms::Form("BA1"), QvodC("QvodC", std::move(player)), platform_(platform) {
    Caption = std::string(product_name);
    Width = forms::to_twips(890);
    Height = forms::to_twips(580);
    add(QvodC);
}

}  // namespace videobox
