#include "gamebox/game_lists.h"

#include <vector>

#include "common/js_unescape.h"
#include "common/list_lines.h"
#include "gamebox/constants.h"
#include "gamebox/list_page.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace gamebox {
namespace {

// A stored field as the program reads it: unescaped and decoded.
std::string field_text(std::string_view stored) { return codepage::from_ansi(list_lines::unescape_separator(stored)); }

}  // namespace

const char* list_file_name(GameList list) {
    switch (list) {
        case GameList::recent: return "date_n.dat";
        case GameList::favourite: return "date_c.dat";
        case GameList::downloaded: return "date_d.dat";
    }
    return "";
}

const char* list_page_name(GameList list) {
    switch (list) {
        case GameList::recent: return "n.htm";
        case GameList::favourite: return "c.htm";
        case GameList::downloaded: return "d.htm";
    }
    return "";
}

GameLists::GameLists(const std::string& program_dir) : folder_(files::join(program_dir, data_folder)) {}

std::string GameLists::file_path(GameList list) const { return files::join(folder_, list_file_name(list)); }

std::string GameLists::page_path(GameList list) const { return files::join(folder_, list_page_name(list)); }

bool GameLists::render(GameList list) const {
    const auto bytes = files::read(file_path(list));
    if (!bytes) return false;
    std::vector<ListEntry> entries;
    const auto lines = list_lines::split(*bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto fields = list_lines::fields(lines[i]);
        if (fields.size() < 2) continue;
        entries.push_back({static_cast<int>(i + 1), js_unescape(field_text(fields[0])),
                           list_lines::field(fields, 3) == "0"});
    }
    files::write_atomic(page_path(list), codepage::to_ansi(list_page_text(entries)));
    return true;
}

}  // namespace gamebox
