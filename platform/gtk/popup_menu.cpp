/*
 * Builds a GtkMenu from a forms::MenuItem tree, recursing into submenus. Each leaf's activate
 * signal runs the item's Click and then the shared after_click. Each connection owns a Choice that
 * is deleted along with its signal closure, and the menu destroys itself from an idle callback
 * once it has hidden.
 */
#include "platform/gtk/popup_menu.h"

#include <memory>

namespace desktop {

namespace {

// Holds the signal data of one entry: the menu item by pointer, so the tree must outlive the menu,
// and a shared handle that keeps after_click alive for every entry.
struct Choice {
    forms::MenuItem* item;
    std::shared_ptr<std::function<void()>> after_click;
};

void fill(GtkWidget* menu, forms::MenuItem& tree, const std::shared_ptr<std::function<void()>>& after_click) {
    for (forms::MenuItem& item : tree.items) {
        // Hidden items produce no entry at all.
        if (!item.Visible) continue;
        GtkWidget* entry = nullptr;
        // A caption of "-" makes a separator, which gets no click handler.
        if (item.Caption == "-") {
            entry = gtk_separator_menu_item_new();
        } else if (item.Checked) {
            entry = gtk_check_menu_item_new_with_label(item.Caption.c_str());
            gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(entry), TRUE);
        } else {
            entry = gtk_menu_item_new_with_label(item.Caption.c_str());
        }
        gtk_widget_set_sensitive(entry, item.Enabled);
        // An item with children opens a submenu and never runs its own Click.
        if (!item.items.empty()) {
            GtkWidget* submenu = gtk_menu_new();
            fill(submenu, item, after_click);
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(entry), submenu);
        } else if (item.Caption != "-") {
            g_signal_connect_data(
                entry, "activate", G_CALLBACK(+[](GtkMenuItem*, gpointer data) {
                    const auto* choice = static_cast<Choice*>(data);
                    if (choice->item->Click) choice->item->Click();
                    // Empty functions are skipped, so an item with no Click still runs
                    // after_click.
                    if (*choice->after_click) (*choice->after_click)();
                }),
                new Choice{&item, after_click}, [](gpointer data, GClosure*) { delete static_cast<Choice*>(data); },
                GConnectFlags{});
        }
        gtk_widget_set_name(entry, item.name.c_str());
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), entry);
    }
}

}  // namespace

GtkWidget* make_popup_menu(forms::MenuItem& menu, std::function<void()> after_click) {
    GtkWidget* popup = gtk_menu_new();
    fill(popup, menu, std::make_shared<std::function<void()>>(std::move(after_click)));
    gtk_widget_show_all(popup);
    // The item's activate comes after the menu has hidden; the menu goes once idle.
    g_signal_connect(popup, "hide", G_CALLBACK(+[](GtkWidget* widget, gpointer) {
                         g_idle_add(
                             [](gpointer w) {
                                 gtk_widget_destroy(GTK_WIDGET(w));
                                 return G_SOURCE_REMOVE;
                             },
                             widget);
                     }),
                     nullptr);
    return popup;
}

}  // namespace desktop
