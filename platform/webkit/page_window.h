#pragma once
// A page that a pane lets open a new window gets a plain window of its own, as a browser
// would give it: a view related to the pane's (the same web process), shown when the page
// is ready and closed when the page closes itself or the user closes the window.
#include <webkit2/webkit2.h>

namespace desktop {

// The new view for a window the page of opener opens (floating, for the `create` signal).
GtkWidget* open_page_window(WebKitWebView* opener);

}  // namespace desktop
