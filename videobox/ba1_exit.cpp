// Quitting: the shutdown armed to follow playback, the close button's choice between
// the tray and quitting, and the exit procedure every way of quitting goes through.
#include "common/number_text.h"
#include "common/tray_icon.h"
#include "platform/profile.h"
#include "videobox/ba1.h"
#include "videobox/constants.h"
#include "videobox/process_lookup.h"
#include "videobox/texts.h"
#include "videobox/video_box.h"

namespace videobox {

void BA1::connect_lifecycle() {
    tip_.guan.find("kaiqi")->Click = [this] { kaiqi_Click(); };
    tip_.guan.find("quxiao")->Click = [this] { quxiao_Click(); };
}

void BA1::kaiqi_Click() { show_shutdown_state(true); }

void BA1::quxiao_Click() { show_shutdown_state(false); }

void BA1::show_shutdown_state(bool armed) {
    tip_.guan.find("kaiqi")->Checked = armed;
    tip_.guan.find("quxiao")->Checked = !armed;
    bo_but[6]->ToolTipText = armed ? texts::tip_shutdown_armed : texts::tip_shutdown;
    copy_frame(*bo_but[6], armed ? 17 : 16, 0, 25, 25);
    bo_but[6]->Refresh();
}

void BA1::close_Click() {
    if (text_to_int(read_setting("ts")) != 3) {
        if (text_to_int(read_setting("quit")) != 1) Hide();
        else ttt_v();
        return;
    }
    profile::write_string("S_q", "ts", "1", config_path);
    const Answer answer = platform_.dialogs.message_box(std::string(texts::close_question), Buttons::yes_no,
                                                        Icon::question, std::string(texts::message_title));
    if (answer == Answer::yes) {
        profile::write_string("S_q", "quit", "2", config_path);
        Hide();
    } else {
        profile::write_string("S_q", "quit", "1", config_path);
        ttt_v();
    }
}

void BA1::ttt_v() {
    tray_.remove();
    const int qvodk = text_to_int(read_setting("qvodk"));
    bo_but_Click(1);
    if (qvodk == 2) {
        end_process_by_name(platform_.processes, qvod_player);
        end_process_by_name(platform_.processes, qvod_terminal);
        tray_refresh(platform_.window_search);
    }
    platform_.http.cancel();
    for (forms::Form* form : app_.forms_unloaded_at_exit()) form->Unload();
    // With the corner pop-up showing, the program lives on until it closes.
    if (exit_ad == "1") app_.ba4().Show();
    else app_.ba4().Unload();
}

}  // namespace videobox
