#pragma once
// The game box's three lists in the data folder: recently played games "date_n.dat",
// favourites "date_c.dat" and downloaded games "date_d.dat", each with its page. A
// record is a line "name|id|url|flag", newest first; lines without "|" are no record
// but still count when lines are numbered. Every operation reads and writes the file at
// once; a file that cannot be read is left alone.
#include <string>

namespace gamebox {

enum class GameList { recent, favourite, downloaded };

inline constexpr GameList all_lists[] = {GameList::recent, GameList::favourite, GameList::downloaded};

// File and page names of a list, without folder.
const char* list_file_name(GameList list);
const char* list_page_name(GameList list);

class GameLists {
public:
    explicit GameLists(const std::string& program_dir);

    std::string file_path(GameList list) const;
    std::string page_path(GameList list) const;

    // Writes the list's page from its file; false, writing nothing, when the file
    // cannot be read.
    bool render(GameList list) const;

private:
    std::string folder_;
};

}  // namespace gamebox
