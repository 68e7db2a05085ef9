#pragma once
// The libcurl reader gathers a download's bytes in a file without a name in the
// target's folder, seen only among the files the process holds open. Where the file
// system makes no such files, the file is a hidden one beside the target, named after
// it with a dot before and six random characters after; completion gives the file such
// a name too, for a moment, before renaming it onto the target.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

inline bool is_hidden_file_of(const std::string& entry, const std::string& target_name) {
    const std::string prefix = "." + target_name + ".";
    return entry.size() == prefix.size() + 6 && entry.rfind(prefix, 0) == 0;
}

struct OpenFile {
    std::string link;  // through which the file's bytes can be read
    nlink_t names;     // 0 for a file without a name
};

// The files this process holds open that are, or were made, in folder.
inline std::vector<OpenFile> files_open_in(const std::string& folder) {
    const std::string inside = std::filesystem::canonical(folder).string() + "/";
    std::vector<OpenFile> files;
    std::error_code gone;  // a descriptor another thread closed meanwhile
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", gone)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), gone).string();
        struct stat status {};
        if (gone || target.rfind(inside, 0) != 0 || ::stat(entry.path().c_str(), &status) != 0) continue;
        files.push_back({entry.path().string(), status.st_nlink});
    }
    return files;
}
