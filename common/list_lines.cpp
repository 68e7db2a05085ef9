/*
 * Breaks a list file's bytes into lines and lines into fields without decoding them, and escapes
 * the bytes that would break either split. fields steps through a line one whole code-page
 * character at a time, so only a single-byte "|" separates. unescape_field undoes escape_field's
 * escapes. number_equals reads a field as a number, and join writes lines back with CR LF.
 */
#include "common/list_lines.h"

#include "common/number_text.h"
#include "platform/codepage.h"

namespace list_lines {

std::vector<std::string> split(std::string_view bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // Lines end in CR LF or CR; a lone LF belongs to the line, so that a file name
        // holding one cannot split its record in two.
        const std::size_t end = bytes.find('\r', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(bytes.substr(start));
            break;
        }
        lines.emplace_back(bytes.substr(start, end - start));
        // Example: "a\r\r\nb" gives "a", "" and "b". A CR LF at the very end moves start to the
        // size, so the loop ends without an empty last line, and empty input gives no lines.
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    // A "|" inside a double-byte character is skipped along with that character. An empty line
    // still gives one empty field from the final push.
    for (std::size_t i = 0; i < line.size(); i += codepage::char_length(line, i)) {
        if (line[i] != '|') continue;
        out.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    out.push_back(line.substr(start));
    return out;
}

namespace {

constexpr char hex_digits[] = "0123456789ABCDEF";

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string escape_field(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size();) {
        const std::size_t n = codepage::char_length(field, i);
        const char c = field[i];
        // Only a one-byte character is escaped; a "|" or CR byte that belongs to a longer
        // character stays inside it. Example: "|" is 0x7C, so byte >> 4 is 7 and byte & 15 is 12,
        // which gives the digits "7" and "C".
        if (n == 1 && (c == '|' || c == '\r')) {
            const auto byte = static_cast<unsigned char>(c);
            out += field_escape;
            out += hex_digits[byte >> 4];
            out += hex_digits[byte & 15];
        } else {
            out.append(field.substr(i, n));
        }
        i += n;
    }
    return out;
}

std::string unescape_field(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        // The escape needs both digits to lie inside the field, and hex_value accepts only
        // upper-case letters, so "\xFF7c" stays as it is.
        const int high = i + 2 < field.size() && field[i] == field_escape ? hex_value(field[i + 1]) : -1;
        const int low = high >= 0 ? hex_value(field[i + 2]) : -1;
        if (low >= 0) {
            // Rebuilds the byte from the two digits, and the extra i += 2 skips them.
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += field[i];
        }
    }
    return out;
}

std::string_view field(const std::vector<std::string_view>& fields, std::size_t i) {
    return i < fields.size() ? fields[i] : std::string_view();
}

bool number_equals(std::string_view field, long long id) {
    const auto value = parse_number(field);
    // Compares as double after parse_number trims blanks, so " 7 " and "7.0" both equal id 7.
    return value && *value == static_cast<double>(id);
}

std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes before each line after the first, so nothing trails the last line.
        if (i > 0) out += line_break;
        out += lines[i];
    }
    return out;
}

}  // namespace list_lines
