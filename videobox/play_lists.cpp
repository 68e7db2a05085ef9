#include "videobox/play_lists.h"

#include "common/js_unescape.h"
#include "common/list_lines.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "videobox/list_page.h"

namespace videobox {
namespace {

// Lines of the old file that an add reads; with the new record this caps a list at 101.
constexpr std::size_t add_reads_lines = 100;

// The field a page shows as the entry's name.
std::size_t name_field(ListKind kind) { return kind == ListKind::network ? 1 : 0; }

// The lines an add builds on: none for a file that is not there yet, nothing at all
// when the file is there but cannot be read, so that no write replaces what we could
// not see.
std::optional<std::vector<std::string>> lines_to_add_to(const std::string& path) {
    if (const auto bytes = files::read(path)) return list_lines::split(*bytes);
    if (files::exists(path)) return std::nullopt;
    return std::vector<std::string>();
}

// Saves and deletes change only a file that is there.
std::optional<std::vector<std::string>> lines_to_change(const std::string& path) {
    if (const auto bytes = files::read(path)) return list_lines::split(*bytes);
    return std::nullopt;
}

// The file write ends the text with one line break.
void write_text(const std::string& path, const std::string& text) {
    files::write_atomic(path, text + std::string(list_lines::line_break));
}

// Writes the new record first and then the older records that the add keeps.
void write_added(const std::string& path, const std::string& record, const std::vector<std::string>& kept) {
    write_text(path, record + std::string(list_lines::line_break) + list_lines::join(kept));
}

// A record of fields in the ANSI code page; a "|" or a carriage return inside a field is
// stored escaped.
std::string join_fields(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += '|';
        out += list_lines::escape_field(fields[i]);
    }
    return out;
}

// A field as the program reads it: unescaped and decoded.
std::string field_text(std::string_view stored) { return codepage::from_ansi(list_lines::unescape_field(stored)); }

// Rewrites the records of a list after a position save: lines that are no record go,
// records that match get the new text.
template <class Rewrite>
void rewrite_records(const std::string& path, Rewrite rewrite) {
    const auto lines = lines_to_change(path);
    if (!lines) return;
    std::vector<std::string> kept;
    for (const std::string& line : *lines) {
        const auto fields = list_lines::fields(line);
        if (fields.size() > 1) kept.push_back(rewrite(line, fields));
    }
    write_text(path, list_lines::join(kept));
}

}  // namespace

const char* list_file_name(ListKind kind) { return kind == ListKind::network ? "date.dat" : "date_f.dat"; }

const char* list_page_name(ListKind kind) { return kind == ListKind::network ? "c.htm" : "f.htm"; }

std::string PlayLists::path_of(const char* name) const { return files::join(dir_, name); }

std::string PlayLists::render_list(ListKind kind) const {
    std::vector<ListRow> rows;
    if (const auto bytes = files::read(path_of(list_file_name(kind)))) {
        const auto lines = list_lines::split(*bytes);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto fields = list_lines::fields(lines[i]);
            if (fields.size() < 2) continue;
            const std::string name = js_unescape(field_text(list_lines::field(fields, name_field(kind))));
            rows.push_back({static_cast<int>(i + 1), name});
        }
    }
    const std::string page = path_of(list_page_name(kind));
    files::write_atomic(page, codepage::to_ansi(list_page_text(rows)));
    return page;
}

void PlayLists::add_network_task(int id, const std::string& name, const std::string& episode,
                                 const std::string& link, int source_no, int episode_no, int position) const {
    const std::string path = path_of(list_file_name(ListKind::network));
    const auto lines = lines_to_add_to(path);
    if (!lines) return;
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < lines->size() && i < add_reads_lines; ++i) {
        const auto fields = list_lines::fields((*lines)[i]);
        if (fields.size() > 1 && !list_lines::number_equals(fields[0], id)) kept.push_back((*lines)[i]);
    }
    const std::string record = join_fields({std::to_string(id), codepage::to_ansi(name), codepage::to_ansi(episode),
                                            codepage::to_ansi(link), std::to_string(source_no),
                                            std::to_string(episode_no), std::to_string(position)});
    write_added(path, record, kept);
}

void PlayLists::save_task_position(int id, int position) const {
    rewrite_records(path_of(list_file_name(ListKind::network)),
                    [&](const std::string& line, const std::vector<std::string_view>& fields) {
                        if (!list_lines::number_equals(fields[0], id)) return line;
                        std::vector<std::string> record{std::to_string(id)};
                        for (std::size_t i = 1; i <= 5; ++i) record.emplace_back(list_lines::field(fields, i));
                        record.push_back(std::to_string(position));
                        return join_fields(record);
                    });
}

void PlayLists::add_local_item(const std::string& name, const std::string& path, int position) const {
    const std::string file = path_of(list_file_name(ListKind::local));
    const auto lines = lines_to_add_to(file);
    if (!lines) return;
    const std::string stored_path = list_lines::escape_field(codepage::to_ansi(path));
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < lines->size() && i < add_reads_lines; ++i) {
        const auto fields = list_lines::fields((*lines)[i]);
        if (fields.size() > 1 && fields[1] != stored_path) kept.push_back((*lines)[i]);
    }
    write_added(file, join_fields({codepage::to_ansi(name), codepage::to_ansi(path), std::to_string(position)}), kept);
}

void PlayLists::save_local_position(const std::string& path, int position) const {
    const std::string stored_path = list_lines::escape_field(codepage::to_ansi(path));
    rewrite_records(path_of(list_file_name(ListKind::local)),
                    [&](const std::string& line, const std::vector<std::string_view>& fields) {
                        if (fields[1] != stored_path) return line;
                        return join_fields({std::string(fields[0]), std::string(fields[1]), std::to_string(position)});
                    });
}

void PlayLists::delete_list_line(ListKind kind, int n) const {
    const std::string path = path_of(list_file_name(kind));
    auto lines = lines_to_change(path);
    if (!lines) return;
    if (n >= 1 && static_cast<std::size_t>(n) <= lines->size()) lines->erase(lines->begin() + (n - 1));
    // Up to two trailing line breaks are dropped before the write adds its own, which
    // takes one empty line at the end with them.
    if (!lines->empty() && lines->back().empty()) lines->pop_back();
    write_text(path, list_lines::join(*lines));
}

std::optional<std::vector<std::string>> PlayLists::line_fields(ListKind kind, int n) const {
    const auto bytes = files::read(path_of(list_file_name(kind)));
    if (!bytes || n < 1) return std::nullopt;
    const auto lines = list_lines::split(*bytes);
    if (static_cast<std::size_t>(n) > lines.size()) return std::nullopt;
    std::vector<std::string> out;
    for (const std::string_view field : list_lines::fields(lines[n - 1])) out.push_back(field_text(field));
    return out;
}

void PlayLists::clear_list(ListKind kind) const { write_text(path_of(list_file_name(kind)), ""); }

}  // namespace videobox
