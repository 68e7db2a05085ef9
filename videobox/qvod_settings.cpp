/*
 * Reads and rewrites the download-folder setting in the player's settings text. settings_lines
 * first makes every line end in CR LF. saved_folder reads the quoted value after the save-path
 * key. holds_folder and replace_folder work on the full key-quote-folder-quote text, so a folder
 * matches only as a whole quoted value. folder_to_store turns what was typed into a folder ending
 * in a separator, falling back to the default cache folder.
 */
#include "videobox/qvod_settings.h"

#include "videobox/settings_texts.h"
#include "videobox/text_helpers.h"

namespace videobox {
namespace {

constexpr std::string_view marker = R"txt(Defaultsavepath=")txt";
constexpr std::string_view quote = R"txt(")txt";

// Builds the exact text that holds_folder searches for and replace_folder swaps.
std::string saved_value(std::string_view folder) {
    std::string text(marker);
    text += folder;
    text += quote;
    return text;
}

}  // namespace

std::string settings_lines(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        // Each CR, LF or CR LF becomes one CR LF, and a last line gets one too: "a\nb\r\nc" gives
        // "a\r\nb\r\nc\r\n".
        const std::size_t end = bytes.find_first_of("\r\n");
        text += bytes.substr(0, end);
        text += "\r\n";
        if (end == std::string_view::npos) break;
        // The bounds check comes before the next byte is read; a lone CR at the end counts as one
        // break.
        const bool crlf = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n';
        bytes.remove_prefix(end + (crlf ? 2 : 1));
    }
    return text;
}

std::string saved_folder(std::string_view settings) { return text_between(settings, marker, quote, 2); }

bool holds_folder(std::string_view settings, std::string_view folder) {
    return settings.find(saved_value(folder)) != std::string_view::npos;
}

std::string replace_folder(std::string_view settings, std::string_view old_folder, std::string_view new_folder) {
    const std::string from = saved_value(old_folder), to = saved_value(new_folder);
    std::string text;
    // Every occurrence is replaced, left to right, without overlap, and the searching resumes
    // after each replaced piece.
    for (std::size_t at; (at = settings.find(from)) != std::string_view::npos;) {
        text += settings.substr(0, at);
        text += to;
        settings.remove_prefix(at + from.size());
    }
    text += settings;
    return text;
}

std::string with_trailing_separator(std::string folder) {
    if (folder.ends_with('\\') || folder.ends_with('/')) return folder;
    const std::size_t last = folder.find_last_of("\\/");
    // The separator added repeats the last one in the path, or is a backslash when there is none:
    // "D:/m" becomes "D:/m/" and "D:" becomes "D:\".
    folder += last == std::string::npos ? '\\' : folder[last];
    return folder;
}

std::string folder_to_store(std::string_view typed) {
    // A folder counts only with a drive colon or a leading slash; anything else, such as "films",
    // is replaced by the default cache folder.
    const bool anchored = typed.find(':') != std::string_view::npos || typed.starts_with('/');
    return with_trailing_separator(anchored ? std::string(typed) : std::string(settings_texts::default_cache_folder));
}

}  // namespace videobox
