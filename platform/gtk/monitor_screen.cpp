/*
 * Reports the primary monitor's full bounds and its work area as corner coordinates. When there is
 * no primary monitor it falls back to the first monitor, and when there is no display it gives an
 * empty Rect.
 */
#include "platform/gtk/monitor_screen.h"

#include <gdk/gdk.h>

namespace desktop {

namespace {

GdkMonitor* primary() {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return nullptr;
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    return monitor ? monitor : gdk_display_get_monitor(display, 0);
}

// Width and height become the far edges, so a 1920 x 1080 monitor at (0, 0) gives {0, 0, 1920,
// 1080}.
Rect rect_of(const GdkRectangle& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

}  // namespace

Rect MonitorScreen::bounds() {
    GdkMonitor* monitor = primary();
    if (!monitor) return {};
    GdkRectangle r;
    gdk_monitor_get_geometry(monitor, &r);
    return rect_of(r);
}

Rect MonitorScreen::work_area() {
    GdkMonitor* monitor = primary();
    if (!monitor) return {};
    GdkRectangle r;
    gdk_monitor_get_workarea(monitor, &r);
    return rect_of(r);
}

}  // namespace desktop
