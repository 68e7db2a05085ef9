#pragma once
// Real files of the program folder. Failures are results, never exceptions.
#include <optional>
#include <string>
#include <string_view>

namespace files {

bool exists(const std::string& path);
// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> read(const std::string& path);
// Writes the whole file through a temporary file in the same folder and a rename,
// so a reader never sees half a file. False when the file could not be written.
bool write_atomic(const std::string& path, std::string_view bytes);
// Joins a folder and a relative name with "/".
std::string join(std::string_view folder, std::string_view name);

}  // namespace files
