#pragma once
// A service object of the desktop that shows itself as a native widget (a browser pane's
// web view, the player's video area): the window of the form that holds its control
// places the widget at the control's rectangle.
#include <gtk/gtk.h>

namespace desktop {

class NativeView {
public:
    virtual ~NativeView() = default;
    virtual GtkWidget* widget() = 0;
};

}  // namespace desktop
