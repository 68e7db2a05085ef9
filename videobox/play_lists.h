#pragma once
// The two play lists of the video box: the network task list "date.dat" (films
// played from the site, page "c.htm") and the local list "date_f.dat" (local files,
// page "f.htm"), in the program folder. Each operation reads and writes the file at
// once; failures are ignored and leave the file as it was.
#include <optional>
#include <string>
#include <vector>

namespace videobox {

enum class ListKind { network, local };

// File and page names of a list, without folder.
const char* list_file_name(ListKind kind);  // "date.dat" or "date_f.dat"
const char* list_page_name(ListKind kind);  // "c.htm" or "f.htm"

class PlayLists {
public:
    explicit PlayLists(std::string program_dir) : dir_(std::move(program_dir)) {}

    // Writes the list's page from its file and returns the page's full path.
    std::string render_list(ListKind kind) const;
    // These change the file only; the caller renders the page afterwards where it must.
    void add_network_task(int id, const std::string& name, const std::string& episode, const std::string& link,
                          int source_no, int episode_no, int position) const;
    void save_task_position(int id, int position) const;
    void add_local_item(const std::string& name, const std::string& path, int position) const;
    void save_local_position(const std::string& path, int position) const;
    void delete_list_line(ListKind kind, int n) const;
    // Physical line n (1-based) of the list file split at "|", or nothing when there is no such line.
    std::optional<std::vector<std::string>> line_fields(ListKind kind, int n) const;
    // Overwrites the list file with one empty line.
    void clear_list(ListKind kind) const;

    std::string path_of(const char* name) const;

private:
    std::string dir_;
};

}  // namespace videobox
