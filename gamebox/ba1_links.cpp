// Private links of the pages: each pane cancels the navigations it recognises and
// carries them out; everything else navigates normally. A game link from the site opens
// the game; one from the game's page goes to the site pane; the list pages open and
// delete their entries.
#include "common/js_unescape.h"
#include "common/number_text.h"
#include "common/text_fields.h"
#include "gamebox/ba1.h"
#include "gamebox/game_files.h"
#include "gamebox/game_link.h"
#include "gamebox/texts.h"
#include "platform/files.h"

namespace gamebox {
namespace {

bool contains(const std::string& text, std::string_view what) { return text.find(what) != std::string::npos; }

}  // namespace

void BA1::web1_navigate(const std::string& url, bool& cancel) {
    if (!url.starts_with(texts::game_scheme)) return;
    cancel = true;
    play_game_link(url);
}

std::string BA1::game_page(const std::string& id, const std::string& url) const {
    if (game_downloaded(platform_.program_dir, id))
        return files::join(files::join(platform_.program_dir, texts::data_folder), std::string(texts::player_page) + id);
    if (contains(url, texts::online_address)) return site(texts::player_page) + url;
    return site(texts::app_page) + url;
}

void BA1::play_game_link(const std::string& url) {
    // The side panel opens for every game; before the first one, only once the link is kept.
    if (c_z[7]->ToolTipText != texts::tip_hide_side) c_z_Click(7);
    const auto parts = game_link_parts(url, texts::game_scheme);
    const std::string& id = parts[0];
    const std::string game_url = field(parts, 1);
    if (parts.size() > 2) game_name = parts[2];
    Web2.Visible = true;
    Web2.Navigate(game_page(id, game_url));
    yxname.Caption = std::string(texts::game_title_prefix) + js_unescape(game_name) + std::string(texts::game_title_suffix);
    Webr.Navigate(site(texts::game_info_page) + id);
    downurl = url;
    if (c_z[7]->ToolTipText != texts::tip_hide_side) c_z_Click(7);
    // A game opened while the last one was paused plays.
    if (c_z[0]->ToolTipText != texts::tip_stop) set_playing(true);
    lblCount.Caption = "";
    game_panel_layout();
    if (const auto recorded = list_id(id))
        if (lists_.add(GameList::recent, {game_name, *recorded, game_url, 1})) render_list(GameList::recent);
    tab_switcher(7);
}

void BA1::web2_navigate(const std::string& url, bool& cancel) {
    if (!url.starts_with(texts::private_prefix)) return;
    cancel = true;
    Web1.Navigate(url);
}

void BA1::web3_navigate(const std::string& url, bool& cancel) {
    if (url.starts_with(texts::delete_scheme)) {
        cancel = true;
        delete_list_entry(url);
    } else if (url.starts_with(texts::open_scheme)) {
        cancel = true;
        open_list_entry(url);
    }
}

void BA1::delete_list_entry(const std::string& url) {
    const GameList list = shown_list();
    const int n = text_to_int(remove_all(remove_all(url, texts::delete_scheme), "/"));
    if (list == GameList::downloaded) {
        const auto fields = lists_.line_fields(list, n).value_or(std::vector<std::string>{});
        if (fields.size() > 1)
            if (const auto file = game_file(platform_.program_dir, fields[1]); file && files::exists(*file))
                files::remove(*file);
    }
    if (lists_.remove(list, n)) render_list(list);
}

void BA1::open_list_entry(const std::string& url) {
    const int n = text_to_int(drop_trailing_slash(remove_all(url, texts::open_scheme)));
    const GameList list = shown_list();
    const auto fields = lists_.line_fields(list, n).value_or(std::vector<std::string>{});
    if (!fields.empty()) game_name = fields[0];
    if (list == GameList::downloaded && !game_downloaded(platform_.program_dir, field(fields, 2))) {
        platform_.dialogs.message_box(std::string(texts::missing_download), Buttons::ok, Icon::none, Caption);
        if (lists_.remove(list, n)) render_list(list);
        return;
    }
    Web1.Navigate(game_link_of(field(fields, 1), field(fields, 2), game_name, field(fields, 3)));
}

}  // namespace gamebox
