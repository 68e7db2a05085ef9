/*
 * Shows balloons as libnotify notifications, but only after a synchronous session-bus query finds
 * an owner for the notification name. libnotify is initialised on the first balloon that reaches
 * it and uninitialised when the object goes.
 */
#include "platform/session/notification_balloons.h"

#include <gio/gio.h>
#include <libnotify/notify.h>

namespace desktop {
namespace {

constexpr int bus_call_timeout_ms = 1000;

// A service that reads markup in the text would take "<" and "&" in a message for it.
std::string body_for_service(const std::string& text) {
    GList* caps = notify_get_server_caps();
    // The body is escaped only when the server lists the body-markup capability, so a server that
    // shows plain text gets the characters as typed.
    const bool markup = g_list_find_custom(caps, "body-markup", reinterpret_cast<GCompareFunc>(g_strcmp0)) != nullptr;
    g_list_free_full(caps, g_free);
    if (!markup) return text;
    gchar* escaped = g_markup_escape_text(text.c_str(), -1);
    std::string body(escaped);
    g_free(escaped);
    return body;
}

}  // namespace

bool notification_service_present() {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return false;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        g_variant_new("(s)", "org.freedesktop.Notifications"), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NO_AUTO_START,
        bus_call_timeout_ms, nullptr, nullptr);
    gboolean owned = FALSE;
    // A failed call gives no reply, and owned stays FALSE.
    if (reply) {
        g_variant_get(reply, "(b)", &owned);
        g_variant_unref(reply);
    }
    g_object_unref(bus);
    return owned;
}

NotificationBalloons::~NotificationBalloons() {
    if (initialised_) notify_uninit();
}

bool NotificationBalloons::show(const std::string& title, const std::string& text) {
    if (!notification_service_present()) return false;
    // A failed notify_init leaves initialised_ false, so the next show tries again.
    if (!initialised_) initialised_ = notify_init(app_name_.c_str());
    if (!initialised_) return false;
    NotifyNotification* note = notify_notification_new(title.c_str(), body_for_service(text).c_str(), "dialog-information");
    const bool shown = notify_notification_show(note, nullptr);
    g_object_unref(note);
    return shown;
}

}  // namespace desktop
