#include "videobox/list_page.h"

#include "common/html_escape.h"

#include <gtest/gtest.h>

namespace {

using videobox::list_page_text;
using videobox::ListRow;

// The page around its rows, exactly as every list page has it.
const std::string page_head = R"html(<html><head><title></title><style type="text/css">*{margin:0;padding:0;border:0px;}body{overflow:auto;backgrond:#ffffff;}a:link,a:visited,a:active,a:hover{color:#020202;text-decoration:none;display:block}td{padding:3px 2px 3px 2px;font-size:12px; border-bottom:1PX solid #CCC;}td img{width:11px;height:11px;}</style></head><body oncontextmenu="return false" ondragstart="return false"><table id="v1" width="100%" cellpadding="0" cellspacing="0" border="0">)html";
// Line breaks are spliced in as separate "\r\n" literals so the expected bytes hold CRLF whatever
// line ends this source file has; the tail ends with two of them.
const std::string page_tail = R"html(</table><div style="dispaly:none" id="vd"></div>)html"
        "\r\n"
        R"html(<script type="text/javascript">)html"
        "\r\n"
        R"html(var obj=document.getElementById("v1");)html"
        "\r\n"
        R"html(var ob1=document.getElementById("vd");)html"
        "\r\n"
        R"html(for(var i=0;i<obj.rows.length;i++){)html"
        "\r\n"
        R"html(obj.rows[i].onmouseover=function(){ob1.style.background=this.style.backgroundColor;this.style.background="#D6EEAF";this.cells[1].style.display = 'block';this.cells[2].style.display = 'none';})html"
        "\r\n"
        R"html(obj.rows[i].onmouseout=function(){this.style.background=ob1.style.background;this.cells[1].style.display = 'none';this.cells[2].style.display = 'block';})html"
        "\r\n"
        R"html(if(obj.rows[i].rowIndex%2==1){obj.rows[i].style.backgroundColor="#eeeeee";}else{obj.rows[i].style.backgroundColor="#ffffff";}})html"
        "\r\n"
        R"html(</script></body></html>)html"
        "\r\n"
        "\r\n";

TEST(ListPage, IsTheExactPageForAFewRowsAndForNone) {
    const std::vector<ListRow> rows{{1, "abc"}, {3, "中文名字"}};
    EXPECT_EQ(list_page_text(rows), page_head + R"html(<tr><td align=left width=96%><a title=abc href=open://1>·abc</a></td><td width=3% style='display:none'><a href=delk://1><img src="i.gif" alt="删除"></a></td><td>&nbsp;</td></tr><tr><td align=left width=96%><a title=中文名字 href=open://3>·中文名字</a></td><td width=3% style='display:none'><a href=delk://3><img src="i.gif" alt="删除"></a></td><td>&nbsp;</td></tr>)html" + page_tail);
    // With no rows the table holds only the colspan=2 message row.
    EXPECT_EQ(list_page_text({}), page_head + R"html(<tr><td colspan=2 align=center>暂无记录</td></tr>)html" + page_tail);
}

// What follows "title=" in the only row, up to the delete cell: "F href=open://N>·S".
std::string name_cell(const std::string& name) {
    const std::string page = list_page_text({{7, name}});
    const std::string start = R"html(<tr><td align=left width=96%><a title=)html";
    const std::size_t from = page.find(start) + start.size();
    const std::string end = R"html(</a></td><td width=3% style='display:none'><a href=delk://)html";
    // The search for the delete cell starts after the title, so its length covers only this row's
    // name cell.
    return page.substr(from, page.find(end, from) - from);
}

TEST(ListPage, EscapesMarkupAndAttributeBreakersInNames) {
    // The title attribute is unquoted, so spaces, "=", tabs, line ends and backquotes must become
    // numeric references as well as the usual markup characters.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt; href=open://7>·&lt;b&gt;bold&lt;/b&gt;"},
        {"a\"b'c", "a&quot;b&#39;c href=open://7>·a&quot;b&#39;c"},
        {"x onclick=go()", "x&#32;onclick&#61;go() href=open://7>·x&#32;onclick&#61;go()"},
        {"Tom & Jerry", "Tom&#32;&amp;&#32;Jerry href=open://7>·Tom&#32;&amp;&#32;Jerry"},
        {"a\tb\nc\rd\fe`f", "a&#9;b&#10;c&#13;d&#12;e&#96;f href=open://7>·a&#9;b&#10;c&#13;d&#12;e&#96;f"},
        // the short name is cut before escaping, so no reference is cut in half
        {std::string(20, '<'), [] {
             // The title keeps all twenty escaped characters while the shown text keeps eighteen.
             std::string f, s;
             for (int i = 0; i < 20; ++i) f += "&lt;";
             for (int i = 0; i < 18; ++i) s += "&lt;";
             // In the next case the shown part ends after 第一, which is also eighteen if each
             // Chinese character counts as two.
             return f + " href=open://7>·" + s;
         }()},
        {"中文<名字>电影第一集第二部分", "中文&lt;名字&gt;电影第一集第二部分 href=open://7>·中文&lt;名字&gt;电影第一"},
    };
    // On failure the raw name is printed, so the failing case can be identified.
    for (const auto& [name, expected] : cases) EXPECT_EQ(name_cell(name), expected) << name;
}

TEST(ListPage, LeavesOtherCharactersAsTheyAre) {
    const std::string name = "a/b.c-d_e(1)[2]{3}%41;:,!?·《》";
    // None of these needs escaping, and "%41" is left as it is rather than decoded.
    EXPECT_EQ(html_escape_name(name), name);
}

TEST(ListPage, LeavesOutRowsWithoutAShortName) {
    // Two rows without a short name render exactly like no rows, so the message row appears.
    EXPECT_EQ(list_page_text({{1, ""}, {2, ""}}), list_page_text({}));
    // Dropping a row leaves the others with their own numbers.
    EXPECT_EQ(list_page_text({{1, ""}, {2, "b"}}), list_page_text({{2, "b"}}));
}

}  // namespace
