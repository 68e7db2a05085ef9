// Top-most: the window in the top-most band or back among normal windows.
#include "videobox/ba1.h"

namespace videobox {

void BA1::zhi_d(int on) { platform_.windows.set_topmost(*this, on == 1); }

}  // namespace videobox
