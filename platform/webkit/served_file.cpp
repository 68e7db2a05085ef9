/*
 * Maps an escaped request path to a regular file that really lies inside the served folder, and
 * picks the file's content type by its extension.
 */
#include "platform/webkit/served_file.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/webkit/local_addresses.h"

namespace desktop {
namespace {

std::optional<std::string> real_path(const std::string& path) {
    // realpath resolves .. and symbolic links, and it fails for a file that does not exist, which
    // served_file turns into nothing.
    const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(path.c_str(), nullptr), &std::free);
    if (!resolved) return std::nullopt;
    return std::string(resolved.get());
}

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

std::optional<std::string> served_file(const std::string& folder, const std::string& escaped_path) {
    const std::string relative = unescape(escaped_path);
    // An empty path means the folder itself was asked for. A NUL, for example from %00, would cut
    // the path short for the C calls below.
    if (relative.empty() || relative.find('\0') != std::string::npos) return std::nullopt;
    const auto root = real_path(folder);
    if (!root) return std::nullopt;
    const auto file = real_path(*root + "/" + relative);
    // Comparing real paths catches both ../ and symlinks that lead out of the folder. The trailing
    // slash keeps a sibling such as /opt/app2 from passing as part of /opt/app.
    if (!file || !file->starts_with(*root + "/")) return std::nullopt;
    struct stat info {};
    if (stat(file->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return file;
}

const char* content_type_of(const std::string& file) {
    static constexpr std::pair<std::string_view, const char*> types[] = {
        {".htm", "text/html"},         {".html", "text/html"},
        {".js", "text/javascript"},    {".mjs", "text/javascript"},
        {".wasm", "application/wasm"}, {".swf", "application/x-shockwave-flash"},
        {".css", "text/css"},          {".json", "application/json"},
        {".txt", "text/plain"},        {".png", "image/png"},
        {".jpg", "image/jpeg"},        {".jpeg", "image/jpeg"},
        {".gif", "image/gif"},         {".bmp", "image/bmp"},
        {".ico", "image/x-icon"},      {".svg", "image/svg+xml"},
    };
    const auto slash = file.rfind('/');
    const auto dot = file.rfind('.');
    // A dot before the last slash belongs to a folder name, so /a.b/file has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "application/octet-stream";
    // The extension is lowercased, so Flash.HTM matches .htm; only the last extension counts.
    const std::string extension = lower(file.substr(dot));
    for (const auto& [known, type] : types)
        if (extension == known) return type;
    return "application/octet-stream";
}

}  // namespace desktop
