/*
 * Builds the HTML text of a play list page. Each record becomes a table row whose full name sits
 * in the link title, with a shortened name shown. The rows replace the placeholder tag inside the
 * fixed page head. Then the script lines follow, each ending in CR LF.
 */
#include "videobox/list_page.h"

#include "common/html_escape.h"
#include "videobox/text_helpers.h"

namespace videobox {
namespace {

// Names are cut to this width by fit_width before they are shown.
constexpr int short_name_width = 18;
constexpr std::string_view line_break = "\r\n";

constexpr std::string_view page_head = R"html(<html><head><title></title><style type="text/css">*{margin:0;padding:0;border:0px;}body{overflow:auto;backgrond:#ffffff;}a:link,a:visited,a:active,a:hover{color:#020202;text-decoration:none;display:block}td{padding:3px 2px 3px 2px;font-size:12px; border-bottom:1PX solid #CCC;}td img{width:11px;height:11px;}</style></head><body oncontextmenu="return false" ondragstart="return false"><table id="v1" width="100%" cellpadding="0" cellspacing="0" border="0"><vod></table>)html";
// The page head must contain this tag, because the rows are spliced in at its place.
constexpr std::string_view rows_placeholder = R"html(<vod>)html";
// The hover script colours the row and swaps the spacer cell for the delete cell.
constexpr std::string_view page_tail_lines[] = {
    R"html(<div style="dispaly:none" id="vd"></div>)html",
    R"html(<script type="text/javascript">)html",
    R"html(var obj=document.getElementById("v1");)html",
    R"html(var ob1=document.getElementById("vd");)html",
    R"html(for(var i=0;i<obj.rows.length;i++){)html",
    R"html(obj.rows[i].onmouseover=function(){ob1.style.background=this.style.backgroundColor;this.style.background="#D6EEAF";this.cells[1].style.display = 'block';this.cells[2].style.display = 'none';})html",
    R"html(obj.rows[i].onmouseout=function(){this.style.background=ob1.style.background;this.cells[1].style.display = 'none';this.cells[2].style.display = 'block';})html",
    R"html(if(obj.rows[i].rowIndex%2==1){obj.rows[i].style.backgroundColor="#eeeeee";}else{obj.rows[i].style.backgroundColor="#ffffff";}})html",
    R"html(</script></body></html>)html",
};

constexpr std::string_view row_start = R"html(<tr><td align=left width=96%><a title=)html";
constexpr std::string_view row_after_title = R"html( href=open://)html";
constexpr std::string_view row_after_open = R"html(>·)html";
// The delete cell starts hidden; the hover script shows it in place of the last spacer cell.
constexpr std::string_view row_after_label = R"html(</a></td><td width=3% style='display:none'><a href=delk://)html";
constexpr std::string_view row_end = R"html(><img src="i.gif" alt="删除"></a></td><td>&nbsp;</td></tr>)html";
constexpr std::string_view empty_list_row = R"html(<tr><td colspan=2 align=center>暂无记录</td></tr>)html";

void append_row(std::string& out, const ListRow& row, const std::string& short_name) {
    const std::string n = std::to_string(row.line);
    out += row_start;
    out += html_escape_name(row.name);
    out += row_after_title;
    out += n;
    out += row_after_open;
    out += html_escape_name(short_name);
    out += row_after_label;
    out += n;
    out += row_end;
}

}  // namespace

std::string list_page_text(const std::vector<ListRow>& rows) {
    std::string row_text;
    for (const ListRow& row : rows) {
        const std::string short_name = fit_width(row.name, short_name_width);
        // A skipped row leaves a gap in the numbering, since each row keeps its own file line
        // rather than a count.
        if (!short_name.empty()) append_row(row_text, row, short_name);
    }
    // With no rows at all, the single centred empty-list row fills the table.
    if (row_text.empty()) row_text = empty_list_row;

    // The tag is in the head, so the offset is never npos and both substrings are valid.
    const std::size_t at = page_head.find(rows_placeholder);
    std::string page;
    page += page_head.substr(0, at);
    page += row_text;
    page += page_head.substr(at + rows_placeholder.size());
    for (const std::string_view line : page_tail_lines) {
        page += line;
        // Each script line ends in CR LF, matching the page's line break.
        page += line_break;
    }
    // The file write ends the page with one more line break.
    page += line_break;
    return page;
}

}  // namespace videobox
