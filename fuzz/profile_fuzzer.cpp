// Profile reading and writing on a real file that holds the fuzz input. The input is
// four lines, a section, a key, a value and another key, followed by the bytes of the
// file; with fewer lines there is no file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/check.h"
#include "fuzz/input_parts.h"
#include "platform/codepage.h"
#include "platform/profile.h"
#include "platform/utf8.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr std::string_view default_value = "<default>";

std::string read(std::string_view section, std::string_view key, std::size_t buffer_size, const std::string& path) {
    std::string out;
    const std::size_t length = profile::read_string(section, key, default_value, out, buffer_size, path);
    FUZZ_CHECK(length == utf8::length(out));
    FUZZ_CHECK(buffer_size == 0 ? out.empty() : length < buffer_size);
    return out;
}

std::string_view trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The name as stored, with ASCII case folded in every byte. That folds trail bytes too,
// which the profile does not: names this tells apart are surely different keys.
std::string folded(std::string_view name) {
    std::string out = codepage::to_ansi(trimmed(name));
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A read trims blanks around a value and takes off a pair of quotes around it; other
// values come back as written.
bool read_back_as_written(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
    return trimmed(value) == value && !quoted;
}

void empty_folder(const TempFolder& folder) {
    for (const std::string& name : folder.entries()) std::filesystem::remove_all(folder.file(name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TempFolder folder;
    const std::string path = folder.file("app.ini");
    const std::vector<std::string_view> parts = input_parts(data, size, '\n', 5);
    const auto part = [&](std::size_t i) { return i < parts.size() ? parts[i] : std::string_view(); };
    const std::string_view section = part(0), key = part(1), value = part(2), other_key = part(3);
    if (parts.size() == 5) folder.put("app.ini", std::string(parts[4]));

    // A byte of the file is at most one character, so a buffer larger than the file after a
    // write takes any value whole; shorter buffers give its first characters, an empty one none.
    const std::size_t whole = 2 * size + default_value.size() + 8;
    const std::string before = read(section, key, whole, path);
    read(section, key, 0, path);
    for (const std::size_t buffer_size : {1, 2, 5})
        FUZZ_CHECK(read(section, key, buffer_size, path) == utf8::left(before, buffer_size - 1));
    const std::string other_before = read(section, other_key, whole, path);

    if (profile::write_string(section, key, value, path)) {
        if (read_back_as_written(value))
            FUZZ_CHECK(read(section, key, whole, path) == codepage::from_ansi(codepage::to_ansi(value)));
        if (folded(other_key) != folded(key)) FUZZ_CHECK(read(section, other_key, whole, path) == other_before);
        // The new file replaces the old one whole; no temporary file is left beside it.
        FUZZ_CHECK(folder.entries() == std::vector<std::string>{"app.ini"});
    }
    empty_folder(folder);
    return 0;
}
