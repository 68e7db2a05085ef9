// Playback: local files, the once-a-second supervision of the player, the end of an
// item, the next episode and the recording of positions into the lists.
#include "common/config_file.h"
#include "common/number_text.h"
#include "common/js_unescape.h"
#include "common/text_fields.h"
#include "common/track_share.h"
#include "videobox/ba1.h"
#include "videobox/constants.h"
#include "videobox/episode_number.h"
#include "videobox/text_helpers.h"
#include "videobox/texts.h"

namespace videobox {
namespace {

// Tells whether next_state holds a play link rather than one of the status values "0", "1" or "3"
// that fetch_next_episode writes. For example, "1" gives false and a built play link gives true.
bool holds_link(const std::string& state) { return !state.empty() && state != "0" && state != "1" && state != "3"; }

std::string text(std::string_view view) { return std::string(view); }

// The status line for a play state; speed S and bit rate B as the player reports them.
std::string status_text(int state, int speed, int bit_rate, int position, bool has_url) {
    // Speed appears only for states 2, 3, 4 and 10. State 3 shows the speed only when it is
    // positive and the position is past 6; otherwise it shows the bit rate. For example, state 3
    // with speed 0 and bit rate 800 gives the playing text followed by "800 Kbps)".
    const std::string s = std::to_string(speed);
    switch (state) {
        case 0: return text(has_url ? texts::state_finished : texts::state_ready);
        case 1: return text(texts::state_stopped);
        case 2: return speed > 0 ? text(texts::state_paused) + " (" + s + "Kbps/S)" : text(texts::state_paused);
        case 3:
            return speed > 0 && position > 6 ? text(texts::state_playing) + s + " Kbps/S)"
                                             : text(texts::state_playing) + std::to_string(bit_rate) + " Kbps)";
        case 4: return text(texts::state_buffering) + s + "Kbps/S)";
        case 5: return text(texts::state_waiting);
        case 6: return text(texts::state_ended);
        case 7: return text(texts::state_preparing);
        case 8: return text(texts::state_reconnecting);
        case 9: return text(texts::state_bt);
        case 10: return text(texts::state_connecting) + s + "KB/S)";
        case 11: return text(texts::state_stopping);
    }
    // A state outside 0 to 11 gives an empty status line.
    return {};
}

}  // namespace

void BA1::l_com(const std::string& given) {
    // Quotes are stripped and a trailing slash is dropped before playing, so "\"C:\\a.mp4\"" plays
    // C:\a.mp4.
    play_local_file(drop_trailing_slash(remove_all(given, "\"")));
    npc_Click(9);
}

void BA1::play_local_file(const std::string& path) {
    Player& player = QvodC.player();
    player.set_url(path);
    player.play();
    Timer1.set_enabled(true);
    bo_name.Caption = fit_width(file_name_of(path), 30);
    // The file starts afresh: nothing of the item played before may resume it or follow it.
    resume_done = 0;
    resume_pos = 0;
    // With item_key "0", fetch_next_episode and step_episode return early, so this file gets no
    // next episode.
    item_key = "0";
    next_state = "0";
    next_link = "0";
    next_buffering = 0;
    // cur_ref holds the path, and list_mode 2 (set below) makes record_position save into the
    // local list under this path.
    cur_ref = path;
    web_play = 0;
    lists_.add_local_item(file_name_of(path), path, 0);
    render_list(ListKind::local);
    list_mode = 2;
}

void BA1::show_status(int state) {
    Player& player = QvodC.player();
    zhun.Caption = status_text(state, speed, player.bit_rate(), player.position(), !player.url().empty());
}

// Runs on each tick while Timer1 is enabled. Without a url it resets the play tip and the status,
// and parks the buffer bar huan off the left edge.
void BA1::Timer1_Timer() {
    Player& player = QvodC.player();
    if (player.url().empty()) {
        bo_but[0]->ToolTipText = texts::tip_play;
        zhun.Caption = texts::state_ready;
        huan.Left = -30;
        return;
    }
    cur_pos = player.position();
    // Treats the last two seconds as the end: with duration 100, a position of 99 is past 98. The
    // duration is widened to long long before subtracting. Timer2 is armed to finish the item;
    // unless s_pao is "2" the tick stops here, so nothing below updates.
    if (player.position() > static_cast<long long>(player.duration()) - 2 && player.position() > 0) {
        Timer2.set_enabled(true);
        if (read_setting("s_pao") != "2") return;
        if (bo_but[6]->ToolTipText.find(texts::shutdown_armed) != std::string::npos)
            tray_.balloon(text(texts::shutdown_balloon));
        else if (holds_link(next_state))
            tray_.balloon(text(texts::next_balloon));
    }
    speed = player.speed();
    // Once progress passes 601, a known next link is prefetched a single time. next_link "1" means
    // there is none, and next_buffering 1 marks a prefetch or retry already under way. With
    // next_link "0", fetch_next_episode is asked to find one.
    if (player.progress() > 601 && next_link != "1" && next_buffering == 0) {
        if (next_link != "0") {
            player.prefetch(next_link);
            next_buffering = 1;
            if (read_setting("s_pao") == "2") tray_.balloon(text(texts::prefetch_balloon));
        } else {
            fetch_next_episode();
        }
    }
    play_state = player.play_state();
    if (play_state == 3) {
        // On the first playing tick, playback jumps forward to resume_pos if it is behind.
        // resume_done then blocks repeats until play_or_pause clears it; play_local_file also
        // clears it, together with resume_pos.
        if (resume_pos > 0 && resume_done == 0) {
            if (player.position() < resume_pos) player.set_position(resume_pos);
            resume_done = 1;
        }
        bo_ad.Visible = false;
        QvodC.Visible = true;
        // Follows the position on every playing tick, so a later resume lands where playback last
        // was.
        resume_pos = player.position();
        next_s.Visible = false;
        if (bo_but[0]->ToolTipText == texts::tip_play) {
            bo_but[0]->ToolTipText = texts::tip_pause;
            copy_frame(*bo_but[0], 12, 100, 50, 30);
        }
        show_status(3);
    } else {
        bo_ad.Visible = true;
        QvodC.Visible = false;
        // Only states 0 to 11 have a status text, and only 0 to 2 turn the button's tip back to
        // play.
        if (play_state >= 0 && play_state <= 11) show_status(play_state);
        if (play_state >= 0 && play_state <= 2) bo_but[0]->ToolTipText = texts::tip_play;
        if (play_state == 2) copy_frame(*bo_but[0], 12, 0, 50, 30);
    }
    const int position = player.position(), duration = player.duration();
    times.Caption = format_clock(position) + " / " + format_clock(duration);
    // Keeps the clock 13 pixels in from qvod's right edge, whatever its text width.
    times.Left = qvod.Width - times.Width - 13;
    gunt1.Left = track_share(gunt.Width - gunt1.Width, position, duration);
    gunt1.ToolTipText = format_clock(position);
    const int progress = player.progress();
    if (progress < 1) {
        huan.Left = -30;
        huan.Width = 0;
    } else {
        huan.Left = 0;
        // progress is scaled against 1000 across gunt's full width; below 1 the bar is moved off
        // the left edge with no width.
        huan.Width = track_share(gunt.Width, progress, 1000);
    }
}

// Finishes an item once Timer1 has armed it, and disables itself so it runs once per end. With
// shutdown armed in bo_but[6]'s tip, it stops Timer1 and powers off instead.
void BA1::Timer2_Timer() {
    bo_ad.Visible = true;
    QvodC.Visible = false;
    zhun.Caption = texts::state_finished;
    Timer2.set_enabled(false);
    if (bo_but[6]->ToolTipText.find(texts::shutdown_armed) != std::string::npos) {
        Timer1.set_enabled(false);
        platform_.power.power_off(true);
        return;
    }
    resume_pos = 1;
    cur_pos = 1;
    // State "3" (a failed lookup) still navigates Web2; a stored link also stops Timer1 and shows
    // next_s. "0" and "1" do nothing further.
    if (next_state == "3") {
        Web2.Navigate(std::string(next_episode_address));
    } else if (holds_link(next_state)) {
        Timer1.set_enabled(false);
        next_s.Visible = true;
        Web2.Navigate(std::string(next_episode_address));
    }
}

void BA1::fetch_next_episode() {
    // The next episode is looked up only while s_h is "2"; otherwise next_state goes back to "0".
    if (read_setting("s_h") != "2") {
        next_state = "0";
        return;
    }
    if (item_key == "0" || item_key.find('-') == std::string::npos) return;
    // item_key splits on '-' into id, source number, episode and name. So "12-3-5-Name" asks about
    // the neighbour of episode 5 for id 12 and source 3.
    const auto key = split_fields(item_key, "-");
    const std::string id = field(key, 0), source_no = field(key, 1), name = field(key, 3);
    const std::optional<int> next_episode = neighbour_episode(text_to_int(field(key, 2)), 1);
    if (!next_episode) {
        // Past the last number there is nothing to ask for: the same as the site saying so.
        next_state = "1";
        next_link = "1";
        return;
    }
    const std::string answer = look_up_episode(id, source_no, std::to_string(*next_episode));
    // The answer "1" means no next episode and "0" resets. An answer holding '$' carries the link
    // in field 1. Anything else is treated as an error: state "3", a tray note and a retry through
    // Timer4.
    if (answer == "1") {
        next_state = "1";
        next_link = "1";
    } else if (answer == "0") {
        next_state = "0";
        next_link = "0";
    } else if (answer.find('$') != std::string::npos) {
        const auto parts = split_fields(answer, "$");
        next_link = field(parts, 1);
        next_buffering = 0;
        next_state =
            play_link_of("qvod", next_link, name, field(parts, 0), id, source_no, std::to_string(*next_episode));
    } else {
        next_state = "3";
        next_link = "0";
        retry_count = 0;
        next_buffering = 1;
        tray_.balloon(text(texts::next_error_balloon));
        Timer4.set_enabled(true);
    }
}

void BA1::Timer4_Timer() {
    // retry_count is incremented after the compare, so the retry runs on the second tick. On tick
    // 1, 0 != 1 and the count becomes 1; on tick 2 the counts match.
    if (retry_count++ != 1) return;
    Timer4.set_enabled(false);
    fetch_next_episode();
    // Cleared after the retry whatever its answer, so Timer1's progress check can act on next_link
    // again.
    next_buffering = 0;
    retry_count = 0;
}

void BA1::step_episode(int direction) {
    // Direction 1 steps back one episode and any other value steps forward. bo_but 5 passes 1 and
    // bo_but 7 passes 2.
    const int step = direction == 1 ? -1 : 1;
    if (item_key == "0" || item_key.find('-') == std::string::npos) return;
    const auto key = split_fields(item_key, "-");
    const std::string id = field(key, 0), source_no = field(key, 1), name = field(key, 3);
    const std::optional<int> episode_no = neighbour_episode(text_to_int(field(key, 2)), step);
    if (!episode_no) return;
    const std::string answer = look_up_episode(id, source_no, std::to_string(*episode_no));
    // An answer without '$', or one of "1" and "0", leaves playback as it is. Here the player name
    // comes from field 2 of the answer, where fetch_next_episode passes "qvod".
    if (answer == "1" || answer == "0" || answer.find('$') == std::string::npos) return;
    const auto parts = split_fields(answer, "$");
    Web1.Navigate(play_link_of(field(parts, 2), field(parts, 1), name, field(parts, 0), id, source_no,
                               std::to_string(*episode_no)));
}

void BA1::record_position() {
    // In list_mode 1, cur_ref is read as a task-list line number; in mode 2 it is a file path.
    // Nothing is saved for "0" or a zero position.
    if (cur_ref != "0" && cur_pos > 0) {
        if (list_mode == 1) lists_.save_task_position(text_to_int(cur_ref), cur_pos);
        else if (list_mode == 2) lists_.save_local_position(cur_ref, cur_pos);
    }
    // Cleared so that a second call saves nothing until Timer1 reads a new position.
    cur_pos = 0;
}

}  // namespace videobox
