// The player's controls: the control-bar buttons, the seek and volume tracks and the
// keyboard.
#include "common/track_share.h"
#include "videobox/ba1.h"
#include "videobox/seek_volume.h"
#include "videobox/text_helpers.h"
#include "videobox/texts.h"

namespace videobox {
namespace {

// Key codes as Form_KeyDown receives them.
constexpr int key_space = 32, key_left = 37, key_up = 38, key_right = 39, key_down = 40;
constexpr int seek_step = 10;    // seconds an arrow key moves
constexpr int volume_step = 10;  // volume an arrow key changes

bool left_button(const forms::MouseEvent& event) { return event.button == forms::MouseButton::left; }

std::string volume_text(int volume) { return std::string(texts::volume_prefix) + std::to_string(volume) + "%"; }

}  // namespace

// Button i calls bo_but_Click(i), and adp acts as the play button.
void BA1::connect_player_controls() {
    for (int i = 0; i < static_cast<int>(bo_but.size()); ++i) bo_but[i]->Click = [this, i] { bo_but_Click(i); };
    adp.Click = [this] { bo_but_Click(0); };

    gunt.MouseDown = [this](const forms::MouseEvent& event) {
        // Each mouse handler lets pending events run before it reads or moves controls.
        platform_.loop.pump();
        // Pressing the seek track moves the thumb to the press point; the seek itself happens on
        // release.
        if (left_button(event)) gunt1.Left = whole_pixels(event.x);
    };
    gunt.MouseUp = [this](const forms::MouseEvent&) {
        platform_.loop.pump();
        // seek_to gets an optional position: when it is empty, only the past-end correction runs.
        seek_to(track_release_position(gunt1.Left, seek_travel(), QvodC.player().duration()));
    };
    gunt1.MouseMove = [this](const forms::MouseEvent& event) {
        platform_.loop.pump();
        if (left_button(event)) gunt1.Left = dragged_thumb_left(gunt1.Left, whole_pixels(event.x), seek_travel());
    };
    gunt1.MouseUp = [this](const forms::MouseEvent&) {
        platform_.loop.pump();
        seek_to(thumb_release_position(gunt1.Left, seek_travel(), QvodC.player().duration()));
    };
    huan.MouseDown = [this](const forms::MouseEvent& event) {
        platform_.loop.pump();
        // huan's x goes through whole_pixels_of_twips, unlike gunt's, which uses whole_pixels.
        if (left_button(event)) gunt1.Left = whole_pixels_of_twips(event.x);
    };
    huan.MouseUp = [this](const forms::MouseEvent&) {
        platform_.loop.pump();
        seek_to(bar_release_position(gunt1.Left, seek_travel(), QvodC.player().duration()));
    };

    yin.MouseDown = [this](const forms::MouseEvent& event) {
        platform_.loop.pump();
        if (!left_button(event)) return;
        // Any press or drag on the volume controls unmutes first and resets the mute tip.
        unmute_for_volume();
        set_volume_knob(pressed_knob_left(whole_pixels(event.x), volume_travel()));
    };
    bo_y.MouseDown = [this](const forms::MouseEvent& event) {
        platform_.loop.pump();
        if (!left_button(event)) return;
        unmute_for_volume();
        set_volume_knob(pressed_knob_left(whole_pixels_of_twips(event.x), volume_travel()));
    };
    bo_v.MouseMove = [this](const forms::MouseEvent& event) {
        platform_.loop.pump();
        if (!left_button(event)) return;
        unmute_for_volume();
        // When dragged_knob_left gives nothing, the knob stays where it is.
        if (const auto left = dragged_knob_left(bo_v.Left, whole_pixels(event.x), volume_travel()))
            set_volume_knob(*left);
    };

    KeyDown = [this](int key, int shift) { Form_KeyDown(key, shift); };
}

void BA1::bo_but_Click(int index) {
    // Index 5 steps back and index 7 forward, index 6 opens the guan menu at the cursor, and
    // unknown indexes do nothing.
    switch (index) {
        case 0: play_or_pause(); break;
        case 1: stop_playback(); break;
        case 2: toggle_mute(); break;
        case 3: full_screen(); break;
        case 4: open_local_file(); break;
        case 5: step_episode_button(5, 1); break;
        case 6: {
            const auto [x, y] = platform_.windows.cursor(*this);
            popup_tip_menu(tip_.guan, x, y);
            break;
        }
        case 7: step_episode_button(7, 2); break;
        case 8: npc_Click(6); break;
    }
}

void BA1::play_or_pause() {
    Player& player = QvodC.player();
    // Nothing happens without a url or while Pic2 shows.
    if (player.url().empty() || Pic2.Visible) return;
    const int state = player.play_state();
    // States above 3 are refused, and so is a state below 1 unless the status says stopped. For
    // example, state 0 after a stop_playback is allowed to play.
    if ((state < 1 && zhun.Caption.find(texts::state_stopped) == std::string::npos) || state > 3) return;
    // The tip decides the direction: any text but the pause tip plays. resume_done is cleared so
    // that Timer1 applies resume_pos again.
    if (bo_but[0]->ToolTipText != texts::tip_pause) {
        resume_done = 0;
        player.play();
        Timer1.set_enabled(true);
        copy_frame(*bo_but[0], 12, 100, 50, 30);
        bo_but[0]->Refresh();
        bo_but[0]->ToolTipText = texts::tip_pause;
    } else {
        bo_ad.Visible = true;
        QvodC.Visible = false;
        player.pause();
        zhun.Caption = texts::state_paused;
        copy_frame(*bo_but[0], 12, 0, 50, 30);
        bo_but[0]->Refresh();
        bo_but[0]->ToolTipText = texts::tip_play;
    }
}

void BA1::stop_playback() {
    Player& player = QvodC.player();
    if (Pic2.Visible || player.url().empty()) return;
    bo_ad.Visible = true;
    QvodC.Visible = false;
    // The position is saved before Timer1 stops, while cur_pos still holds the last tick's value.
    record_position();
    Timer1.set_enabled(false);
    player.stop();
    bo_but[0]->ToolTipText = texts::tip_play;
    copy_frame(*bo_but[0], 12, 0, 50, 30);
    copy_frame(*bo_but[1], 13, 0, 25, 25);
    zhun.Caption = texts::state_stopped;
}

void BA1::toggle_mute() {
    // Any text but "静音" means the sound is off or was just changed by a volume key:
    // the button turns it on first.
    const bool mute = bo_but[2]->ToolTipText == texts::tip_mute;
    bo_but[2]->ToolTipText = mute ? texts::tip_unmute : texts::tip_mute;
    QvodC.player().set_mute(mute);
    copy_frame(*bo_but[2], 14, mute ? 50 : 0, 25, 25);
    bo_but[2]->Refresh();
}

void BA1::full_screen() {
    // Only works while playing (state 3).
    if (QvodC.player().play_state() != 3) return;
    npc_Click(9);
    QvodC.player().set_full_screen(true);
    copy_frame(*bo_but[3], 16, 50, 25, 25);
    bo_but[3]->Refresh();
}

void BA1::open_local_file() {
    copy_frame(*bo_but[4], 16, 25, 25, 25);
    bo_but[4]->Refresh();
    p1.Visible = false;
    const std::optional<std::string> path =
        platform_.dialogs.open_file(std::string(texts::open_filter), std::string(texts::open_title));
    // Cancelling leaves the current playback alone. Otherwise bo_but_Click(1) stops it, saving its
    // position, before the new file starts.
    if (!path) return;
    bo_but_Click(1);
    play_local_file(*path);
    npc_Click(16);
    Pic2.Visible = false;
    Web2.Navigate("about:blank");
    qvod.Visible = true;
}

void BA1::step_episode_button(int index, int direction) {
    // The button stays disabled for the whole episode lookup and is enabled again whatever its
    // result.
    bo_but[index]->Enabled = false;
    step_episode(direction);
    bo_but[index]->Enabled = true;
}

int BA1::seek_travel() const { return travel_of(gunt.Width, gunt1.Width); }

int BA1::volume_travel() const { return travel_of(yin.Width, bo_v.Width); }

// After any seek, past_end_position may give a corrected position when the player went beyond the
// end.
void BA1::seek_to(std::optional<int> position) {
    Player& player = QvodC.player();
    if (position) player.set_position(*position);
    if (const auto corrected = past_end_position(player.position(), player.duration())) player.set_position(*corrected);
}

void BA1::unmute_for_volume() {
    bo_but[2]->ToolTipText = texts::tip_mute;
    QvodC.player().set_mute(false);
}

void BA1::set_volume_knob(int left) {
    Player& player = QvodC.player();
    bo_v.Left = left;
    // The knob's left and the filled bar's width are kept equal. The status always shows the
    // player's actual volume, even when volume_of_knob gives nothing.
    bo_y.Width = left;
    if (const auto volume = volume_of_knob(left, volume_travel())) player.set_volume(*volume);
    zhun.Caption = volume_text(player.volume());
}

void BA1::Form_KeyDown(int key, int) {
    // Keys are ignored while qvod is hidden. Timer1 is enabled again after any key, because
    // seek_by_keys turns it off.
    if (!qvod.Visible) return;
    platform_.loop.pump();
    switch (key) {
        case key_space: bo_but_Click(0); break;
        case key_left:
        case key_right: seek_by_keys(key); break;
        case key_up: step_volume(volume_step); break;
        case key_down: step_volume(-volume_step); break;
    }
    Timer1.set_enabled(true);
}

void BA1::seek_by_keys(int key) {
    Timer1.set_enabled(false);
    Player& player = QvodC.player();
    // No seek at position 0 or below. Left steps are clamped at 0, and right steps get the
    // past-end correction after pending events run.
    if (player.position() <= 0) return;
    if (key == key_left) {
        player.set_position(stepped(player.position(), -seek_step));
        if (player.position() < 0) player.set_position(0);
        gunt1.Left = track_share(seek_travel(), player.position(), player.duration());
    } else {
        player.set_position(stepped(player.position(), seek_step));
        platform_.loop.pump();
        if (const auto corrected = past_end_position(player.position(), player.duration()))
            player.set_position(*corrected);
        gunt1.Left = track_share(seek_travel(), stepped(player.position(), seek_step), player.duration());
    }
    times.Caption = format_clock(player.position()) + " / " + format_clock(player.duration());
}

void BA1::step_volume(int step) {
    Player& player = QvodC.player();
    // Sets the sound-off tip, so the mute button's next click unmutes rather than mutes.
    bo_but[2]->ToolTipText = texts::tip_sound_off;
    player.set_mute(false);
    player.set_volume(stepped(player.volume(), step));
    zhun.Caption = volume_text(player.volume());
    // The knob is placed from the volume out of 100; for example, 50 plus a step of 10 places it
    // at 60.
    bo_v.Left = track_share(volume_travel(), player.volume(), 100);
    bo_y.Width = bo_v.Left;
}

}  // namespace videobox
