#pragma once
// Real files of the program folder. Failures are results, never exceptions.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

bool exists(const std::string& path);
// The whole file as bytes, or nothing when it cannot be read.
std::optional<std::string> read(const std::string& path);
// Writes the whole file through a temporary file in the same folder and a rename,
// so a reader never sees half a file. False when the file could not be written.
bool write_atomic(const std::string& path, std::string_view bytes);
bool folder_exists(const std::string& path);
// Makes one folder, its parent being there; true when the folder is there afterwards.
bool make_folder(const std::string& path);
// Names of the ordinary files in a folder, sorted; none when it cannot be listed.
std::vector<std::string> file_names(const std::string& folder);
// Deletes a file; false when it is still there.
bool remove(const std::string& path);
// Joins a folder and a relative name with "/".
std::string join(std::string_view folder, std::string_view name);

}  // namespace files
