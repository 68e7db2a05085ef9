// The window's layout: every control placed in pixels from the window's size, the
// frame painted around it, and the compact layout that shows only the player.
#include "videobox/ba1.h"

namespace videobox {

}  // namespace videobox
