#pragma once
// What the X11 session offers, asked of the display GTK opened.

namespace desktop {

// Whether GTK runs on an X11 display (not Wayland, not without a display).
bool on_x11();
// Whether an XEmbed notification area owns the tray selection of the default screen.
bool xembed_tray_present();

}  // namespace desktop
