/*
 * Opens a second X connection and grabs Control plus the keycode for s on the root window,
 * releasing both the grab and the connection on destruction; when no display opens, every step is
 * skipped and holds() reports false.
 */
#include "tests/session/other_client_grab.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

OtherClientGrab::OtherClientGrab() : display_(XOpenDisplay(nullptr)) {
    if (!display_) return;
    auto* x = static_cast<Display*>(display_);
    keycode_ = XKeysymToKeycode(x, XK_s);
    XGrabKey(x, static_cast<int>(keycode_), ControlMask, DefaultRootWindow(x), False, GrabModeAsync, GrabModeAsync);
    XSync(x, False);
}

OtherClientGrab::~OtherClientGrab() {
    if (!display_) return;
    auto* x = static_cast<Display*>(display_);
    XUngrabKey(x, static_cast<int>(keycode_), ControlMask, DefaultRootWindow(x));
    XCloseDisplay(x);
}
