/*
 * Asks GDK's default display whether it is an X11 display and whether a tray owns the XEmbed
 * selection.
 */
#include "platform/session/x11_session.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <string>

namespace desktop {

bool on_x11() {
    GdkDisplay* display = gdk_display_get_default();
    return display && GDK_IS_X11_DISPLAY(display);
}

bool xembed_tray_present() {
    if (!on_x11()) return false;
    GdkDisplay* display = gdk_display_get_default();
    Display* x = GDK_DISPLAY_XDISPLAY(display);
    // The selection name ends in the screen number, so screen 0 gives "_NET_SYSTEM_TRAY_S0".
    const std::string selection = "_NET_SYSTEM_TRAY_S" + std::to_string(DefaultScreen(x));
    return XGetSelectionOwner(x, XInternAtom(x, selection.c_str(), False)) != None;
}

}  // namespace desktop
