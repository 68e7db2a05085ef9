// Quitting: the shutdown armed to follow playback, the close button's choice between
// the tray and quitting, and the exit procedure every way of quitting goes through.
#include "common/close_action.h"
#include "common/number_text.h"
#include "common/tray_icon.h"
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
    if (close_action(config_path, platform_.dialogs, texts::close_question, texts::message_title) == CloseAction::hide)
        Hide();
    else ttt_v();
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
