#include "platform/profile.h"

#include <optional>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/utf8.h"

// The file is parsed as raw GB18030 bytes and only the value handed back is decoded,
// so that a write keeps every line it does not change exactly as it was, whatever
// bytes it holds.
namespace profile {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnd = "\r\n";

struct Entry {
    std::string_view key;
    std::string_view value;
};

struct Line {
    std::size_t offset = 0;  // where the line starts in the file
    std::string_view text;   // without its line end
    std::string_view end;    // "\r\n", "\n", or "" on a last line
    std::optional<std::string_view> section;  // the name, when the line starts a section
    std::optional<Entry> entry;               // when the line is a key=value line
};

// The header line and the line after the section's last body line.
struct Section {
    std::size_t header = 0;
    std::size_t end = 0;
};

std::string_view trim(std::string_view s) {
    const std::size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// Steps over whole characters, so that the trail byte of a double-byte character is
// never taken for an ASCII one.
std::size_t find_char(std::string_view s, char c) {
    for (std::size_t i = 0; i < s.size(); i += codepage::char_length(s, i))
        if (s[i] == c) return i;
    return std::string_view::npos;
}

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// ASCII case is ignored, but only in single-byte characters: trail bytes of different
// double-byte characters may differ just in ASCII case.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t n = codepage::char_length(a, i);
        if (n != codepage::char_length(b, i)) return false;
        if (n == 1 ? fold(a[i]) != fold(b[i]) : a.substr(i, n) != b.substr(i, n)) return false;
        i += n;
    }
    return true;
}

// A "[" without a closing "]" starts no section; text after the "]" is ignored.
std::optional<std::string_view> section_name(std::string_view trimmed) {
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    const std::string_view inside = trimmed.substr(1);
    const std::size_t close = find_char(inside, ']');
    if (close == std::string_view::npos) return std::nullopt;
    return trim(inside.substr(0, close));
}

std::optional<Entry> entry(std::string_view trimmed) {
    if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
    const std::size_t equals = find_char(trimmed, '=');
    if (equals == std::string_view::npos) return std::nullopt;
    return Entry{trim(trimmed.substr(0, equals)), trim(trimmed.substr(equals + 1))};
}

Line parse_line(std::size_t offset, std::string_view whole) {
    const std::size_t end_size = whole.ends_with("\r\n") ? 2 : whole.ends_with('\n') ? 1 : 0;
    Line line;
    line.offset = offset;
    line.text = whole.substr(0, whole.size() - end_size);
    line.end = whole.substr(line.text.size());
    const std::string_view trimmed = trim(line.text);
    line.section = section_name(trimmed);
    line.entry = entry(trimmed);
    return line;
}

std::vector<Line> parse(std::string_view bytes) {
    std::vector<Line> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t newline = bytes.find('\n', at);
        const std::size_t next = newline == std::string_view::npos ? bytes.size() : newline + 1;
        lines.push_back(parse_line(at, bytes.substr(at, next - at)));
        at = next;
    }
    return lines;
}

// Only the first section of a name counts; a later one of the same name is never read.
std::optional<Section> find_section(const std::vector<Line>& lines, std::string_view name) {
    std::size_t header = 0;
    while (header < lines.size() && !(lines[header].section && same_name(*lines[header].section, name)))
        ++header;
    if (header == lines.size()) return std::nullopt;
    std::size_t end = header + 1;
    while (end < lines.size() && !lines[end].section) ++end;
    return Section{header, end};
}

std::optional<std::size_t> find_key(const std::vector<Line>& lines, Section section, std::string_view key) {
    for (std::size_t i = section.header + 1; i < section.end; ++i)
        if (lines[i].entry && same_name(lines[i].entry->key, key)) return i;
    return std::nullopt;
}

std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\''))
        return value.substr(1, value.size() - 2);
    return value;
}

// Only regular files are read: reading a folder fails in the middle of the read.
std::optional<std::string> file_bytes(const std::string& path) {
    if (!files::exists(path)) return std::nullopt;
    return files::read(path);
}

std::optional<std::string> lookup(std::string_view section, std::string_view key, const std::string& path) {
    const std::optional<std::string> bytes = file_bytes(path);
    if (!bytes) return std::nullopt;
    const std::vector<Line> lines = parse(*bytes);
    const std::optional<Section> found = find_section(lines, codepage::to_ansi(trim(section)));
    if (!found) return std::nullopt;
    const std::optional<std::size_t> line = find_key(lines, *found, codepage::to_ansi(trim(key)));
    if (!line) return std::nullopt;
    return codepage::from_ansi(unquote(lines[*line].entry->value));
}

std::string_view without_trailing_spaces(std::string_view s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}

// Names or values that would end the line or change what it is; such a line could not
// be read back, and the lines after it would take another meaning.
bool fits_one_line(std::string_view section, std::string_view key, std::string_view value) {
    const auto breaks = [](std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; };
    if (breaks(section) || breaks(key) || breaks(value)) return false;
    const std::string_view trimmed_key = trim(key);
    const bool key_starts_other_line =
        !trimmed_key.empty() && (trimmed_key.front() == ';' || trimmed_key.front() == '[');
    return section.find(']') == std::string_view::npos && trimmed_key.find('=') == std::string_view::npos &&
           !key_starts_other_line;
}

// The file's bytes, empty when there is no file yet, nothing when a file is there but
// cannot be read: rewriting it would lose its lines.
std::optional<std::string> current_bytes(const std::string& path) {
    if (!files::exists(path)) return std::string();
    return files::read(path);
}

// The file with the whole of line (its line end included) replaced.
std::string replace_line(std::string_view bytes, const Line& line, std::string_view replacement) {
    std::string out(bytes.substr(0, line.offset));
    out += replacement;
    out += bytes.substr(line.offset + line.text.size() + line.end.size());
    return out;
}

std::string append_section(std::string_view bytes, std::string_view section, std::string_view key_line) {
    std::string out(bytes);
    if (!out.empty() && out.back() != '\n') out += kLineEnd;
    out.append("[").append(section).append("]").append(kLineEnd);
    out.append(key_line).append(kLineEnd);
    return out;
}

// A new key goes after the last line of the body that is not blank, so that blank
// lines separating it from the next section stay where they are.
std::string add_key(std::string_view bytes, const std::vector<Line>& lines, Section section,
                    std::string_view key_line) {
    std::size_t after = section.end - 1;
    while (after > section.header && trim(lines[after].text).empty()) --after;
    const Line& line = lines[after];
    std::string replacement(line.text);
    replacement.append(line.end.empty() ? kLineEnd : line.end);
    replacement.append(key_line).append(kLineEnd);
    return replace_line(bytes, line, replacement);
}

std::string with_value(std::string_view bytes, std::string_view section, std::string_view key,
                       std::string_view value) {
    const std::vector<Line> lines = parse(bytes);
    const std::optional<Section> found = find_section(lines, section);
    const std::string key_line = std::string(key) + "=" + std::string(value);
    if (!found) return append_section(bytes, section, key_line);
    const std::optional<std::size_t> existing = find_key(lines, *found, key);
    if (!existing) return add_key(bytes, lines, *found, key_line);
    const Line& line = lines[*existing];
    std::string replacement = std::string(line.entry->key) + "=" + std::string(value);
    replacement += line.end.empty() ? kLineEnd : line.end;
    return replace_line(bytes, line, replacement);
}

}  // namespace

std::size_t read_string(std::string_view section, std::string_view key, std::string_view default_value,
                        std::string& out, std::size_t buffer_size, const std::string& path) {
    const std::string value =
        lookup(section, key, path).value_or(std::string(without_trailing_spaces(default_value)));
    out = buffer_size == 0 ? std::string() : utf8::left(value, buffer_size - 1);
    return utf8::length(out);
}

bool write_string(std::string_view section, std::string_view key, std::string_view value,
                  const std::string& path) {
    if (!fits_one_line(section, key, value)) return false;
    const std::optional<std::string> bytes = current_bytes(path);
    if (!bytes) return false;
    return files::write_atomic(path, with_value(*bytes, codepage::to_ansi(trim(section)),
                                                codepage::to_ansi(trim(key)), codepage::to_ansi(value)));
}

}  // namespace profile
