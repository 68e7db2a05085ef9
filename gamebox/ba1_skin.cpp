// The skin: the thirteen strips of the skin loaded into the hidden pictures `ppt`, and
// the buttons' looks copied from them.
#include "common/skin_strips.h"
#include "gamebox/ba1.h"

namespace gamebox {

void BA1::p_p(int h_i) {
    load_skin(platform_.resources, h_i, ppt);
    lc_Click(0);
}

void BA1::copy_cell(forms::Picture& button, const Cell& cell) {
    button.fit_surface();
    forms::block_copy(button.surface, 0, 0, cell.width, cell.height, ppt[cell.strip]->surface, cell.x, cell.y);
}

}  // namespace gamebox
