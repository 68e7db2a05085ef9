#pragma once
// The pure steps of "delete entry and downloads": which files QVOD downloaded for a
// network task, and where its settings say it keeps them.
#include <string>
#include <string_view>
#include <vector>

namespace videobox {

// The start of the names of the files downloaded for an unescaped media link: of the
// file name in the link's third "|" field, without extension, the first half (rounded
// half to even), or all of it when that half is shorter than three characters. Empty
// when the link has no "|".
std::string download_prefix(std::string_view link);

// The download folder named by the first line of the QVOD settings text that sets
// the save path; empty when there is none.
std::string qvod_save_folder(std::string_view settings_text);

// The names that start with prefix, in their order.
std::vector<std::string> matching_files(const std::vector<std::string>& names, std::string_view prefix);

// The question that lists the files about to be deleted from folder.
std::string cleanup_question(std::string_view folder, const std::vector<std::string>& names);

}  // namespace videobox
