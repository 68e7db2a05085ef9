#pragma once
// The game box's three lists in the data folder: recently played games "date_n.dat",
// favourites "date_c.dat" and downloaded games "date_d.dat", each with its page. A
// record is a line "name|id|url|flag", newest first; lines without "|" are no record
// but still count when lines are numbered. Every operation reads and writes the file at
// once; a file that cannot be read is left alone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gamebox {

enum class GameList { recent, favourite, downloaded };

inline constexpr GameList all_lists[] = {GameList::recent, GameList::favourite, GameList::downloaded};

// File and page names of a list, without folder.
std::string_view list_file_name(GameList list);
std::string_view list_page_name(GameList list);
// How many of the older records an add reads: the list holds one more after it.
std::size_t record_limit(GameList list);

struct GameRecord {
    std::string name;  // as the link gives it, escapes and all
    std::string id;    // a whole number as text
    std::string url;
    int flag = 1;      // 0 for a points game
};

class GameLists {
public:
    explicit GameLists(const std::string& program_dir);

    std::string file_path(GameList list) const;
    std::string page_path(GameList list) const;

    // Writes the list's page from its file; false, writing nothing, when the file
    // cannot be read.
    bool render(GameList list) const;
    // Puts the record first and keeps the older records that were read, but for those
    // of the same id. False when the file cannot be read or written.
    bool add(GameList list, const GameRecord& record) const;
    // Removes line n (1-based); a list ending in an empty line loses it. False when the
    // file cannot be read or written.
    bool remove(GameList list, int n) const;
    // Line n (1-based) split at "|" and decoded: no field for an empty line or a line
    // past the end; nothing when the file cannot be read.
    std::optional<std::vector<std::string>> line_fields(GameList list, int n) const;
    // Leaves a list's file with one empty line; false when there is no file to clear.
    bool clear(GameList list) const;

private:
    std::string folder_;
};

}  // namespace gamebox
