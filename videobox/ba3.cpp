// The settings dialog: its controls, its pages and its buttons.
#include "videobox/ba3.h"

#include <cstdint>
#include <initializer_list>

#include "platform/files.h"
#include "platform/forms/units.h"
#include "videobox/settings_texts.h"

namespace videobox {
namespace {

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;
// The desktop's highlight colour, as a colour property names it.
constexpr std::uint32_t highlight = 0x8000000D;

// Where every page lies, in twips as the dialog was drawn.
constexpr int page_left = 240, page_top = 600, page_width = 4476, page_height = 3275;

}  // namespace

BA3::BA3(Platform& platform) : forms::Form("BA3"), platform_(platform) {
    Caption = std::string(settings_texts::dialog_title);
    Width = forms::to_twips(338);
    Height = forms::to_twips(333);
    create_controls();
    Resize = [this] { Form_Resize(); };
}

void BA3::create_controls() {
    for (int i = 0; i < static_cast<int>(d_z.size()); ++i) {
        d_z[i] = std::make_unique<forms::Label>("d_z", i);
        d_z[i]->BackStyle = 1;  // a tab: its back colour shows which one is chosen
        d_z[i]->Caption = settings_texts::pages[i];
        d_z[i]->Move(16 + 76 * i, 14, 72, 26);
        d_z[i]->Click = [this, i] { d_z_Click(i); };
        add(*d_z[i]);
    }
    for (int i = 0; i < static_cast<int>(p1.size()); ++i) {
        p1[i] = std::make_unique<forms::Picture>("p1", i);
        add(*p1[i]);
    }
    bb.Move(248, 20, 66, 16);
    add(bb);

    // Controls on a page are placed inside it.
    for (int i = 0; i < static_cast<int>(about.size()); ++i) {
        about[i] = std::make_unique<forms::Label>("about", i);
        about[i]->Caption = settings_texts::about_lines[i];
        about[i]->Move(16, i < 2 ? 16 + 24 * i : 76 + 20 * (i - 2), 266, 18);
        about[i]->Container = p1[0].get();
        add(*about[i]);
    }
    play_frame.Caption = std::string(settings_texts::play_frame);
    play_frame.Move(8, 8, 282, 84);
    play_frame.Container = p1[1].get();
    add(play_frame);
    create_options();
    cache_caption.Caption = settings_texts::cache_caption;
    cache_caption.Move(16, 24, 266, 18);
    Text1.Move(16, 50, 196, 22);
    Command1.Caption = settings_texts::browse;
    Command1.Move(220, 49, 62, 24);
    for (forms::Control* control : std::initializer_list<forms::Control*>{&cache_caption, &Text1, &Command1}) {
        control->Container = p1[2].get();
        add(*control);
    }

    cmdOK.Caption = settings_texts::ok;
    cmdCancel.Caption = settings_texts::cancel;
    cmdApply.Caption = settings_texts::apply;
    cmdOK.Move(110, 268, 64, 24);
    cmdCancel.Move(180, 268, 64, 24);
    cmdApply.Move(250, 268, 64, 24);
    for (forms::Control* control : {&cmdOK, &cmdCancel, &cmdApply}) add(*control);

    Command1.Click = [this] { Command1_Click(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    cmdCancel.Click = [this] { cmdCancel_Click(); };
    cmdApply.Click = [this] { cmdApply_Click(); };
}

void BA3::Form_Load() {
    config_path_ = files::join(platform_.program_dir, "config.dll");
    // Each tab's caption ends in a line break, which sets its text in the tab as drawn.
    for (int i = 0; i < static_cast<int>(d_z.size()); ++i) d_z[i]->Caption = std::string(settings_texts::pages[i]) + "\n";
    d_z_Click(0);
    show_options();
    read_cache_folder();
    // A window is laid out when it first appears, whatever its size.
    Form_Resize();
}

void BA3::Form_Resize() {
    for (auto& page : p1)
        page->Move(forms::to_pixels(page_left), forms::to_pixels(page_top), forms::to_pixels(page_width),
              forms::to_pixels(page_height));
}

void BA3::d_z_Click(int page) {
    if (page < 0 || page >= static_cast<int>(p1.size())) return;
    for (auto& tab : d_z) {
        tab->BackColor = white;
        tab->ForeColor = black;
    }
    d_z[page]->BackColor = highlight;
    d_z[page]->ForeColor = white;
    for (auto& picture : p1) picture->Visible = false;
    p1[page]->Visible = true;
    bb.Caption = settings_texts::pages[page];
}

void BA3::cmdApply_Click() {
    save_options();
    change_cache_folder();
}

void BA3::cmdOK_Click() {
    cmdApply_Click();
    Unload();
}

void BA3::cmdCancel_Click() { Unload(); }

}  // namespace videobox
