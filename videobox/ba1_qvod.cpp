// The player's own processes: after start-up (and after a hand-off) the player
// application is ended, its helper process started, and the player's folder learnt
// from their paths.
#include "common/number_text.h"
#include "common/tray_icon.h"
#include "platform/profile.h"
#include "videobox/ba1.h"
#include "videobox/constants.h"
#include "videobox/process_lookup.h"

namespace videobox {

bool BA1::qvod_terminal_running() { return find_process_id(platform_.processes.list(), qvod_terminal) != 0; }

void BA1::start_qvod_terminal() { platform_.processes.start(qvod_dir + std::string(qvod_terminal), "", true); }

void BA1::Timer3_Timer() {
    Timer3.set_enabled(false);
    std::string terminal_path;
    if (text_to_int(read_setting("qvodqi")) != 1) {
        for (const ProcessInfo& player : processes_named(platform_.processes.list(), qvod_player)) {
            qvod_dir = player.path;
            platform_.processes.end(player.pid);
        }
        qvod_dir = folder_of(qvod_dir, qvod_player);
        for (const ProcessInfo& terminal : processes_named(platform_.processes.list(), qvod_terminal))
            terminal_path = terminal.path;
        tray_refresh(platform_.window_search);
        if (terminal_path.empty()) {
            platform_.loop.pump();
            // A bare name would start whatever program of that name the system finds.
            if (!qvod_dir.empty()) start_qvod_terminal();
        }
    }
    if (qvod_dir.empty()) qvod_dir = folder_of(terminal_path, qvod_terminal);
    if (!qvod_dir.empty()) profile::write_string("S_q", "qvodw", qvod_dir, config_path);
}

}  // namespace videobox
