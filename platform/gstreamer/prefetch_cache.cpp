/*
 * Keeps one background copy per network address. fetch builds a pipeline that writes to a ".part"
 * file named by the address's SHA-256 digest, and its bus watch hands end-of-stream or an error to
 * finish. finish renames or deletes the file, and copy_of answers only for completed copies.
 * transfers_ owns every Transfer and also remembers addresses whose copy failed. The destructor
 * stops every pipeline and deletes both file names.
 */
#include "platform/gstreamer/prefetch_cache.h"

#include <glib/gstdio.h>

#include <cstdio>

#include "platform/gstreamer/media_address.h"

namespace desktop {

struct PrefetchCache::Transfer {
    PrefetchCache* cache = nullptr;
    std::string file;
    GstElement* pipeline = nullptr;
    guint watch = 0;
    bool complete = false;

    // The final name appears only once the rename in finish succeeds.
    std::string part_file() const { return file + ".part"; }
    void release() {
        // The watch is removed before the pipeline is stopped. Both fields are cleared, so a
        // second release does nothing.
        if (watch) g_source_remove(watch);
        watch = 0;
        if (pipeline) {
            gst_element_set_state(pipeline, GST_STATE_NULL);
            gst_object_unref(pipeline);
        }
        pipeline = nullptr;
    }
};

PrefetchCache::PrefetchCache(std::string folder) : folder_(std::move(folder)) {}

PrefetchCache::~PrefetchCache() {
    // Both names are removed whether or not the copy finished, so no file the cache wrote outlives
    // it.
    for (auto& [address, transfer] : transfers_) {
        transfer->release();
        g_remove(transfer->part_file().c_str());
        g_remove(transfer->file.c_str());
    }
}

std::string PrefetchCache::file_for(const std::string& address) const {
    // The hex digest gives a fixed-length file name without the address's slashes, and an equal
    // address always maps to the same file.
    gchar* digest = g_compute_checksum_for_string(G_CHECKSUM_SHA256, address.c_str(), -1);
    std::string file = folder_ + "/" + digest;
    g_free(digest);
    return file;
}

void PrefetchCache::fetch(const std::string& address) {
    // The count check makes a second fetch of the same address do nothing, whether its copy is
    // running, finished or failed.
    if (folder_.empty() || !is_network_address(address) || transfers_.count(address)) return;
    // Mode 0700 leaves the folder to its owner alone.
    if (g_mkdir_with_parents(folder_.c_str(), 0700) != 0) return;
    // GStreamer picks the source element that handles the address's scheme. If either element
    // cannot be made, no transfer is recorded, so a later fetch can try again.
    GstElement* source = gst_element_make_from_uri(GST_URI_SRC, address.c_str(), nullptr, nullptr);
    GstElement* sink = gst_element_factory_make("filesink", nullptr);
    if (!source || !sink) {
        if (source) gst_object_unref(source);
        if (sink) gst_object_unref(sink);
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->cache = this;
    transfer->file = file_for(address);
    g_object_set(sink, "location", transfer->part_file().c_str(), nullptr);
    transfer->pipeline = gst_pipeline_new(nullptr);
    gst_bin_add_many(GST_BIN(transfer->pipeline), source, sink, nullptr);
    gst_element_link(source, sink);
    GstBus* bus = gst_element_get_bus(transfer->pipeline);
    // The watch holds the raw Transfer pointer. It stays valid because the unique_ptr moves into
    // transfers_, and no shown code erases from that map.
    transfer->watch = gst_bus_add_watch(bus, &PrefetchCache::on_message, transfer.get());
    gst_object_unref(bus);
    const bool started = gst_element_set_state(transfer->pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
    // The transfer is stored before a failed start is finished, so the address stays in the table
    // and is not tried again.
    Transfer& kept = *transfers_.emplace(address, std::move(transfer)).first->second;
    if (!started) finish(kept, false);
}

std::string PrefetchCache::copy_of(const std::string& address) const {
    const auto found = transfers_.find(address);
    // An address that is still copying, or whose copy failed, gives an empty string, and the
    // caller reads the network instead.
    return found != transfers_.end() && found->second->complete ? found->second->file : std::string();
}

gboolean PrefetchCache::on_message(GstBus*, GstMessage* message, gpointer data) {
    auto& transfer = *static_cast<Transfer*>(data);
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_EOS:
        transfer.cache->finish(transfer, true);
        break;
    case GST_MESSAGE_ERROR:
        transfer.cache->finish(transfer, false);
        break;
    default:
        break;
    }
    return G_SOURCE_CONTINUE;
}

// The pipeline goes either way; a complete copy takes its final name, a failed one is
// removed and the address stays in the table, so that it is not fetched again.
void PrefetchCache::finish(Transfer& transfer, bool complete) {
    transfer.release();
    // A failed rename is treated like a failed copy: complete stays false and the part file is
    // deleted.
    if (complete && g_rename(transfer.part_file().c_str(), transfer.file.c_str()) == 0) {
        transfer.complete = true;
        return;
    }
    g_remove(transfer.part_file().c_str());
}

}  // namespace desktop
