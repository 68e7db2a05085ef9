#pragma once
// Which file of the served folder a request path names, and the type it is served as.
#include <optional>
#include <string>

namespace desktop {

// The file under folder that the escaped request path (after the secret prefix) names, or
// nothing when it leaves the folder, names a folder, or the file does not exist.
std::optional<std::string> served_file(const std::string& folder, const std::string& escaped_path);
// The content type of a file by its extension; pages have no charset, so a page that
// declares none is read in the program's code page.
const char* content_type_of(const std::string& file);

}  // namespace desktop
