/*
 * Builds a list page from its entries. A fixed XHTML head and script come in six pieces, each
 * ended by CR LF, and the entries' items take the place of the placeholder in the head.
 */
#include "gamebox/list_page.h"

#include <string_view>

#include "common/html_escape.h"
#include "gamebox/texts.h"

namespace gamebox {
namespace {

constexpr std::string_view line_break = "\r\n";

// The document type of XHTML 1.0 Transitional with the public identifier the pages
// have always carried, and the html element of the XHTML namespace.
std::string page_start() {
    return "<!DOCTYPE html PUBLIC \"" + std::string(texts::page_public_id) +
           "\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\">" +
           std::string(texts::page_head);
}

void append_entry(std::string& out, const ListEntry& entry) {
    const std::string n = std::to_string(entry.line);
    out += texts::entry_start;
    out += n;
    out += texts::entry_after_number;
    if (entry.points) out += texts::points_mark;
    out += html_escape_name(entry.name);
    out += texts::entry_after_name;
    out += n;
    out += texts::entry_end;
}

}  // namespace

std::string list_page_text(const std::vector<ListEntry>& entries) {
    std::string items;
    for (const ListEntry& entry : entries)
        if (entry.points || !entry.name.empty()) append_entry(items, entry);
    if (items.empty()) items = texts::empty_list;

    const std::string start = page_start();
    std::string page;
    for (const std::string_view line : {std::string_view(start), texts::page_script_start, texts::page_script_reset,
                                        texts::page_script_onload, texts::page_script_over, texts::page_script_out}) {
        page += line;
        page += line_break;
    }
    // The items go in only after the page is assembled, so no text inside a name is ever searched
    // for the placeholder.
    const std::size_t at = page.find(texts::page_placeholder);
    page.replace(at, texts::page_placeholder.size(), items);
    return page;
}

}  // namespace gamebox
