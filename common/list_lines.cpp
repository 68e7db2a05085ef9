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
        start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); i += codepage::char_length(line, i)) {
        if (line[i] != '|') continue;
        out.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    out.push_back(line.substr(start));
    return out;
}

std::string escape_separator(std::string_view field) {
    std::string out(field);
    for (std::size_t i = 0; i < out.size(); i += codepage::char_length(out, i))
        if (out[i] == '|') out[i] = separator_in_field;
    return out;
}

std::string unescape_separator(std::string_view field) {
    std::string out(field);
    for (char& c : out)
        if (c == separator_in_field) c = '|';
    return out;
}

std::string_view field(const std::vector<std::string_view>& fields, std::size_t i) {
    return i < fields.size() ? fields[i] : std::string_view();
}

bool number_equals(std::string_view field, long long id) {
    const auto value = parse_number(field);
    return value && *value == static_cast<double>(id);
}

std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += line_break;
        out += lines[i];
    }
    return out;
}

}  // namespace list_lines
