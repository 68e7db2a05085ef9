#pragma once
// How the two programs' advertisement pop-ups differ, and what the two pop-ups of a
// program do alike.
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"

struct PopupStyle {
    // How far the page's border lies outside the frame on every side, hidden.
    int page_margin = 2;
    // How long after loading the close button shows; 0: it shows from the start.
    int close_delay_ms = 0;
    // The corner pop-up `ba4` stands above other windows (`adsb` always does).
    bool topmost = false;
};

inline constexpr PopupStyle videobox_adsb_style{1, 0, true};
inline constexpr PopupStyle videobox_ba4_style{2, 0, false};
inline constexpr PopupStyle gamebox_adsb_style{2, 2000, true};
inline constexpr PopupStyle gamebox_ba4_style{2, 2000, true};

// Lays the frame over the pop-up's inner area and the page over the frame.
void lay_out_popup_page(const forms::Form& popup, forms::Picture& frame, forms::Control& page, const PopupStyle& style);

// Hides the close button of a pop-up just loaded until the timer, whose interval is the
// style's delay, shows it; without a delay it shows at once.
void delay_close_button(forms::Picture& close, forms::Timer& timer, const PopupStyle& style);
