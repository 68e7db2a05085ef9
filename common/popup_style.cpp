/*
 * Places a pop-up's frame and page, and sets the close button's initial visibility from a
 * PopupStyle.
 */
#include "common/popup_style.h"

#include "platform/forms/units.h"

void lay_out_popup_page(const forms::Form& popup, forms::Picture& frame, forms::Control& page, const PopupStyle& style) {
    frame.Left = frame.Top = 0;
    frame.Width = forms::to_pixels(popup.Width);
    frame.Height = forms::to_pixels(popup.Height);
    // Example: margin 2 and a 300-pixel-wide frame put the page at -2 with width 304, so its
    // border falls outside the frame.
    page.Left = page.Top = -style.page_margin;
    page.Width = frame.Width + 2 * style.page_margin;
    page.Height = frame.Height + 2 * style.page_margin;
}

void delay_close_button(forms::Picture& close, forms::Timer& timer, const PopupStyle& style) {
    // Hidden whenever there is a delay; the timer is enabled only in that case.
    close.Visible = style.close_delay_ms == 0;
    if (style.close_delay_ms > 0) timer.set_enabled(true);
}
