// The game toolbar: pause and continue, restart, mute, favourite, screenshot, download,
// full panel, the side panel, and leaving the full panel.
#include "common/desktop_folder.h"
#include "common/random_number_text.h"
#include "gamebox/ba1.h"
#include "gamebox/screenshot_name.h"
#include "gamebox/texts.h"
#include "platform/files.h"
#include "platform/forms/bitmap_file.h"

namespace gamebox {

void BA1::c_z_Click(int index) {
    if (downurl == "0") return;
    switch (index) {
        case 0: pause_or_continue(); break;
        case 1: restart_game(); break;
        case 2: toggle_mute(); break;
        case 3:
            paint_normal(3);
            shoucang();
            break;
        case 4: take_screenshot(); break;
        case 5:
            paint_normal(5);
            // Points games are played on the site only.
            if (downurl.find(texts::points_scheme) != std::string::npos) {
                lblCount.Caption = texts::download_points_refused;
                lblCount.Visible = true;
            } else {
                xiazai();
            }
            break;
        case 6: enter_full_panel(); break;
        case 7: toggle_side_panel(); break;
        case 8:
            paint_normal(8);
            quit_quan_Click();
            break;
    }
}

void BA1::paint_normal(int index) {
    copy_cell(*c_z[index], toolbar_cell(index, false, c_z[index]->ToolTipText));
    c_z[index]->Refresh();
}

void BA1::pause_or_continue() {
    // The game goes on running while hidden: pausing only takes it off the screen.
    set_playing(!Web2.Visible);
    tingzhi.Caption = texts::game_paused;
}

void BA1::set_playing(bool playing) {
    Web2.Visible = playing;
    c_z[0]->ToolTipText = playing ? texts::tip_stop : texts::tip_continue;
    paint_normal(0);
}

void BA1::restart_game() {
    if (!Web2.Visible) set_playing(true);
    Web2.Refresh();
    paint_normal(1);
}

void BA1::toggle_mute() {
    forms::Picture& button = *c_z[2];
    button.ToolTipText = button.ToolTipText == texts::tip_unmute ? texts::tip_mute : texts::tip_unmute;
    // The system's master mute: the button says what it asked for, whatever the system did.
    platform_.master_mute.toggle();
}

void BA1::take_screenshot() {
    forms::Picture& button = *c_z[4];
    button.Enabled = false;
    Picture1.Width = Web2.Width;
    Picture1.Height = Web2.Height;
    Picture1.surface = forms::Image(Picture1.Width, Picture1.Height);
    Web2.print(Picture1.surface);
    platform_.loop.pump();
    const auto name = screenshot_folder_name(game_name);
    if (!name) {
        platform_.dialogs.message_box(std::string(texts::screenshot_failed), Buttons::ok, Icon::none, Caption);
        button.Enabled = true;
        return;
    }
    const std::string file = save_screenshot(*name);
    Picture1.surface = forms::Image();
    // Only a picture that was saved is reported, and the button works again either way.
    if (!file.empty()) tray_.balloon(std::string(texts::screenshot_done) + file);
    button.Enabled = true;
    paint_normal(4);
}

std::string BA1::save_screenshot(const std::string& name) {
    const std::string desktop = desktop_folder(platform_.shell);
    if (desktop.empty()) return {};
    const std::string folder = desktop + name;
    if (!files::folder_exists(folder) && !files::make_folder(folder)) return {};
    const std::string bytes = forms::bitmap_file(Picture1.surface);
    const std::string file = files::join(folder, random_number_text(platform_.random) + std::string(texts::screenshot_extension));
    if (bytes.empty() || !files::write_atomic(file, bytes)) return {};
    return file;
}

void BA1::toggle_side_panel() {
    forms::Picture& button = *c_z[7];
    const bool shown = button.ToolTipText.find(texts::tip_hide_side) != std::string::npos;
    button.ToolTipText = shown ? texts::tip_show_side : texts::tip_hide_side;
    copy_cell(button, toolbar_cell(7, false, button.ToolTipText));
    button.Refresh();
    game_panel_layout();
}

}  // namespace gamebox
