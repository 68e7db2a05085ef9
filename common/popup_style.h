#pragma once
// How the two programs' advertisement pop-ups differ.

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
