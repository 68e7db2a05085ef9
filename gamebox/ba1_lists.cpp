// The game lists in the list pane: the list tabs and the pages written anew.
#include "gamebox/ba1.h"
#include "gamebox/texts.h"

namespace gamebox {
namespace {

constexpr std::uint32_t tab_color = 0xF5F5F5;
constexpr std::uint32_t shown_tab_color = 0xFFFFFF;

struct ListTab {
    GameList list;
    std::string_view caption;  // of `lcname`, which names the list shown
    std::string_view clear;    // of `shan_name`
};
constexpr ListTab list_tabs[] = {
    {GameList::recent, texts::caption_recent, texts::clear_recent},
    {GameList::favourite, texts::caption_favourite, texts::clear_favourite},
    {GameList::downloaded, texts::caption_downloaded, texts::clear_downloaded},
};

}  // namespace

void BA1::render_list(GameList list) {
    if (lists_.render(list)) reload_list_page();
}

void BA1::reload_list_page() { Web3.Refresh(); }

void BA1::lc_Click(int index) {
    const ListTab& tab = list_tabs[index];
    Web3.Navigate(lists_.page_path(tab.list));
    lcname.Caption = tab.caption;
    shan_name.Caption = tab.clear;
    current_list = index;
    Im1.Left = 22;
    Im1.Top = lc[index]->Top + 10;
    for (auto& label : lc) label->BackColor = tab_color;
    lc[index]->BackColor = shown_tab_color;
}

}  // namespace gamebox
