#pragma once
// Private-profile (INI) files, read and written the way the Windows functions
// GetPrivateProfileString and WritePrivateProfileString do it. Names and values
// are UTF-8 here and in the ANSI code page in the file.
#include <cstddef>
#include <string>
#include <string_view>

namespace profile {

// Looks up key in section of the file at path. Places the value, or the default when
// the file, the section or the key is missing, into out, cut to buffer_size - 1
// characters, and returns the number of characters placed.
std::size_t read_string(std::string_view section, std::string_view key, std::string_view default_value,
                        std::string& out, std::size_t buffer_size, const std::string& path);

// Sets key in section to value, creating the file, the section and the key as needed
// and keeping every other line of the file as it was. False when the file could not
// be written.
bool write_string(std::string_view section, std::string_view key, std::string_view value,
                  const std::string& path);

}  // namespace profile
