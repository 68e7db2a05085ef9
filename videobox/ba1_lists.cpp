// The list pages, the list commands of the task list's menu and the side bar's list
// commands.
#include <algorithm>

#include "common/config_file.h"
#include "common/number_text.h"
#include "common/js_unescape.h"
#include "common/text_fields.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "videobox/ba1.h"
#include "videobox/download_cleanup.h"
#include "videobox/menu_texts.h"
#include "videobox/text_helpers.h"
#include "videobox/texts.h"

namespace videobox {
namespace {

// The line number a remembered row link names.
int line_of(const std::string& href) {
    return text_to_int(drop_trailing_slash(remove_all(remove_all(href, "open://"), "delk://")));
}

// Asks before a whole list goes; true when the list's file was there and has been cleared.
bool clear_when_confirmed(Dialogs& dialogs, const PlayLists& lists, ListKind kind, std::string_view question) {
    if (dialogs.message_box(std::string(question), Buttons::yes_no, Icon::none, std::string(texts::message_title)) !=
        Answer::yes)
        return false;
    // Without a file there is nothing to clear, and the page stays as it is.
    if (!files::exists(lists.path_of(list_file_name(kind)))) return false;
    lists.clear_list(kind);
    return true;
}

}  // namespace

void BA1::render_list(ListKind kind) { load_list_page(kind, lists_.render_list(kind)); }

void BA1::load_list_page(ListKind kind, const std::string& page) { (kind == ListKind::network ? Web3 : Web4).Navigate(page); }

void BA1::CCC() {
    if (menu_href.find("//") != std::string::npos) Web3.Navigate("open://" + std::to_string(line_of(menu_href)));
}

void BA1::ddd() {
    if (menu_href.find("//") != std::string::npos) Web3.Navigate("delk://" + std::to_string(line_of(menu_href)));
}

void BA1::eee() {
    const int n = line_of(menu_href);
    const auto fields = lists_.line_fields(ListKind::network, n).value_or(std::vector<std::string>{});
    const std::string prefix = download_prefix(js_unescape(field(fields, 3)));
    if (prefix.empty()) {
        Web3.Navigate("delk://" + std::to_string(n));
        return;
    }
    offer_download_cleanup(prefix);
    Web3.Navigate("delk://" + std::to_string(n));
    if (list_mode != 1) Web5.Refresh();
}

void BA1::offer_download_cleanup(const std::string& prefix) {
    read_qvod_dir();
    if (qvod_dir.empty()) return;
    const auto settings = files::read(qvod_dir + "QvodPlayer.xml");
    if (!settings) return;
    const std::string folder = qvod_save_folder(codepage::from_ansi(*settings));
    const std::vector<std::string> names = matching_files(files::file_names(folder), prefix);
    if (names.empty()) return;
    const Answer answer = platform_.dialogs.message_box(cleanup_question(folder, names), Buttons::yes_no, Icon::none,
                                                        std::string(texts::message_title));
    if (answer != Answer::yes) {
        if (files::folder_exists(folder)) platform_.shell.explore(folder);
        return;
    }
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(files::join(folder, name));
    for (const std::string& path : paths)
        if (files::exists(path)) files::remove(path);
    if (std::any_of(paths.begin(), paths.end(), [](const std::string& path) { return files::exists(path); }))
        tray_.balloon(std::string(texts::files_in_use_balloon));
}

void BA1::qk_Click() {
    qk.ForeColor = qk_color;
    if (shown_list() == ListKind::local) {
        if (clear_when_confirmed(platform_.dialogs, lists_, ListKind::local, clear_local_question))
            render_list(ListKind::local);
        return;
    }
    const auto [x, y] = platform_.windows.cursor(*this);
    popup_tip_menu(tip_.c_fie, x, y);
}

void BA1::qk_xl() {
    if (shown_list() == ListKind::local) return;
    if (!clear_when_confirmed(platform_.dialogs, lists_, ListKind::network, clear_tasks_question)) return;
    render_list(ListKind::network);
    if (list_mode != 1) Web5.Refresh();
}

void BA1::qk_xw() {
    read_qvod_dir();
    std::string folder(default_download_folder);
    // Without the player's folder there is no settings file to look in.
    if (!qvod_dir.empty())
        if (const auto settings = files::read(qvod_dir + "QvodPlayer.xml"))
            folder = qvod_save_folder(codepage::from_ansi(*settings));
    if (files::file_names(folder).empty()) return;
    // The file manager would open behind a top-most window.
    if (npc[4]->ToolTipText == texts::tip_untop) npc_Click(4);
    platform_.shell.explore(folder);
}

}  // namespace videobox
