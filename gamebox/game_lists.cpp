#include "gamebox/game_lists.h"

#include <vector>

#include "common/js_unescape.h"
#include "common/list_lines.h"
#include "gamebox/list_page.h"
#include "gamebox/texts.h"
#include "platform/codepage.h"
#include "platform/files.h"

namespace gamebox {
namespace {

// A stored field as the program reads it: unescaped and decoded.
std::string field_text(std::string_view stored) { return codepage::from_ansi(list_lines::unescape_field(stored)); }

// A field as it is stored: in the ANSI code page, a "|" inside it escaped.
std::string stored_field(std::string_view text) { return list_lines::escape_field(codepage::to_ansi(text)); }

// The lines of a list file; nothing when it cannot be read, so that no write replaces
// what could not be seen.
std::optional<std::vector<std::string>> read_lines(const std::string& path) {
    if (const auto bytes = files::read(path)) return list_lines::split(*bytes);
    return std::nullopt;
}

// The file write ends the text with one line break.
bool write_text(const std::string& path, const std::string& text) {
    return files::write_atomic(path, text + std::string(list_lines::line_break));
}

}  // namespace

std::string_view list_file_name(GameList list) {
    switch (list) {
        case GameList::recent: return texts::recent_file;
        case GameList::favourite: return texts::favourite_file;
        case GameList::downloaded: return texts::downloaded_file;
    }
    return {};
}

std::string_view list_page_name(GameList list) {
    switch (list) {
        case GameList::recent: return texts::recent_page;
        case GameList::favourite: return texts::favourite_page;
        case GameList::downloaded: return texts::downloaded_page;
    }
    return {};
}

std::size_t record_limit(GameList list) { return list == GameList::downloaded ? 2000 : 100; }

GameLists::GameLists(const std::string& program_dir) : folder_(files::join(program_dir, texts::data_folder)) {}

std::string GameLists::file_path(GameList list) const { return files::join(folder_, list_file_name(list)); }

std::string GameLists::page_path(GameList list) const { return files::join(folder_, list_page_name(list)); }

bool GameLists::render(GameList list) const {
    const auto lines = read_lines(file_path(list));
    if (!lines) return false;
    std::vector<ListEntry> entries;
    for (std::size_t i = 0; i < lines->size(); ++i) {
        const auto fields = list_lines::fields((*lines)[i]);
        if (fields.size() < 2) continue;
        entries.push_back({static_cast<int>(i + 1), js_unescape(field_text(fields[0])),
                           list_lines::field(fields, 3) == "0"});
    }
    files::write_atomic(page_path(list), codepage::to_ansi(list_page_text(entries)));
    return true;
}

bool GameLists::add(GameList list, const GameRecord& record) const {
    const std::string path = file_path(list);
    const auto lines = read_lines(path);
    if (!lines) return false;
    const std::string id = stored_field(record.id);
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < lines->size() && i < record_limit(list); ++i) {
        const auto fields = list_lines::fields((*lines)[i]);
        if (fields.size() > 1 && fields[1] != id) kept.push_back((*lines)[i]);
    }
    const std::string stored = stored_field(record.name) + "|" + id + "|" + stored_field(record.url) + "|" +
                               std::to_string(record.flag);
    return write_text(path, stored + std::string(list_lines::line_break) + list_lines::join(kept));
}

bool GameLists::remove(GameList list, int n) const {
    const std::string path = file_path(list);
    auto lines = read_lines(path);
    if (!lines) return false;
    if (n >= 1 && static_cast<std::size_t>(n) <= lines->size()) lines->erase(lines->begin() + (n - 1));
    // Up to two trailing line breaks are dropped before the write adds its own, which
    // takes one empty line at the end with them.
    if (!lines->empty() && lines->back().empty()) lines->pop_back();
    return write_text(path, list_lines::join(*lines));
}

std::optional<std::vector<std::string>> GameLists::line_fields(GameList list, int n) const {
    const auto lines = read_lines(file_path(list));
    if (!lines) return std::nullopt;
    std::vector<std::string> out;
    if (n < 1 || static_cast<std::size_t>(n) > lines->size() || (*lines)[n - 1].empty()) return out;
    for (const std::string_view field : list_lines::fields((*lines)[n - 1])) out.push_back(field_text(field));
    return out;
}

bool GameLists::clear(GameList list) const {
    const std::string path = file_path(list);
    return files::exists(path) && write_text(path, "");
}

}  // namespace gamebox
