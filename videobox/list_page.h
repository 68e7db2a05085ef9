#pragma once
// The HTML page that shows a play list in its pane: one row per record, each with an
// "open://" link on the name and a "delk://" link on the delete icon, both carrying
// the record's physical line number in the list file.
#include <string>
#include <string_view>
#include <vector>

namespace videobox {

struct ListRow {
    int line;          // physical, 1-based line number of the record in its file
    std::string name;  // full name to show, already unescaped
};

// The whole page file as UTF-8 text with CR LF line breaks, final line break included.
// A row whose short name comes out empty is left out; with no row left the page shows
// the empty-list row.
std::string list_page_text(const std::vector<ListRow>& rows);

}  // namespace videobox
