#include "platform/posix/xdg_autostart.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace {

// Backslash, newline, tab and carriage return cannot stand in a value as themselves.
std::string escaped_value(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

}  // namespace

std::string desktop_exec_value(const std::string& path) {
    // Quoted whole, so that spaces and reserved characters stay part of the one argument;
    // inside the quotes four characters need a backslash, and a percent sign would start
    // a field code.
    std::string quoted = "\"";
    for (const char c : path) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        if (c == '%') quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return escaped_value(quoted);
}

std::string xdg_autostart_folder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return files::join(config, "autostart");
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return files::join(files::join(home, ".config"), "autostart");
    return {};
}

std::string XdgAutostart::entry_path(const std::string& name) const { return files::join(folder_, name + ".desktop"); }

bool XdgAutostart::set(const std::string& name, const std::string& program_path) {
    if (folder_.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) return false;
    const std::string entry = "[Desktop Entry]\nType=Application\nName=" + escaped_value(name) +
                              "\nExec=" + desktop_exec_value(program_path) + "\n";
    return files::write_atomic(entry_path(name), entry);
}

bool XdgAutostart::remove(const std::string& name) {
    if (folder_.empty()) return false;
    std::error_code error;
    std::filesystem::remove(entry_path(name), error);
    return !error;
}
