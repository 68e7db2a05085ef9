/*
 * Plays media through a playbin pipeline and keeps the state and readings the player control
 * reports. set_url loads an address or a cached copy of it, and play, pause and stop set the
 * pipeline's state. Bus messages, handled on the main loop, move state_ on as errors, end of
 * stream, buffering and finished state changes or seeks arrive. A seek asked for before the
 * pipeline settles waits in pending_seek_ until ASYNC_DONE.
 */
#include "platform/gstreamer/gst_player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/gstreamer/media_address.h"
#include "platform/gstreamer/media_numbers.h"
#include "platform/gstreamer/play_states.h"

namespace desktop {
namespace {

// playbin's "download" flag: network media is downloaded into a temporary file, which
// seeks are served from and whose downloaded part the buffering query reports.
constexpr guint download_flag = 1u << 7;

// Reads the current stream's tag list; a stream index of -1 means there is no such stream and
// gives 0. The tags give bits per second, GST_TAG_BITRATE first and the nominal rate when it is
// missing.
std::uint64_t stream_bit_rate(GstElement* playbin, const char* current, const char* tags_signal) {
    gint stream = -1;
    g_object_get(playbin, current, &stream, nullptr);
    if (stream < 0) return 0;
    GstTagList* tags = nullptr;
    g_signal_emit_by_name(playbin, tags_signal, stream, &tags);
    if (!tags) return 0;
    guint rate = 0;
    if (!gst_tag_list_get_uint(tags, GST_TAG_BITRATE, &rate)) gst_tag_list_get_uint(tags, GST_TAG_NOMINAL_BITRATE, &rate);
    gst_tag_list_unref(tags);
    return rate;
}

}  // namespace

GstPlayer::GstPlayer(const PlayerOptions& options) : cache_(options.cache_folder) {
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    GstElement* sink = gst_element_factory_make("gtksink", nullptr);
    // When either element cannot be made, playbin_ stays null and set_url leaves has_uri_ false,
    // so the playback calls do nothing.
    if (!playbin || !sink) {
        if (playbin) gst_object_unref(gst_object_ref_sink(playbin));
        if (sink) gst_object_unref(gst_object_ref_sink(sink));
        return;
    }
    playbin_ = GST_ELEMENT(gst_object_ref_sink(playbin));
    // The sink's widget comes back with a reference of its own, which the destructor drops.
    g_object_get(sink, "widget", &video_, nullptr);
    g_object_set(playbin_, "video-sink", sink, nullptr);
    if (!options.audio_sink.empty()) {
        // When the named audio sink cannot be made, playbin keeps its default one.
        if (GstElement* audio = gst_element_factory_make(options.audio_sink.c_str(), nullptr))
            g_object_set(playbin_, "audio-sink", audio, nullptr);
    }
    guint flags = 0;
    g_object_get(playbin_, "flags", &flags, nullptr);
    g_object_set(playbin_, "flags", flags | download_flag, nullptr);
    GstBus* bus = gst_element_get_bus(playbin_);
    // The watch runs on the default main context, which the GTK loop serves; the destructor
    // removes it by its id.
    watch_ = gst_bus_add_watch(bus, &GstPlayer::on_message, this);
    gst_object_unref(bus);
    if (video_) full_screen_ = std::make_unique<FullScreenWindow>(video_);
}

GstPlayer::~GstPlayer() {
    // Full screen ends first, so the video widget is back in its container before the pipeline and
    // widget references are released.
    full_screen_.reset();
    if (playbin_) {
        gst_element_set_state(playbin_, GST_STATE_NULL);
        g_source_remove(watch_);
        gst_object_unref(playbin_);
    }
    if (video_) g_object_unref(video_);
}

void GstPlayer::reset_readings() {
    wants_play_ = false;
    waiting_for_data_ = false;
    pending_seek_ = -1;
    seeking_to_ = -1;
    last_position_ = 0;
    last_progress_ = 0;
}

// A copy fetched in advance is played instead of the address; the address is still
// what the program reads back.
void GstPlayer::set_url(const std::string& url) {
    url_ = url;
    reset_readings();
    last_duration_ = 0;
    has_uri_ = false;
    network_ = false;
    if (!playbin_) {
        state_ = url.empty() ? play_states::idle : play_states::stopped;
        return;
    }
    // Playback of the old address stops before the uri changes.
    gst_element_set_state(playbin_, GST_STATE_NULL);
    const std::string copy = cache_.copy_of(url);
    const std::string uri = media_uri(copy.empty() ? url : copy);
    has_uri_ = !uri.empty();
    // Only a direct network address counts as network; a cached copy is read as a local file, so
    // speed and progress treat it as complete.
    network_ = copy.empty() && is_network_address(url);
    g_object_set(playbin_, "uri", has_uri_ ? uri.c_str() : nullptr, nullptr);
    // An address that media_uri cannot turn into a uri gives stopped, not ready, and will not
    // play.
    if (url.empty())
        state_ = play_states::idle;
    else
        state_ = has_uri_ ? play_states::ready : play_states::stopped;
}

void GstPlayer::play() {
    if (!has_uri_) return;
    // Playing after the end starts again from 0.
    if (state_ == play_states::ended) seek_to(0);
    wants_play_ = true;
    waiting_for_data_ = false;
    // SUCCESS means playing at once. ASYNC, while the pipeline prerolls, shows connecting until
    // the state-change message confirms playing, but a paused or playing state is kept meanwhile.
    const GstStateChangeReturn result = gst_element_set_state(playbin_, GST_STATE_PLAYING);
    if (result == GST_STATE_CHANGE_FAILURE) {
        failed();
    } else if (result == GST_STATE_CHANGE_SUCCESS) {
        state_ = play_states::playing;
    } else if (state_ != play_states::paused && state_ != play_states::playing) {
        state_ = play_states::connecting;
    }
}

void GstPlayer::pause() {
    if (!has_uri_) return;
    wants_play_ = false;
    waiting_for_data_ = false;
    if (gst_element_set_state(playbin_, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
        failed();
        return;
    }
    // Paused is set at once, even while the pause completes asynchronously; a later state-change
    // message leaves it alone, since wants_play_ is now false.
    state_ = play_states::paused;
}

// Down to the null state, which also drops what the bus still held from playback: a
// late end-of-stream would otherwise read as the end after the stop.
void GstPlayer::stop() {
    if (!has_uri_) return;
    gst_element_set_state(playbin_, GST_STATE_NULL);
    reset_readings();
    state_ = play_states::stopped;
}

// An address that cannot be played (no element reads it, nothing answers, the data is
// not media) shows only as the stopped state.
void GstPlayer::failed() {
    gst_element_set_state(playbin_, GST_STATE_NULL);
    reset_readings();
    state_ = play_states::stopped;
}

gboolean GstPlayer::on_message(GstBus*, GstMessage* message, gpointer data) {
    static_cast<GstPlayer*>(data)->handle(message);
    return G_SOURCE_CONTINUE;
}

void GstPlayer::handle(GstMessage* message) {
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ERROR:
        failed();
        break;
    case GST_MESSAGE_EOS:
        // The end reads as at least the duration, so a position query that lags behind still shows
        // the whole length.
        last_position_ = std::max(position(), duration());
        seeking_to_ = -1;
        state_ = play_states::ended;
        break;
    case GST_MESSAGE_BUFFERING: {
        gint percent = 100;
        gst_message_parse_buffering(message, &percent);
        buffering(percent);
        break;
    }
    case GST_MESSAGE_STATE_CHANGED: {
        // Child elements post state changes of their own; only the pipeline's own change counts.
        if (GST_MESSAGE_SRC(message) != GST_OBJECT(playbin_)) break;
        GstState now = GST_STATE_NULL;
        gst_message_parse_state_changed(message, nullptr, &now, nullptr);
        // Reaching playing counts only while the program wants playback and no data is awaited, so
        // a late message after a pause or during buffering changes nothing.
        if (now == GST_STATE_PLAYING && wants_play_ && !waiting_for_data_) state_ = play_states::playing;
        break;
    }
    case GST_MESSAGE_ASYNC_DONE:
        // A flushing seek or a preroll has finished, and a seek asked for meanwhile runs now. For
        // example, set_position(30) while connecting stores 30, and the preroll's ASYNC_DONE then
        // seeks to 30.
        seeking_to_ = -1;
        if (pending_seek_ >= 0) {
            const int seconds = std::exchange(pending_seek_, -1);
            seek_to(seconds);
        }
        break;
    default:
        break;
    }
}

// While the program wants playback, a buffer running low pauses the pipeline until
// it is full again.
void GstPlayer::buffering(int percent) {
    if (!wants_play_ || state_ == play_states::ended) return;
    if (percent < 100) {
        // Only the first low report pauses the pipeline; later ones, such as 40 and then 70, just
        // keep the buffering state.
        if (!waiting_for_data_) gst_element_set_state(playbin_, GST_STATE_PAUSED);
        waiting_for_data_ = true;
        state_ = play_states::buffering;
    } else if (waiting_for_data_) {
        waiting_for_data_ = false;
        // The state-change message that follows sets playing, since waiting_for_data_ is already
        // false.
        gst_element_set_state(playbin_, GST_STATE_PLAYING);
    }
}

bool GstPlayer::seek_to(int seconds) {
    const auto flags = static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE);
    // Seconds become nanoseconds in 64 bits: 90 gives 90000000000.
    if (!gst_element_seek_simple(playbin_, GST_FORMAT_TIME, flags, static_cast<gint64>(seconds) * GST_SECOND))
        return false;
    // position reports this target until ASYNC_DONE clears it.
    seeking_to_ = seconds;
    return true;
}

void GstPlayer::set_position(int seconds) {
    if (!has_uri_) return;
    seconds = std::max(seconds, 0);
    const bool settled = state_ == play_states::playing || state_ == play_states::paused ||
                         state_ == play_states::buffering || state_ == play_states::ended;
    // Before the pipeline settles, or when the seek is refused, the target waits in pending_seek_,
    // and position reports it already.
    if (!settled || !seek_to(seconds)) {
        pending_seek_ = seconds;
        return;
    }
    // A seek away from the end brings back the state the program last asked for.
    if (state_ == play_states::ended) state_ = wants_play_ ? play_states::playing : play_states::paused;
}

int GstPlayer::position() const {
    if (!has_uri_) return 0;
    // The order matters: a waiting seek comes first, then a running one, then the frozen reading
    // of ended or stopped, and only then a live query.
    if (pending_seek_ >= 0) return pending_seek_;
    if (seeking_to_ >= 0) return seeking_to_;
    if (state_ == play_states::ended || state_ == play_states::stopped) return last_position_;
    gint64 nanoseconds = 0;
    if (gst_element_query_position(playbin_, GST_FORMAT_TIME, &nanoseconds)) last_position_ = seconds_of(nanoseconds);
    return last_position_;
}

int GstPlayer::duration() const {
    if (!has_uri_) return 0;
    gint64 nanoseconds = 0;
    // A failed query keeps the last known length; only set_url resets it to 0.
    if (gst_element_query_duration(playbin_, GST_FORMAT_TIME, &nanoseconds)) last_duration_ = seconds_of(nanoseconds);
    return last_duration_;
}

int GstPlayer::speed() const {
    if (!network_) return 0;
    GstQuery* query = gst_query_new_buffering(GST_FORMAT_TIME);
    gint rate_in = 0;
    // The buffering statistics give the average input rate in bytes per second.
    if (gst_element_query(playbin_, query)) gst_query_parse_buffering_stats(query, nullptr, &rate_in, nullptr, nullptr);
    gst_query_unref(query);
    return kilobytes_per_second(rate_in);
}

// The streams' bit rates as their tags give them; a file without such tags is taken
// at its average, its size over its length.
int GstPlayer::bit_rate() const {
    if (!has_uri_) return 0;
    const std::uint64_t tagged = stream_bit_rate(playbin_, "current-video", "get-video-tags") +
                                 stream_bit_rate(playbin_, "current-audio", "get-audio-tags");
    // The rates of the current video and audio streams are summed before conversion.
    if (tagged > 0) return kbps_of(tagged);
    GstElement* source = nullptr;
    // The source element comes with a reference of its own, which is released below once both
    // sizes are read.
    g_object_get(playbin_, "source", &source, nullptr);
    if (!source) return 0;
    gint64 bytes = 0, nanoseconds = 0;
    const bool known = gst_element_query_duration(source, GST_FORMAT_BYTES, &bytes) &&
                       gst_element_query_duration(playbin_, GST_FORMAT_TIME, &nanoseconds);
    gst_object_unref(source);
    return known ? kbps_of(bytes, nanoseconds) : 0;
}

// A file (or a complete copy fetched in advance) is all there; network media counts
// the part of the download that starts at its beginning.
int GstPlayer::progress() const {
    if (!has_uri_) return 0;
    if (!network_) return 1000;
    GstQuery* query = gst_query_new_buffering(GST_FORMAT_PERCENT);
    if (gst_element_query(playbin_, query)) {
        const guint ranges = gst_query_get_n_buffering_ranges(query);
        for (guint i = 0; i < ranges; ++i) {
            gint64 start = 0, stop = 0;
            // Only a range that begins at the start counts, and taking the maximum keeps progress
            // from going back when the ranges change; reset_readings returns it to 0.
            if (gst_query_parse_nth_buffering_range(query, i, &start, &stop) && start <= 0)
                last_progress_ = std::max(last_progress_, per_mille(stop, GST_FORMAT_PERCENT_MAX));
        }
    }
    gst_query_unref(query);
    return last_progress_;
}

// The pipeline's volume is linear, 0.0 to 1.0 for 0 to 100.
int GstPlayer::volume() const {
    if (!playbin_) return 0;
    gdouble level = 0;
    g_object_get(playbin_, "volume", &level, nullptr);
    // A level of 0.426 reads as 43, and a level above 1.0 reads as 100.
    return static_cast<int>(std::lround(std::clamp(level, 0.0, 1.0) * 100));
}

void GstPlayer::set_volume(int volume) {
    // An out-of-range volume is clamped first: 150 sets 1.0 and -5 sets 0.0.
    if (playbin_) g_object_set(playbin_, "volume", std::clamp(volume, 0, 100) / 100.0, nullptr);
}

bool GstPlayer::muted() const {
    gboolean mute = FALSE;
    if (playbin_) g_object_get(playbin_, "mute", &mute, nullptr);
    return mute;
}

void GstPlayer::set_mute(bool mute) {
    if (playbin_) g_object_set(playbin_, "mute", mute ? TRUE : FALSE, nullptr);
}

void GstPlayer::set_full_screen(bool full) {
    // Without a video widget there is no full-screen window, and the request does nothing.
    if (!full_screen_) return;
    if (full)
        full_screen_->enter();
    else
        full_screen_->leave();
}

}  // namespace desktop
