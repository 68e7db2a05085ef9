#pragma once
// The corner pop-up `ba4`, shown as the program quits: the site's recommendations,
// for twenty seconds at most. Closing it is what ends the program then.
#include "common/form_browsers.h"
#include "common/popup_style.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/forms/web_pane.h"
#include "platform/platform.h"

class Ba4 : public forms::Form {
    // Declared before the controls: the page's pane is made through them.
    Platform& platform_;
    FormBrowsers browsers_;
    PopupStyle style_;

public:
    Ba4(Platform& platform, PopupStyle style);

    // Lays the frame, the page and the close button out over the window's inner area.
    void Form_Resize();

    forms::Picture Pc1{"Pc1"};            // frame filling the form
    forms::WebPane Web1;                  // the recommendations page, its border hidden under the frame's edge
    forms::Picture Picture1{"Picture1"};  // close button, an image in the top-right corner
    forms::Timer Timer1;                  // closes the pop-up
    forms::Timer Timer2;                  // shows the close button a while after loading

private:
    void Form_Load() override;
};
