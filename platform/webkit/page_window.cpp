/*
 * Gives the views that a pane's page opens a top-level window of their own. open_page_window
 * builds the related view, and the view's ready-to-show and close signals call show_window and
 * close_window.
 */
#include "platform/webkit/page_window.h"

namespace desktop {
namespace {

void show_window(WebKitWebView* view, gpointer) {
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    WebKitWindowProperties* properties = webkit_web_view_get_window_properties(view);
    GdkRectangle geometry{};
    webkit_window_properties_get_geometry(properties, &geometry);
    // Uses the size the page asked for, or 800 by 600 for any dimension it left at zero.
    gtk_window_set_default_size(GTK_WINDOW(window), geometry.width > 0 ? geometry.width : 800,
                                geometry.height > 0 ? geometry.height : 600);
    g_object_bind_property(view, "title", window, "title", G_BINDING_SYNC_CREATE);
    gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
    gtk_widget_show_all(window);
}

void close_window(WebKitWebView* view, gpointer) {
    // Before ready-to-show the view has no window yet, so only the view itself is destroyed.
    if (GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view)); gtk_widget_is_toplevel(window))
        gtk_widget_destroy(window);
    else
        gtk_widget_destroy(GTK_WIDGET(view));
}

}  // namespace

GtkWidget* open_page_window(WebKitWebView* opener) {
    // A content manager of its own: the pane's reports right clicks to the pane.
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // related-view puts the new page in the opener's web process, and settings shares the opener's
    // settings object.
    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", opener, "user-content-manager",
                                              content, "settings", webkit_web_view_get_settings(opener), nullptr));
    g_object_unref(content);
    g_signal_connect(view, "ready-to-show", G_CALLBACK(show_window), nullptr);
    g_signal_connect(view, "close", G_CALLBACK(close_window), nullptr);
    return view;
}

}  // namespace desktop
