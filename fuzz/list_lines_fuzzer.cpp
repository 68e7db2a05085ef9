// The lines and fields of a play list file, as the bytes of the file come.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "common/number_text.h"
#include "fuzz/check.h"
#include "common/list_lines.h"

namespace lines = list_lines;

namespace {

// The file as the lines give it back: every line end a CR LF.
std::string with_crlf_line_ends(std::string_view bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += bytes[i];
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) out += '\n';
    }
    return out;
}

void check_fields(const std::string& line) {
    const std::vector<std::string_view> fields = lines::fields(line);
    FUZZ_CHECK(!fields.empty());
    // The fields are the line cut at separators: nothing lost, nothing added.
    std::string joined;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        FUZZ_CHECK(fields[i].data() >= line.data() && fields[i].data() + fields[i].size() <= line.data() + line.size());
        if (i > 0) joined += '|';
        joined += fields[i];
    }
    FUZZ_CHECK(joined == line);

    // A stored field holds no separator and no line end, and reads back as it was given.
    const std::string stored = lines::escape_field(line);
    FUZZ_CHECK(lines::fields(stored).size() == 1);
    FUZZ_CHECK(lines::split(stored).size() <= 1);
    if (line.find(lines::field_escape) == std::string::npos) {
        FUZZ_CHECK(lines::unescape_field(stored) == line);
        FUZZ_CHECK(line.find_first_of("|\r") != std::string::npos || stored == line);
    }

    // An id field that holds a whole number equals the number it gives.
    const std::string_view id = lines::field(fields, 0);
    if (const auto number = parse_number(id);
        number && *number == std::floor(*number) && std::fabs(*number) <= std::numeric_limits<int>::max())
        FUZZ_CHECK(lines::number_equals(id, text_to_int(id)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> split = lines::split(bytes);
    for (const std::string& line : split) {
        FUZZ_CHECK(line.find('\r') == std::string::npos);
        check_fields(line);
    }
    // Joined again, the lines are the file with its line ends made CR LF, less a line end
    // at the very end.
    const std::string normal = with_crlf_line_ends(bytes);
    const std::string rejoined = lines::join(split) + (normal.ends_with("\r\n") ? "\r\n" : "");
    FUZZ_CHECK(rejoined == normal);
    return 0;
}
