/*
 * Builds an AppIndicator with a two-item menu. The first item, labelled with the tip, reports a
 * left-button release (514) through the clicked callback; the second reports a right-button
 * release (517).
 */
#include "platform/session/tray_indicator.h"

#include <libayatana-appindicator/app-indicator.h>

namespace desktop {
namespace {

constexpr int left_up = 514, right_up = 517;
constexpr const char* menu_label = "菜单";

}  // namespace

TrayIndicator::TrayIndicator(const std::string& id, const std::string& icon, std::function<void(int)> clicked)
    : indicator_(app_indicator_new(id.c_str(), icon.c_str(), APP_INDICATOR_CATEGORY_APPLICATION_STATUS)),
      menu_(GTK_MENU(gtk_menu_new())),
      window_item_(gtk_menu_item_new_with_label(id.c_str())),
      clicked_(std::move(clicked)) {
    // Sinks the floating reference so that this object owns one; the destructor destroys the menu
    // and then drops that reference.
    g_object_ref_sink(menu_);
    GtkWidget* menu_item = gtk_menu_item_new_with_label(menu_label);
    g_signal_connect(window_item_, "activate", G_CALLBACK(&TrayIndicator::on_window_item), this);
    g_signal_connect(menu_item, "activate", G_CALLBACK(&TrayIndicator::on_menu_item), this);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu_), window_item_);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu_), menu_item);
    // GTK widgets start hidden, so the whole menu is shown before it is handed to the indicator.
    gtk_widget_show_all(GTK_WIDGET(menu_));
    app_indicator_set_menu(indicator_, menu_);
    // A middle click on the icon activates the window item, so it counts as a left click.
    app_indicator_set_secondary_activate_target(indicator_, window_item_);
}

TrayIndicator::~TrayIndicator() {
    // The indicator is set passive before it is released.
    app_indicator_set_status(indicator_, APP_INDICATOR_STATUS_PASSIVE);
    g_object_unref(indicator_);
    gtk_widget_destroy(GTK_WIDGET(menu_));
    g_object_unref(menu_);
}

void TrayIndicator::set_visible(bool visible) {
    app_indicator_set_status(indicator_, visible ? APP_INDICATOR_STATUS_ACTIVE : APP_INDICATOR_STATUS_PASSIVE);
}

void TrayIndicator::set_tip(const std::string& tip) {
    app_indicator_set_title(indicator_, tip.c_str());
    // The tip also labels the window item, so the menu shows the caption.
    gtk_menu_item_set_label(GTK_MENU_ITEM(window_item_), tip.c_str());
}

void TrayIndicator::on_window_item(GtkMenuItem*, gpointer data) { static_cast<TrayIndicator*>(data)->clicked_(left_up); }

void TrayIndicator::on_menu_item(GtkMenuItem*, gpointer data) { static_cast<TrayIndicator*>(data)->clicked_(right_up); }

}  // namespace desktop
