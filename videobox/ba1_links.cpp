// Private links of the pages: each pane cancels the navigations it recognises and
// carries them out; everything else navigates normally.
#include "common/config_file.h"
#include "common/number_text.h"
#include "common/js_unescape.h"
#include "common/text_fields.h"
#include "platform/files.h"
#include "platform/utf8.h"
#include "videobox/ba1.h"
#include "videobox/constants.h"
#include "videobox/episode_number.h"
#include "videobox/text_helpers.h"
#include "videobox/texts.h"

namespace videobox {
namespace {

bool contains(const std::string& text, std::string_view what) { return text.find(what) != std::string::npos; }

// The answer of an episode lookup that names no episode.
bool no_episode(const std::string& answer) { return answer == "1" || answer == "0" || answer.empty(); }

// Only spaces are trimmed. A text of nothing but spaces gives an empty string. Example: "  ab c "
// gives "ab c".
std::string trim_blanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// The fields are joined by "&&&" in the order `play_link` reads them back, fields 0 to 6. Only the
// media link is escaped.
std::string play_link_of(const std::string& kind, const std::string& media_link, const std::string& name,
                         const std::string& title, const std::string& id, const std::string& source_no,
                         const std::string& episode_no) {
    return "eeqvod://" + kind + "&&&" + js_escape(media_link) + "&&&" + name + "&&&" + title + "&&&" + id + "&&&" +
           source_no + "&&&" + episode_no;
}

namespace {

// `web2_navigate` splits this key on "-" and reads field 1 as the source number and field 2 as the
// episode number.
std::string item_key_of(const std::string& id, const std::string& source_no, const std::string& episode_no,
                        const std::string& name) {
    return id + "-" + source_no + "-" + episode_no + "-" + name;
}

}  // namespace

// A failed request yields "", which `no_episode` treats as naming no episode.
std::string BA1::look_up_episode(const std::string& id, const std::string& source_no, const std::string& episode_no) {
    return drop_trailing_line_ends(
        platform_.http.get(site("h.asp?id=") + id + "&v=" + source_no + "&v1=" + episode_no).value_or(""));
}

// The value is cached once it is non-empty. A stored "0" is cleared below, so the setting is read
// again on the next call.
void BA1::read_qvod_dir() {
    if (!qvod_dir.empty()) return;
    qvod_dir = read_setting("qvodw");
    // A key never written reads "0": there is no player folder then.
    if (qvod_dir == "0") qvod_dir.clear();
}

void BA1::web1_navigate(const std::string& url, bool& cancel) {
    // A play link carries the site's episode title, which may hold a film link's scheme
    // too: the scheme that comes first names the link, so that the play link a lookup
    // builds is played and never looked up again.
    const std::size_t film = url.find("eebovod://"), play = url.find("eeqvod://");
    if (film != std::string::npos && (play == std::string::npos || film < play)) {
        cancel = true;
        look_up_film(url);
    } else if (play != std::string::npos) {
        cancel = true;
        play_link(url);
    }
}

void BA1::look_up_film(const std::string& url) {
    const auto fields = split_fields(drop_trailing_slash(remove_all(url, "eebovod://")), "-");
    const std::string id = std::to_string(text_to_int(field(fields, 0)));
    const std::string source_no = field(fields, 1), episode_no = field(fields, 2), name = field(fields, 3);
    zhun.Caption = texts::searching;
    npc_Click(9);
    const std::string answer = look_up_episode(id, source_no, episode_no);
    // An answer of "0" or "1" sets the error state. It also holds no "$", so the balloon below is
    // shown as well.
    if (no_episode(answer)) {
        next_state = "1";
        zhun.Caption = texts::lookup_error;
    }
    if (contains(answer, "$")) {
        // The answer is read as title$link$kind. The play link built from it comes back through
        // `web1_navigate` to `play_link`.
        const auto parts = split_fields(answer, "$");
        Web1.Navigate(play_link_of(field(parts, 2), field(parts, 1), name, field(parts, 0), id, source_no, episode_no));
    } else {
        tray_.balloon(std::string(texts::lookup_error_balloon));
    }
}

void BA1::play_link(const std::string& url) {
    bo_but_Click(1);
    // The terminal is started only when a player folder is known.
    if (!qvod_terminal_running()) {
        read_qvod_dir();
        if (!qvod_dir.empty()) start_qvod_terminal();
    }
    const auto fields = split_fields(drop_trailing_slash(remove_all(url, "eeqvod://")), "&&&");
    const std::string kind = field(fields, 0), link = field(fields, 1), name = field(fields, 2),
                      episode = field(fields, 3);
    const int id = text_to_int(field(fields, 4));
    const std::string source_no = field(fields, 5), episode_no = field(fields, 6);
    const std::string key = item_key_of(std::to_string(id), source_no, episode_no, name);
    // Kind "qvod" plays in `QvodC`'s player from the start. Any other kind loads the site's play
    // page in `Web2` as "kind$$$link", with `cur_ref` set to "0".
    if (kind == "qvod") {
        resume_pos = 0;
        web_play = 0;
        QvodC.player().set_url(js_unescape(link));
        QvodC.player().play();
        Timer1.set_enabled(true);
        next_buffering = 0;
        cur_ref = std::to_string(id);
    } else {
        web_play = 1;
        Web2.Navigate(site("play.htm?") + kind + "$$$" + link);
        cur_ref = "0";
    }
    item_key = key;
    // "0" makes `web2_navigate` look up the neighbouring episode rather than navigate a stored
    // link.
    next_state = "0";
    next_link = "0";

    // The name is fitted to 30, joined to the episode, and only the last 30 characters are kept.
    // Spaces are trimmed and line breaks removed.
    const std::string title = fit_width(js_unescape(name), 30) + "-" + js_unescape(episode);
    bo_name.Caption = remove_all(remove_all(trim_blanks(utf8::right(title, 30)), "\r"), "\n");
    // Only a link with both a name and a media link is recorded as a network task and shown in the
    // list.
    if (!name.empty() && !link.empty()) {
        Web5.Navigate(site("pp.htm?") + key + "-0");
        lists_.add_network_task(id, name, episode, link, text_to_int(source_no), text_to_int(episode_no), 0);
        render_list(ListKind::network);
    }
    list_mode = 1;
    npc_Click(9);
    npc_Click(11);
}

void BA1::web2_navigate(const std::string& url, bool& cancel) {
    // Only navigations to `next_episode_host` are cancelled; all others proceed.
    if (!contains(url, next_episode_host)) return;
    cancel = true;
    // Unless setting "s_bo" is "2", the timer is restarted and no next episode is looked up.
    if (read_setting("s_bo") != "2") {
        Timer1.set_enabled(true);
        return;
    }
    if (next_state == "1") return;
    // A `next_state` other than "0", "1" or "3" is treated as a link and navigated in `Web1`.
    if (next_state != "0" && next_state != "3") {
        Web1.Navigate(next_state);
        return;
    }
    const auto key = split_fields(item_key, "-");
    const std::optional<int> next = neighbour_episode(text_to_int(field(key, 2)), 1);
    if (!next) return;
    // Example: key "12-3-4-Name" reads episode 4. If `neighbour_episode` gives 5, this navigates
    // "pp.htm?12-3-4-Name-35".
    Web5.Navigate(site("pp.htm?") + item_key + "-" + field(key, 1) + std::to_string(*next));
}

ListKind BA1::shown_list() const {
    // The caption of `qk` decides which list the links refer to.
    return contains(qk.Caption, texts::list_word) ? ListKind::local : ListKind::network;
}

void BA1::web3_navigate(const std::string& url, bool& cancel) {
    // Both recognised schemes are exactly 7 characters long.
    const std::string scheme = utf8::left(url, 7);
    if (scheme == "delk://") {
        cancel = true;
        delete_list_line_link(url);
    } else if (scheme == "open://") {
        cancel = true;
        open_list_line(url);
    }
}

void BA1::delete_list_line_link(const std::string& url) {
    const int n = text_to_int(remove_all(remove_all(url, "delk://"), "/"));
    const ListKind kind = shown_list();
    lists_.delete_list_line(kind, n);
    render_list(kind);
    // The `Web5` refresh is skipped when `list_mode` is 1.
    if (list_mode != 1) Web5.Refresh();
}

void BA1::open_list_line(const std::string& url) {
    bo_but_Click(1);
    const int n = text_to_int(drop_trailing_slash(remove_all(url, "open://")));
    const ListKind kind = shown_list();
    // A missing line gives no fields, so each field below is read from an empty vector.
    const std::vector<std::string> fields = lists_.line_fields(kind, n).value_or(std::vector<std::string>{});
    Player& player = QvodC.player();
    if (kind == ListKind::local) {
        const std::string name = field(fields, 0), path = field(fields, 1);
        // A missing file is reported, its line removed and the list redrawn, and nothing is
        // played.
        if (!files::exists(path)) {
            platform_.dialogs.message_box(path + std::string(texts::not_found_suffix), Buttons::ok, Icon::none,
                                          std::string(product_name));
            lists_.delete_list_line(ListKind::local, n);
            render_list(ListKind::local);
            return;
        }
        player.set_url(path);
        player.play();
        Timer1.set_enabled(true);
        bo_name.Caption = fit_width(js_unescape(name), 30);
        resume_done = 0;
        resume_pos = text_to_int(field(fields, 2));
        // Key "0" gives `web2_navigate` no episode to step from.
        item_key = "0";
        next_state = "0";
        next_link = "0";
        next_buffering = 0;
        cur_ref = path;
        list_mode = 2;
        web_play = 0;
        Pic2.Visible = false;
        Web2.Navigate("about:blank");
        qvod.Visible = true;
        return;
    }
    const std::string id = field(fields, 0), name = field(fields, 1), episode = field(fields, 2), link = field(fields, 3),
                      source_no = field(fields, 4), episode_no = field(fields, 5);
    const std::string key = item_key_of(id, source_no, episode_no, name);
    // Only links containing "qvod" play in the local player; the others go through the site page
    // in `Web5`.
    if (contains(link, "qvod")) {
        if (!qvod_terminal_running() && !qvod_dir.empty()) {
            // Pending events are processed before the terminal is started.
            platform_.loop.pump();
            start_qvod_terminal();
        }
        player.set_url(js_unescape(link));
        player.play();
        Timer1.set_enabled(true);
        bo_name.Caption = fit_width(js_unescape(name), 30) + "-" + js_unescape(episode);
        resume_done = 0;
        resume_pos = text_to_int(field(fields, 6));
        Web5.Navigate(site("pp.htm?") + key + "-0");
        item_key = key;
        next_state = "0";
        next_buffering = 0;
        next_link = "0";
        cur_ref = id;
        web_play = 0;
        Pic2.Visible = false;
        Web2.Navigate("about:blank");
        qvod.Visible = true;
    } else {
        web_play = 1;
        cur_ref = "0";
        Web5.Navigate(site("pp.htm?") + key + "-" + source_no + episode_no);
    }
    list_mode = 1;
    npc_Click(11);
}

void BA1::web4_navigate(const std::string& url, bool& cancel) {
    // The link is forwarded to `Web3`, so `web3_navigate` handles it against the list `shown_list`
    // picks. `Web4` is refreshed after a delete.
    if (url.starts_with("delk://")) {
        cancel = true;
        Web3.Navigate(url);
        Web4.Refresh();
    } else if (url.starts_with("open://")) {
        cancel = true;
        Web3.Navigate(url);
    }
}

void BA1::web5_navigate(const std::string& url, bool& cancel) {
    if (url.starts_with("delk://")) {
        cancel = true;
        Web3.Navigate(url);
        Web5.Refresh();
    } else if (url.starts_with("open://")) {
        cancel = true;
        Web3.Navigate(url);
    } else if (contains(url, "eebovod://") || contains(url, "eeqvod://")) {
        cancel = true;
        Web1.Navigate(url);
    }
}

}  // namespace videobox
