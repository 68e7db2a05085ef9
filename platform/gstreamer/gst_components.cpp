/*
 * Checks whether the GStreamer elements the player needs exist, and builds players that all share
 * one set of options.
 */
#include "platform/gstreamer/gst_components.h"

#include <gst/gst.h>

#include "platform/gstreamer/gst_player.h"

namespace desktop {
namespace {

bool can_make(const char* factory) {
    GstElement* element = gst_element_factory_make(factory, nullptr);
    if (!element) return false;
    // A new element's reference is floating; sinking it and then unreferencing it destroys the
    // probe.
    gst_object_unref(gst_object_ref_sink(element));
    return true;
}

}  // namespace

GstComponents::GstComponents(PlayerOptions options) : options_(std::move(options)) { gst_init(nullptr, nullptr); }

int GstComponents::try_create(const std::string&) {
    return can_make("playbin") && can_make("gtksink") ? 0 : error_cannot_create_object;
}

std::unique_ptr<Player> GstComponents::create_player() {
    auto player = std::make_unique<GstPlayer>(options_);
    // A player that could not build its pipeline is dropped, so the caller gets nullptr.
    if (!player->valid()) return nullptr;
    return player;
}

}  // namespace desktop
