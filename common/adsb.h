#pragma once
// The advertisement pop-up `adsb`: a small borderless window, top-most in the bottom
// right corner of the screen, showing the site's floating advertisement. It closes on
// its close button and when a click in the page opens a new window.
#include "common/form_browsers.h"
#include "common/popup_style.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/forms/web_pane.h"
#include "platform/platform.h"

class Adsb : public forms::Form {
    // Declared before the controls: the page's pane is made through them.
    Platform& platform_;
    FormBrowsers browsers_;
    PopupStyle style_;

public:
    Adsb(Platform& platform, PopupStyle style);

    // Lays the frame, the page and the close button out over the window's inner area.
    void Form_Resize();

    forms::Picture Pc1{"Pc1"};            // frame filling the form
    forms::WebPane Web1;                  // the advertisement page, its border hidden under the frame's edge
    forms::Picture Picture1{"Picture1"};  // close button, a small image in the top-right corner
    forms::Timer Timer1;                  // shows the close button a while after loading

private:
    void Form_Load() override;
};
