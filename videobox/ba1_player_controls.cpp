// The player's controls: the control-bar buttons, the seek and volume tracks and the
// keyboard.
#include "videobox/ba1.h"

namespace videobox {

void BA1::connect_player_controls() { bo_but[1]->Click = [this] { bo_but_Click(1); }; }

}  // namespace videobox
