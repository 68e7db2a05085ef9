// The window's own chrome: title-bar buttons, compact mode, dragging, border resizing
// and hover feedback with the tooltip panel.
#include "videobox/ba1.h"

namespace videobox {

void BA1::connect_chrome() {}

}  // namespace videobox
