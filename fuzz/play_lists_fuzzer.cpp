// The play lists on a program folder whose list files hold the fuzz input: the task list
// "date.dat", a NUL byte, the local list "date_f.dat", a NUL byte, and the line number
// the operations pick. A list whose part is missing has no file; the line defaults to 1.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/number_text.h"
#include "fuzz/check.h"
#include "fuzz/input_parts.h"
#include "platform/files.h"
#include "tests/support/temp_folder.h"
#include "common/list_lines.h"
#include "videobox/play_lists.h"

using videobox::ListKind;
using videobox::PlayLists;
namespace lines = list_lines;

namespace {

using Fields = std::vector<std::string>;

std::optional<std::vector<std::string>> lines_of(const TempFolder& folder, ListKind kind) {
    const auto bytes = files::read(folder.file(videobox::list_file_name(kind)));
    if (!bytes) return std::nullopt;
    return lines::split(*bytes);
}

std::string field(const Fields& fields, std::size_t i) { return i < fields.size() ? fields[i] : std::string(); }

// Line n is there exactly when the file has it, with the fields the line splits into.
void check_line_fields(const TempFolder& folder, const PlayLists& lists, ListKind kind, int n) {
    const auto file_lines = lines_of(folder, kind);
    const auto fields = lists.line_fields(kind, n);
    const bool there = file_lines && n >= 1 && static_cast<std::size_t>(n) <= file_lines->size();
    FUZZ_CHECK(fields.has_value() == there);
    if (there) FUZZ_CHECK(fields->size() == lines::fields((*file_lines)[n - 1]).size());
}

// An add puts the new record first, where it reads back as it was given, and keeps at
// most a hundred old lines.
void check_added(const TempFolder& folder, const PlayLists& lists, ListKind kind, const Fields& record) {
    FUZZ_CHECK(lists.line_fields(kind, 1) == record);
    FUZZ_CHECK(lines_of(folder, kind)->size() <= 101);
}

// A delete takes out line n, and an empty line left at the end goes with the line break
// the write adds; every other line stays as it was, in its place. A list with no line
// left is one empty line.
void check_deleted(const std::vector<std::string>& before, const std::vector<std::string>& after, int n) {
    std::vector<std::string> expected = before;
    if (n >= 1 && static_cast<std::size_t>(n) <= expected.size()) expected.erase(expected.begin() + (n - 1));
    if (!expected.empty() && expected.back().empty()) expected.pop_back();
    if (expected.empty()) expected.emplace_back();
    FUZZ_CHECK(after == expected);
}

// A position save keeps the records of the list and drops every other line.
void check_records_only(const TempFolder& folder, ListKind kind) {
    const auto file_lines = lines_of(folder, kind);
    for (const std::string& line : *file_lines) FUZZ_CHECK(lines::fields(line).size() > 1);
}

void exercise_task_list(const TempFolder& folder, const PlayLists& lists, int n) {
    // The added record is made of the fields of line n, as the program would take them.
    const Fields old = lists.line_fields(ListKind::network, n).value_or(Fields{});
    const int id = text_to_int(field(old, 0)), source_no = text_to_int(field(old, 4)),
              episode_no = text_to_int(field(old, 5)), position = text_to_int(field(old, 6));
    lists.add_network_task(id, field(old, 1), field(old, 2), field(old, 3), source_no, episode_no, position);
    Fields record{std::to_string(id), field(old, 1), field(old, 2), field(old, 3), std::to_string(source_no),
                  std::to_string(episode_no), std::to_string(position)};
    check_added(folder, lists, ListKind::network, record);

    lists.save_task_position(id, episode_no);
    record[6] = std::to_string(episode_no);
    FUZZ_CHECK(lists.line_fields(ListKind::network, 1) == record);
    check_records_only(folder, ListKind::network);
}

void exercise_local_list(const TempFolder& folder, const PlayLists& lists, int n) {
    const Fields old = lists.line_fields(ListKind::local, n).value_or(Fields{});
    const std::string name = field(old, 0), path = field(old, 1);
    const int position = text_to_int(field(old, 2));
    lists.add_local_item(name, path, position);
    check_added(folder, lists, ListKind::local, {name, path, std::to_string(position)});

    lists.save_local_position(path, n);
    FUZZ_CHECK(lists.line_fields(ListKind::local, 1) == (Fields{name, path, std::to_string(n)}));
    check_records_only(folder, ListKind::local);
}

// Writes replace files whole: only the lists and their pages are ever left in the folder.
void check_no_leftovers(const TempFolder& folder) {
    for (const std::string& name : folder.entries())
        FUZZ_CHECK(name == "date.dat" || name == "date_f.dat" || name == "c.htm" || name == "f.htm");
}

void empty_folder(const TempFolder& folder) {
    for (const std::string& name : folder.entries()) std::filesystem::remove_all(folder.file(name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    const PlayLists lists(folder.path());
    const std::vector<std::string_view> parts = input_parts(data, size, '\0', 3);
    folder.put("date.dat", std::string(parts[0]));
    if (parts.size() > 1) folder.put("date_f.dat", std::string(parts[1]));
    const int n = parts.size() > 2 ? text_to_int(parts[2]) : 1;

    for (const ListKind kind : {ListKind::network, ListKind::local}) {
        FUZZ_CHECK(lists.render_list(kind) == folder.file(videobox::list_page_name(kind)));
        FUZZ_CHECK(files::exists(folder.file(videobox::list_page_name(kind))));
        for (const int line : {n, 0, 1, 2}) check_line_fields(folder, lists, kind, line);
    }
    for (const ListKind kind : {ListKind::network, ListKind::local}) {
        const auto before = lines_of(folder, kind);
        lists.delete_list_line(kind, n);
        const auto after = lines_of(folder, kind);
        FUZZ_CHECK(after.has_value() == before.has_value());
        if (before) check_deleted(*before, *after, n);
    }
    exercise_task_list(folder, lists, n);
    exercise_local_list(folder, lists, n);
    for (const ListKind kind : {ListKind::network, ListKind::local}) lists.render_list(kind);
    check_no_leftovers(folder);
    empty_folder(folder);
    return 0;
}
