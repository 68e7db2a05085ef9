/*
 * Builds the hidden tip form: it fills and registers six pop-up menus, lays each help page's lines
 * onto its own picture, then adds the controls and wires their events. Loading and cmdnext move
 * through the pages with show_page, which keeps one picture visible and its number in La(22).
 */
#include "videobox/tip_form.h"

#include <string>

#include "common/menu_table.h"
#include "platform/forms/units.h"
#include "videobox/help_pages.h"
#include "videobox/menu_texts.h"

namespace videobox {
namespace {

// Where the pages sit in the window and how large they are, in twips as the window was
// designed; the pages themselves are laid out in pixels.
constexpr int page_left = 120, page_top = 720, page_width = 5055, page_height = 1095;
// Label height in pixels, shared by every page line and by the heading row.
constexpr int line_height = 16;
// Indices in La after the page lines. On screen the number at x 304 sits between La(20) at 290 and
// La(21) at 322.
constexpr int heading_label = 19, before_number_label = 20, after_number_label = 21, number_label = 22;

constexpr std::size_t page_line_count() {
    std::size_t count = 0;
    for (const auto& page : help::pages) count += page.size();
    return count;
}
// The pages' lines fill La(0) to La(18); a change in their count breaks the build instead of
// overwriting the heading labels.
static_assert(page_line_count() == heading_label, "the pages' lines come before the heading in La");

}  // namespace

TipForm::TipForm() : forms::Form("tip") {
    fill_menu(myMenu, "myMenu", myMenu_items);
    fill_menu(r_m, "r_m", r_m_items);
    fill_menu(guan, "guan", guan_items);
    fill_menu(pifu, "pifu", pifu_items);
    fill_menu(webc, "webc", webc_items);
    fill_menu(c_fie, "c_fie", c_fie_items);
    for (auto* menu : {&myMenu, &r_m, &guan, &pifu, &webc, &c_fie}) add_menu(*menu);

    Caption = help::title;
    // The window size is given in pixels and stored in twips.
    Width = forms::to_twips(361);
    Height = forms::to_twips(195);
    for (int i = 0; i < page_count; ++i) Pi[i] = std::make_unique<forms::Picture>("Pi", i);
    for (int i = 0; i < static_cast<int>(La.size()); ++i) La[i] = std::make_unique<forms::Label>("La", i);
    // line runs on across pages, so page 1's first label follows page 0's last.
    int line = 0;
    for (int page = 0; page < page_count; ++page)
        for (const help::PageLine& page_line : help::pages[page]) {
            forms::Label& label = *La[line++];
            label.Container = Pi[page].get();
            label.Move(page_line.left, page_line.top, page_line.width, line_height);
            label.Caption = page_line.text;
        }
    open_file_picture.Container = Pi[0].get();
    open_file_picture.Move(98, 19, 25, 25);
    La[heading_label]->Caption = help::heading;
    La[heading_label]->Move(8, 18, 100, line_height);
    La[before_number_label]->Caption = help::number_before;
    La[before_number_label]->Move(290, 18, 12, line_height);
    La[number_label]->Move(304, 18, 16, line_height);
    La[after_number_label]->Caption = help::number_after;
    La[after_number_label]->Move(322, 18, 12, line_height);
    cmdnext.Caption = help::next_caption;
    cmdnext.Move(176, 132, 80, 25);
    cmdclose.Caption = help::close_caption;
    cmdclose.Move(264, 132, 81, 25);

    for (auto& page : Pi) add(*page);
    for (auto& label : La) add(*label);
    for (forms::Control* control : std::initializer_list<forms::Control*>{&open_file_picture, &cmdnext, &cmdclose})
        add(*control);

    cmdnext.Click = [this] { cmdnext_Click(); };
    cmdclose.Click = [this] { Unload(); };
    Resize = [this] { Form_Resize(); };
}

void TipForm::Form_Load() {
    // A window loaded again starts over, as one made anew.
    show_page(0);
    Form_Resize();
}

void TipForm::Form_Resize() {
    // Every page gets the same rectangle, so they stack and show_page leaves one visible.
    for (auto& page : Pi)
        page->Move(forms::to_pixels(page_left), forms::to_pixels(page_top), forms::to_pixels(page_width),
              forms::to_pixels(page_height));
}

// Steps from 0 up to 4, then wraps from the last page back to 0.
void TipForm::cmdnext_Click() { show_page(current_page > 3 ? 0 : current_page + 1); }

void TipForm::show_page(int page) {
    // page must be 0 to 4, since it indexes Pi directly.
    for (auto& picture : Pi) picture->Visible = false;
    current_page = page;
    Pi[page]->Visible = true;
    // Shows 1 to 5 for pages 0 to 4.
    La[number_label]->Caption = std::to_string(page + 1);
}

}  // namespace videobox
