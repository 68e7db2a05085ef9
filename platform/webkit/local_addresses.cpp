/*
 * Converts between the behaviour's plain file paths and the URIs the panes load, in both
 * directions. to_uri sends paths inside the folder to the server's base and all other paths to
 * file: URIs, escaping only the path part. to_address reverses either form with unescape, and
 * split_path keeps the query and fragment untouched both ways.
 */
#include "platform/webkit/local_addresses.h"

#include <string_view>

namespace desktop {
namespace {

constexpr std::string_view file_scheme = "file://";

// The path and what follows it (query and fragment), which is kept as it is.
std::pair<std::string, std::string> split_path(const std::string& address) {
    const auto end = address.find_first_of("?#");
    if (end == std::string::npos) return {address, ""};
    return {address.substr(0, end), address.substr(end)};
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Trailing slashes are trimmed ("/opt/app//" becomes "/opt/app") so that folder_ + "/" matches the
// paths under it; a lone "/" is kept.
LocalAddresses::LocalAddresses(std::string folder, std::string served_base)
    : folder_(std::move(folder)), served_base_(std::move(served_base)) {
    while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

std::string LocalAddresses::to_uri(const std::string& address) const {
    if (!address.starts_with('/')) return address;
    const auto [path, rest] = split_path(address);
    const std::string inside = folder_ + "/";
    // Example: with folder /opt/app, "/opt/app/flash.htm?12" gives served_base_ + "flash.htm?12".
    // "/opt/appx/a" fails the prefix test because of the slash and becomes a file: URI.
    if (!served_base_.empty() && path.starts_with(inside)) return served_base_ + escape_path(path.substr(inside.size())) + rest;
    return std::string(file_scheme) + escape_path(path) + rest;
}

std::string LocalAddresses::to_address(const std::string& uri) const {
    if (!served_base_.empty() && uri.starts_with(served_base_)) {
        const auto [path, rest] = split_path(uri.substr(served_base_.size()));
        return folder_ + "/" + unescape(path) + rest;
    }
    if (uri.starts_with(file_scheme) && uri.size() > file_scheme.size() && uri[file_scheme.size()] == '/') {
        const auto [path, rest] = split_path(uri.substr(file_scheme.size()));
        return unescape(path) + rest;
    }
    return uri;
}

std::string escape_path(const std::string& path) {
    // Unreserved characters, the slash and the sub-delimiters stay as they are. Anything else,
    // including % itself, becomes %XY, so a space turns into %20 and unescape restores it.
    static constexpr std::string_view kept = "-._~/!$&'()*+,;=:@";
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            kept.find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += digits[byte >> 4];
            out += digits[byte & 0xF];
        }
    }
    return out;
}

std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A NUL decoded from %00 is produced like any other byte; served_file rejects it.
        if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
            out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace desktop
