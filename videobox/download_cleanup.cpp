/*
 * Works out which downloaded files belong to a media link and builds the question that confirms
 * their deletion. The folder comes from the first settings line carrying the save-path key. The
 * prefix comes from the link's third "|" field, unescaped, stripped of its extension and cut to
 * its leading half. The folder's file names are filtered by that prefix, and the survivors are
 * listed under the question.
 */
#include "videobox/download_cleanup.h"

#include "common/js_unescape.h"
#include "platform/utf8.h"
#include "videobox/text_helpers.h"

namespace videobox {
namespace {

// A prefix this short would catch unrelated downloads, so the whole stem is used.
constexpr std::size_t shortest_prefix = 3;

// The bare key finds the line; the start form also takes in the opening quote, so the text between
// the quotes is the folder itself.
constexpr std::string_view save_path_key = R"txt(Defaultsavepath=)txt";
constexpr std::string_view save_path_start = R"txt(Defaultsavepath=")txt";
constexpr std::string_view save_path_end = R"txt(")txt";
// These two parts go before and after the folder in the question.
constexpr std::string_view question_start = R"txt(确定要删除 [)txt";
constexpr std::string_view question_end = R"txt(] 下面的这些文件吗？)txt";

// Returns the 0-based field at index, and empty when there are fewer separators than index; for
// example "a|b|c.mp4|d" at index 2 drops two fields and returns "c.mp4", and a last field with no
// separator after it runs to the end.
std::string_view field_of(std::string_view text, char separator, std::size_t index) {
    for (; index > 0; --index) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) return {};
        text.remove_prefix(at + 1);
    }
    return text.substr(0, text.find(separator));
}

// Half of n, a half going to the even neighbour.
std::size_t half_to_even(std::size_t n) {
    const std::size_t half = n / 2;
    // Only an odd n whose half is odd is rounded up: 7 gives 3 and then 4, 5 gives 2, and 6 gives
    // 3.
    return n % 2 == 1 && half % 2 == 1 ? half + 1 : half;
}

}  // namespace

std::string download_prefix(std::string_view link) {
    if (link.find('|') == std::string_view::npos) return {};
    // Field index 2 is the third "|" field; it is unescaped before the extension is stripped.
    const std::string stem = strip_extension(js_unescape(field_of(link, '|', 2)));
    // The length counts UTF-8 characters, so the cut never splits a multibyte character.
    const std::size_t k = half_to_even(utf8::length(stem));
    // A 5-character stem gives k = 2, below the minimum, so the whole stem is the prefix; a
    // 7-character stem gives k = 4 and its first four characters.
    return k < shortest_prefix ? stem : utf8::left(stem, k);
}

std::string qvod_save_folder(std::string_view settings_text) {
    while (!settings_text.empty()) {
        // Lines break at CR or LF alike, so the empty piece between a CR and its LF is just one
        // more line without the key.
        const std::size_t end = settings_text.find_first_of("\r\n");
        const std::string_view line = settings_text.substr(0, end);
        // The first line that holds the key decides, whatever its value looks like.
        if (line.find(save_path_key) != std::string_view::npos)
            return text_between(line, save_path_start, save_path_end, 2);
        if (end == std::string_view::npos) break;
        settings_text.remove_prefix(end + 1);
    }
    return {};
}

std::vector<std::string> matching_files(const std::vector<std::string>& names, std::string_view prefix) {
    std::vector<std::string> out;
    for (const std::string& name : names)
        if (name.starts_with(prefix)) out.push_back(name);
    return out;
}

std::string cleanup_question(std::string_view folder, const std::vector<std::string>& names) {
    std::string text(question_start);
    text += folder;
    text += question_end;
    text += "\n\n";
    // Each name ends in its own "\n" after a blank line, so an empty list gives just the question
    // and the blank line.
    for (const std::string& name : names) text += name + "\n";
    return text;
}

}  // namespace videobox
