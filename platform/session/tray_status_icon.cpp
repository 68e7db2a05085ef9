/*
 * Wraps a GtkStatusIcon, loaded from a file or from the icon theme. Releases of the left and right
 * buttons become the program's mouse messages 514 and 517, which go to the clicked callback.
 */
#include "platform/session/tray_status_icon.h"

namespace desktop {
namespace {

constexpr int left_up = 514, right_up = 517;

}  // namespace

// An icon given as a file is loaded from it, any other as a name of the icon theme.
TrayStatusIcon::TrayStatusIcon(const std::string& icon, std::function<void(int)> clicked)
    : icon_(g_file_test(icon.c_str(), G_FILE_TEST_IS_REGULAR) ? gtk_status_icon_new_from_file(icon.c_str())
                                                              : gtk_status_icon_new_from_icon_name(icon.c_str())),
      clicked_(std::move(clicked)) {
    // The handler receives this object as its data, and the destructor disconnects by that same
    // data.
    g_signal_connect(icon_, "button-release-event", G_CALLBACK(&TrayStatusIcon::on_release), this);
}

TrayStatusIcon::~TrayStatusIcon() {
    // Disconnecting first keeps a late release from calling into an object that is being
    // destroyed.
    g_signal_handlers_disconnect_by_data(icon_, this);
    gtk_status_icon_set_visible(icon_, FALSE);
    g_object_unref(icon_);
}

void TrayStatusIcon::set_visible(bool visible) { gtk_status_icon_set_visible(icon_, visible); }

void TrayStatusIcon::set_tip(const std::string& tip) { gtk_status_icon_set_tooltip_text(icon_, tip.c_str()); }

bool TrayStatusIcon::embedded() const { return gtk_status_icon_is_embedded(icon_); }

bool TrayStatusIcon::geometry(GdkRectangle& area) const {
    return gtk_status_icon_get_geometry(icon_, nullptr, &area, nullptr);
}

gboolean TrayStatusIcon::on_release(GtkStatusIcon*, GdkEventButton* event, gpointer data) {
    auto& self = *static_cast<TrayStatusIcon*>(data);
    // Buttons other than left and right return FALSE, so GTK keeps handling them; handled buttons
    // return TRUE.
    if (event->button == GDK_BUTTON_PRIMARY)
        self.clicked_(left_up);
    else if (event->button == GDK_BUTTON_SECONDARY)
        self.clicked_(right_up);
    else
        return FALSE;
    return TRUE;
}

}  // namespace desktop
