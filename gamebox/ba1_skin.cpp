// The skin: the thirteen strips of the skin loaded into the hidden pictures `ppt`.
#include "common/skin_strips.h"
#include "gamebox/ba1.h"

namespace gamebox {

void BA1::p_p(int h_i) {
    load_skin(platform_.resources, h_i, ppt);
    lc_Click(0);
}

}  // namespace gamebox
