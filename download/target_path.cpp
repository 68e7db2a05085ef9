/*
 * Splits and joins target paths at the last backslash or slash. last_element and folder_of share
 * one split point, so folder_of(p) + last_element(p) always gives back p.
 */
#include "download/target_path.h"

namespace target_path {
namespace {

constexpr std::string_view separators = "\\" "/";

bool ends_in_separator(std::string_view path) {
    return !path.empty() && separators.find(path.back()) != std::string_view::npos;
}

std::size_t element_start(std::string_view path) {
    const std::size_t last = path.find_last_of(separators);
    // For "a/b\c.zip" the last separator is the backslash, so the folder is "a/b\" and the name is
    // "c.zip".
    return last == std::string_view::npos ? 0 : last + 1;
}

}  // namespace

std::string last_element(std::string_view path) { return std::string(path.substr(element_start(path))); }

std::string folder_of(std::string_view path) { return std::string(path.substr(0, element_start(path))); }

std::string join(std::string_view folder, std::string_view name) {
    std::string out(folder);
    // An empty folder gets no separator, so join("", "x") is "x".
    if (!out.empty() && !ends_in_separator(out)) out += '/';
    out.append(name);
    return out;
}

}  // namespace target_path
