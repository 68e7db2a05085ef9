#pragma once
// What the display tests do on the virtual display: let the windows run until
// something holds, drive the mouse and keyboard with xdotool, take screenshots of the
// whole screen and read their pixels.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace display {

// Opens the display; false when there is none.
inline bool init() { return gtk_init_check(nullptr, nullptr); }

// Lets the GLib loop run until done() holds or timeout_ms have passed; whether it holds.
inline bool run_until(const std::function<bool()>& done, int timeout_ms = 3000) {
    const std::int64_t end = g_get_monotonic_time() + std::int64_t{timeout_ms} * 1000;
    while (!done()) {
        if (g_get_monotonic_time() > end) return false;
        while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
        g_usleep(2000);
    }
    return true;
}

// Lets the loop run for ms milliseconds, so that windows map and draw.
inline void settle(int ms = 300) {
    run_until([] { return false; }, ms);
}

// Runs xdotool with these arguments and waits for it; whether it succeeded.
inline bool xdotool(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>("xdotool")};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int status = 0;
    const gboolean ran = g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr,
                                      nullptr, &status, nullptr);
    return ran && g_spawn_check_wait_status(status, nullptr);
}

// A click of the left button at (x, y) of the screen.
inline bool click_at(int x, int y) {
    return xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
}

// The whole screen as it shows now, kept as name.png in the screens folder.
class Screenshot {
public:
    explicit Screenshot(const std::string& name) : path_(std::string(SCREENS_DIR) + "/" + name + ".png") {
        gchar* argv[] = {const_cast<gchar*>("import"), const_cast<gchar*>("-window"), const_cast<gchar*>("root"),
                         const_cast<gchar*>(path_.c_str()), nullptr};
        int status = 0;
        if (g_spawn_sync(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, nullptr, &status,
                         nullptr) &&
            g_spawn_check_wait_status(status, nullptr))
            pixbuf_ = gdk_pixbuf_new_from_file(path_.c_str(), nullptr);
    }
    ~Screenshot() {
        if (pixbuf_) g_object_unref(pixbuf_);
    }
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    bool taken() const { return pixbuf_ != nullptr; }
    int width() const { return gdk_pixbuf_get_width(pixbuf_); }
    int height() const { return gdk_pixbuf_get_height(pixbuf_); }
    // The pixel at (x, y) as 0xRRGGBB.
    std::uint32_t rgb(int x, int y) const {
        const guchar* p = gdk_pixbuf_get_pixels(pixbuf_) + y * gdk_pixbuf_get_rowstride(pixbuf_) +
                          x * gdk_pixbuf_get_n_channels(pixbuf_);
        return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }

private:
    std::string path_;
    GdkPixbuf* pixbuf_ = nullptr;
};

// The top-left corner of a window's content on the screen.
inline std::pair<int, int> screen_origin(GdkWindow* window) {
    int x = 0, y = 0;
    if (window) gdk_window_get_origin(window, &x, &y);
    return {x, y};
}

}  // namespace display
