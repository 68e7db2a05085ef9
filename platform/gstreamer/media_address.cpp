/*
 * Turns the player's addresses into URIs GStreamer can open, and tells network addresses from the
 * rest, using GStreamer's own URI checks.
 */
#include "platform/gstreamer/media_address.h"

#include <gst/gst.h>

#include <memory>

namespace desktop {

std::string media_uri(const std::string& address) {
    if (address.empty()) return {};
    if (gst_uri_is_valid(address.c_str())) return address;
    // A string GStreamer does not accept as a URI is taken as a file path; if gst_filename_to_uri
    // cannot convert it, the result is an empty string.
    std::unique_ptr<gchar, decltype(&g_free)> uri(gst_filename_to_uri(address.c_str(), nullptr), &g_free);
    return uri ? std::string(uri.get()) : std::string();
}

bool is_network_address(const std::string& address) {
    if (!gst_uri_is_valid(address.c_str())) return false;
    std::unique_ptr<gchar, decltype(&g_free)> scheme(gst_uri_get_protocol(address.c_str()), &g_free);
    if (!scheme) return false;
    const std::string s(scheme.get());
    // Only http and https count, so the prefetch cache leaves every other scheme alone.
    return s == "http" || s == "https";
}

}  // namespace desktop
