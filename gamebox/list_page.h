#pragma once
// The page that shows a game list in the list pane: entries floating in three columns,
// each a link "open://N" on the name and a delete button "delk://N" that shows while
// the pointer is over the entry, N being the record's line in the list file.
#include <string>
#include <vector>

namespace gamebox {

struct ListEntry {
    int line;          // physical, 1-based line of the record in its file
    std::string name;  // the name to show, unescaped
    bool points;       // a points game, shown with its mark
};

// The whole page as UTF-8 text, each of its lines ended by CR LF. With no entry the
// page says the list is empty.
std::string list_page_text(const std::vector<ListEntry>& entries);

}  // namespace gamebox
