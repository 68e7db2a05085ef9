// The settings dialog: its controls, its pages, its layout and its buttons.
#include "gamebox/ba2.h"

#include <cstdint>
#include <initializer_list>

#include "common/config_file.h"
#include "gamebox/settings_texts.h"
#include "gamebox/tab_caption.h"
#include "platform/files.h"
#include "platform/forms/units.h"

namespace gamebox {
namespace {

// Unchosen and chosen tab back colours, set by lc_Click.
constexpr std::uint32_t tab_grey = 0xF5F5F5;
constexpr std::uint32_t tab_white = 0xFFFFFF;
// Each tab is 32 pixels high at a 33-pixel pitch, so tab 1 starts at Top 33 with a one-pixel gap
// above it.
constexpr int tab_height = 33;
// The dialog's size as drawn, pixels.
constexpr int designed_width = 440, designed_height = 330;

}  // namespace

// Sizes are kept in twips; Form_Resize converts them back to pixels, so 440 by 330 is the starting
// layout.
BA2::BA2(GameBox& app, Platform& platform) : forms::Form("BA2"), app_(app), platform_(platform) {
    Caption = std::string(settings_texts::dialog_title);
    Width = forms::to_twips(designed_width);
    Height = forms::to_twips(designed_height);
    create_controls();
    Resize = [this] { Form_Resize(); };
    MouseMove = [this](const forms::MouseEvent& e) { Form_MouseMove(e); };
    guan.MouseMove = [this](const forms::MouseEvent& e) { guan_MouseMove(e); };
}

void BA2::create_controls() {
    ni_name.Caption = settings_texts::title_settings;
    ni_name.Move(26, 7, 80, 16);
    guan.Move(0, 5, 33, 19);
    guan.Click = [this] { Unload(); };
    const std::string_view tabs[] = {settings_texts::tab_about, settings_texts::tab_settings};
    // One caption in tabs for each lc slot, two of each.
    for (int i = 0; i < static_cast<int>(lc.size()); ++i) {
        lc[i] = std::make_unique<forms::Label>("lc", i);
        lc[i]->BackStyle = 1;  // a tab: its back colour shows which one is chosen
        lc[i]->Caption = tabs[i];
        lc[i]->Click = [this, i] { lc_Click(i); };
    }
    Im1.Width = Im1.Height = 8;

    L1[0] = std::make_unique<forms::Label>("L1", 0);
    L1[0]->Caption = settings_texts::heading_start;
    L1[0]->Move(16, 12, 120, 16);
    L1[1] = std::make_unique<forms::Label>("L1", 1);
    L1[1]->Caption = settings_texts::heading_use;
    L1[1]->Move(16, 104, 120, 16);
    L1[2] = std::make_unique<forms::Label>("L1", 2);
    L1[2]->Caption = settings_texts::note_start;
    L1[2]->Move(16, 196, 280, 16);
    // About lines stack 26 pixels apart from y 16, so the third lands at 68.
    int line = 0;
    for (const auto& about : settings_texts::about_lines) {
        L1[about.index] = std::make_unique<forms::Label>("L1", about.index);
        L1[about.index]->Caption = about.text;
        L1[about.index]->Move(20, 16 + 26 * line++, 280, 16);
    }
    create_options();

    cmdOK.Caption = settings_texts::ok;
    cmdCancel.Caption = settings_texts::cancel;
    cmdApply.Caption = settings_texts::apply;
    cmdOK.Move(200, 290, 64, 24);
    cmdCancel.Move(270, 290, 64, 24);
    cmdApply.Move(340, 290, 72, 24);
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdApply.Click = [this] { cmdApply_Click(); };

    // The body holds the tab column and the two pages; the buttons lie over its foot.
    Pic6.Container = Pic2.Container = pic4.Container = &Pic1;
    // Containers are set before the controls are added below.
    Pic3.Container = &Pic6;
    Im1.Container = &Pic3;
    for (auto& tab : lc) tab->Container = &Pic3;
    for (auto& box : Check1)
        if (box) box->Container = &pic4;
    for (auto& label : L1)
        if (label) label->Container = &Pic2;
    // Runs after the loop above has put every label on the about page, moving the two headings and
    // the note to the settings page; in the other order they would stay on the about page.
    for (int i = 0; i < 3; ++i) L1[i]->Container = &pic4;
    add(ni_name);
    add(guan);
    for (auto& tab : lc) add(*tab);
    for (forms::Control* control : std::initializer_list<forms::Control*>{&Im1, &Pic1, &Pic6, &Pic3, &Pic2, &pic4})
        add(*control);
    for (auto& box : Check1) add(*box);
    for (auto& label : L1)
        if (label) add(*label);
    for (forms::Control* control : {&cmdOK, &cmdCancel, &cmdApply}) add(*control);
}

void BA2::Form_Load() {
    config_path_ = files::join(platform_.program_dir, gamebox_config.file_name);
    for (int i = 0; i < static_cast<int>(lc.size()); ++i) {
        // Captions are re-wrapped from the shown text and the tabs stacked at tab_height steps
        // with the column's current width; Form_Resize widens them again once Pic3 has its final
        // width.
        lc[i]->Caption = with_line_breaks(lc[i]->shown_text());
        lc[i]->Move(0, tab_height * i, Pic3.Width, tab_height - 1);
    }
    show_options();
    // A window is laid out when it first appears, whatever its size.
    Form_Resize();
}

void BA2::Form_Resize() {
    // Nothing is laid out while minimized.
    if (window_state() == forms::WindowState::minimized) return;
    paint();
    const int width = forms::to_pixels(Width), height = forms::to_pixels(Height);
    ni_name.Move(26, 7, ni_name.Width, ni_name.Height);
    guan.Move(width - 38, 5, 33, 19);
    paint_close(false);
    // At 440 by 330, Pic1 is 432 by 295 at (4, 30), the tab column is 260 high so it ends at y 290
    // where the buttons start, both pages are 322 wide from x 110, and the close button sits at x
    // 402.
    Pic1.Move(4, 30, width - 8, height - 35);
    Pic6.Move(0, 0, 110, Pic1.Height - 35);
    Pic3.Move(1, 1, 108, Pic6.Height - 2);
    Pic2.Move(Pic6.Left + Pic6.Width, 0, width - Pic6.Width - 8, Pic6.Height);
    // The settings page covers exactly the about page's rectangle; lc_Click keeps just one of them
    // visible.
    pic4.Move(Pic2.Left, Pic2.Top, Pic2.Width, Pic2.Height);
    for (auto& tab : lc) tab->Move(tab->Left, tab->Top, Pic3.Width, tab->Height);
}

void BA2::lc_Click(int index) {
    // The menu asks for a page by number; a number it does not know shows the settings.
    const int selected = index == 0 ? 0 : 1;
    // The marker goes 10 pixels below the chosen tab's top: 43 for the settings tab.
    Im1.Move(15, lc[selected]->Top + 10, Im1.Width, Im1.Height);
    for (auto& tab : lc) tab->BackColor = tab_grey;
    lc[selected]->BackColor = tab_white;
    pic4.Visible = selected != 0;
    Pic2.Visible = selected == 0;
    ni_name.Caption = selected == 0 ? settings_texts::title_about : settings_texts::title_settings;
}

void BA2::cmdApply_Click() { save_options(); }

void BA2::cmdOK_Click() {
    // Options are stored before the dialog unloads.
    cmdApply_Click();
    Unload();
}

// Closes without writing any option.
void BA2::cmdCancel_Click() { Unload(); }

}  // namespace gamebox
