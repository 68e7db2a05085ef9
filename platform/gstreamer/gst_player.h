#pragma once
// The player control of the desktop: a playbin pipeline whose picture goes to a
// gtksink widget, the native view the form window places at the control's rectangle.
// Everything the pipeline reports is taken from its bus on the GLib main loop; the
// members the program reads answer from what was taken there and from queries.
#include <gst/gst.h>

#include <memory>
#include <string>

#include "platform/gstreamer/full_screen_window.h"
#include "platform/gstreamer/player_options.h"
#include "platform/gstreamer/prefetch_cache.h"
#include "platform/gtk/native_view.h"
#include "platform/player.h"

namespace desktop {

class GstPlayer : public Player, public NativeView {
public:
    // Needs GTK and GStreamer initialised; the pipeline, when its elements cannot be
    // made, leaves the player empty (valid() false).
    explicit GstPlayer(const PlayerOptions& options);
    ~GstPlayer() override;
    GstPlayer(const GstPlayer&) = delete;
    GstPlayer& operator=(const GstPlayer&) = delete;

    bool valid() const { return playbin_ != nullptr && video_ != nullptr; }
    GtkWidget* widget() override { return video_; }

    std::string url() const override { return url_; }
    void set_url(const std::string& url) override;
    void play() override;
    void pause() override;
    void stop() override;
    int play_state() const override { return state_; }
    int position() const override;
    void set_position(int seconds) override;
    int duration() const override;
    // Kilobytes per second read from the network; 0 for a local file.
    int speed() const override;
    int bit_rate() const override;
    int progress() const override;
    void prefetch(const std::string& url) override { cache_.fetch(url); }
    int volume() const override;
    void set_volume(int volume) override;
    void set_mute(bool mute) override;
    bool muted() const;
    void set_full_screen(bool full) override;
    bool full_screen() const { return full_screen_ && full_screen_->active(); }
    // The control has no page of its own to show an advertisement in; the address is
    // not used.
    void set_ad_url(const std::string&) override {}

private:
    static gboolean on_message(GstBus* bus, GstMessage* message, gpointer data);
    void handle(GstMessage* message);
    void buffering(int percent);
    void failed();
    bool seek_to(int seconds);
    void reset_readings();

    GstElement* playbin_ = nullptr;
    GtkWidget* video_ = nullptr;
    guint watch_ = 0;
    PrefetchCache cache_;
    std::unique_ptr<FullScreenWindow> full_screen_;

    std::string url_;
    bool has_uri_ = false;     // the address made a URI the pipeline can be given
    bool network_ = false;     // read over the network, not from a file
    bool wants_play_ = false;  // play() asked for, not paused or stopped since
    bool waiting_for_data_ = false;
    int state_ = 0;
    int pending_seek_ = -1;  // asked for before the pipeline could seek
    int seeking_to_ = -1;    // a seek in flight, until the pipeline settles
    mutable int last_position_ = 0;
    mutable int last_duration_ = 0;
    mutable int last_progress_ = 0;
};

}  // namespace desktop
