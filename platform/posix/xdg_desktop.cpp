/*
 * Scans the text of user-dirs.dirs line by line for XDG_DESKTOP_DIR, expands a $HOME prefix,
 * unescapes backslashes and falls back to home/Desktop. The folder function reads that file from
 * the config home.
 */
#include "platform/posix/xdg_desktop.h"

#include <cstdlib>

#include "platform/files.h"

namespace {

constexpr std::string_view key = "XDG_DESKTOP_DIR=";

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A value is "$HOME/..." or an absolute path, in double quotes; backslashes escape.
std::string value_of(std::string_view raw, const std::string& home) {
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return {};
    raw = raw.substr(1, raw.size() - 2);
    std::string out;
    if (raw.rfind("$HOME", 0) == 0) {
        // With home /home/u, "$HOME/Work" gives /home/u/Work, and "$HOME/" gives /home/u once the
        // trailing slash goes.
        out = home;
        raw.remove_prefix(5);
    } else if (raw.empty() || raw.front() != '/') {
        return {};
    }
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // A backslash keeps the next character as it is; a lone backslash at the very end stays.
        if (raw[i] == '\\' && i + 1 < raw.size()) ++i;
        out += raw[i];
    }
    // "$HOME/" alone means the home folder itself.
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

}  // namespace

std::string xdg_desktop_from(std::string_view user_dirs, const std::string& home) {
    std::string found;
    // Running up to size itself still visits a last line that has no newline. Empty text yields
    // one empty line, and so the fallback.
    for (std::size_t start = 0; start <= user_dirs.size();) {
        std::size_t end = user_dirs.find('\n', start);
        if (end == std::string_view::npos) end = user_dirs.size();
        const std::string_view line = trim(user_dirs.substr(start, end - start));
        if (line.rfind(key, 0) == 0) {
            const std::string value = value_of(trim(line.substr(key.size())), home);
            // A later valid entry overrides an earlier one.
            if (!value.empty()) found = value;
        }
        start = end + 1;
    }
    return found.empty() ? home + "/Desktop" : found;
}

std::string xdg_desktop_folder() {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return {};
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string config_home = config && *config == '/' ? config : std::string(home) + "/.config";
    return xdg_desktop_from(files::read(config_home + "/user-dirs.dirs").value_or(""), home);
}
