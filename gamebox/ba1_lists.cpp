// The game lists in the list pane: the list tabs, the pages written anew, clearing a
// list, adding a favourite and the entry menu's commands.
#include "common/text_fields.h"
#include "gamebox/ba1.h"
#include "gamebox/game_files.h"
#include "gamebox/game_link.h"
#include "gamebox/texts.h"

namespace gamebox {
namespace {

// Back colour of every list tab; lc_Click repaints all of them with it, then marks the shown one
// with shown_tab_color.
constexpr std::uint32_t tab_color = 0xF5F5F5;
constexpr std::uint32_t shown_tab_color = 0xFFFFFF;

struct ListTab {
    GameList list;
    std::string_view caption;  // of `lcname`, which names the list shown
    std::string_view clear;    // of `shan_name`
};
// Indexed by the tab number lc_Click receives, the same number it uses for lc, so only 0 to 2 are
// valid.
constexpr ListTab list_tabs[] = {
    {GameList::recent, texts::caption_recent, texts::clear_recent},
    {GameList::favourite, texts::caption_favourite, texts::clear_favourite},
    {GameList::downloaded, texts::caption_downloaded, texts::clear_downloaded},
};

bool contains(const std::string& text, std::string_view what) { return text.find(what) != std::string::npos; }

}  // namespace

// Reads the list back from the caption lc_Click wrote: recent is tried first, then favourite, and
// a caption matching neither counts as downloaded.
GameList BA1::shown_list() const {
    if (contains(lcname.Caption, texts::word_recent)) return GameList::recent;
    if (contains(lcname.Caption, texts::word_favourite)) return GameList::favourite;
    return GameList::downloaded;
}

// The page is reloaded only when render returns true.
void BA1::render_list(GameList list) {
    if (lists_.render(list)) reload_list_page();
}

void BA1::reload_list_page() { Web3.Refresh(); }

void BA1::lc_Click(int index) {
    const ListTab& tab = list_tabs[index];
    Web3.Navigate(lists_.page_path(tab.list));
    // These captions are what shown_list and shan_name_Click later read to learn which list is
    // shown.
    lcname.Caption = tab.caption;
    shan_name.Caption = tab.clear;
    current_list = index;
    Im1.Left = 22;
    // The marker sits 10 pixels below the tab's top, so a tab at Top 40 puts it at 50.
    Im1.Top = lc[index]->Top + 10;
    for (auto& label : lc) label->BackColor = tab_color;
    lc[index]->BackColor = shown_tab_color;
}

void BA1::shan_name_Click() {
    GameList list = GameList::downloaded;
    std::string_view question = texts::question_clear_downloaded;
    // The list to clear is read from the caption; with neither word present the downloaded list is
    // cleared.
    if (contains(lcname.Caption, texts::word_favourite)) {
        list = GameList::favourite;
        question = texts::question_clear_favourite;
    } else if (contains(lcname.Caption, texts::word_played)) {
        list = GameList::recent;
        question = texts::question_clear_recent;
    }
    const Answer answer = platform_.dialogs.message_box(std::string(question), Buttons::yes_no, Icon::none,
                                                        std::string(texts::product_name) + std::string(texts::message_title));
    // A declined question or a failed clear leaves the list, its page and the game files
    // untouched.
    if (answer != Answer::yes || !lists_.clear(list)) return;
    render_list(list);
    reload_list_page();
    // Game files are deleted only after the downloaded list itself was cleared.
    if (list == GameList::downloaded) delete_all_games(platform_.program_dir);
}

void BA1::shoucang() {
    // An empty or "0" link means no game is loaded.
    if (downurl.empty() || downurl == "0") {
        platform_.dialogs.message_box(std::string(texts::no_game), Buttons::ok, Icon::none, Caption);
        return;
    }
    const bool points = downurl.starts_with(texts::points_scheme);
    // Links of any other scheme are ignored without a message.
    if (!points && !downurl.starts_with(texts::game_scheme)) return;
    const auto parts = game_link_parts(downurl, points ? texts::points_scheme : texts::game_scheme);
    // A third part, when present, replaces game_name, which the balloon then shows; the entry's
    // last value is 0 for a points game and 1 otherwise.
    if (parts.size() > 2) game_name = parts[2];
    const auto id = list_id(parts[0]);
    // Only a game that went into the list is reported as added.
    if (!id || !lists_.add(GameList::favourite, {game_name, *id, field(parts, 1), points ? 0 : 1})) return;
    render_list(GameList::favourite);
    tray_.balloon(game_name + std::string(texts::added_to_favourites));
}

void BA1::CCC_Click() {
    if (contains(menu_href, texts::entry_link_mark))
        Web3.Navigate(std::string(texts::open_scheme) + remove_all(menu_href, texts::open_scheme));
}

// menu_href was stored by Web3's context menu only when it held the open scheme; here that scheme
// is stripped and the delete scheme put in front, while CCC_Click puts the open scheme back once.
void BA1::ddd_Click() {
    if (contains(menu_href, texts::entry_link_mark))
        Web3.Navigate(std::string(texts::delete_scheme) + remove_all(menu_href, texts::open_scheme));
}

}  // namespace gamebox
