#pragma once
// Network media fetched in advance into a cache folder, in the background: each
// address is copied by a pipeline of its own (the address's source element into a
// file), whose messages arrive on the GLib main loop. A copy counts only once it is
// complete; until then, and when the copy fails, the address is read from the
// network as usual. Everything the cache wrote is removed when it goes.
#include <gst/gst.h>

#include <map>
#include <memory>
#include <string>

namespace desktop {

class PrefetchCache {
public:
    explicit PrefetchCache(std::string folder);
    ~PrefetchCache();
    PrefetchCache(const PrefetchCache&) = delete;
    PrefetchCache& operator=(const PrefetchCache&) = delete;

    // Starts copying a network address; anything else, an address already copied or
    // being copied, and a cache without a folder are left alone.
    void fetch(const std::string& address);
    // The file holding the complete copy of the address, or empty.
    std::string copy_of(const std::string& address) const;

private:
    struct Transfer;
    static gboolean on_message(GstBus* bus, GstMessage* message, gpointer data);
    void finish(Transfer& transfer, bool complete);
    std::string file_for(const std::string& address) const;

    std::string folder_;
    std::map<std::string, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace desktop
