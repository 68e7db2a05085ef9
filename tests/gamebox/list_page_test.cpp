// The page of a game list: exactly the page the lists have always had, with names
// escaped where they could break out of the markup and kept byte for byte otherwise.
#include "gamebox/list_page.h"

#include <gtest/gtest.h>

namespace {

using gamebox::list_page_text;

// The items of the page: what stands between "<ul>" and "</ul>".
std::string items(const std::vector<gamebox::ListEntry>& entries) {
    // The offset of 4 skips the text "<ul>" itself.
    const std::string page = list_page_text(entries);
    const std::size_t from = page.find("<ul>") + 4;
    return page.substr(from, page.find("</ul>") - from);
}

TEST(GameListPage, IsTheExactPageWithItsLinesEndedByCrLf) {
    EXPECT_EQ(list_page_text({{3, "Snake", false}}),
              "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 3.0 Transitional//EN\" "
              "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\"><html xmlns=\"http://www.w3.org/1999/xhtml\">"
              "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\" /><title></title><style>"
              "*{padding:0;margin:0;}img{border:0;}body,html{border:0px;background-color:#F5F5F5;font-size:12px;"
              "color:#000000;overflow-x:hidden;overflow-y:auto;}a:link,a:visited,a:active{color:#000000;"
              "text-decoration:none;}a:hover{color:red}.f{floa:left;width:100%}.f li{float:left;list-style:none;"
              "width:33%;height:25px;line-height:25px;text-align:left;border-bottom:1px solid #CBD5E5;border-top:1px "
              "solid #ffffff; cursor:default}.f li a,.f li em{margin-left:10px;}.f li em{font-style:normal;"
              "background:url(i.gif) no-repeat;width:30px;}.f li img{}.f li.t2 em{display:none;}.f li.t1 em{}"
              "</style></head><body><div class=\"f\" id=\"tab\"><ul>"
              "<li><a href=open://3>·Snake</a><em><a href=delk://3> </a></em></li></ul></div>\r\n"
              "<script language='javascript'>var Ptr=document.getElementById('tab').getElementsByTagName('li');\r\n"
              "function $() {for (i=0;i<Ptr.length;i++){Ptr[i].className = 't2';}}\r\n"
              "window.onload=$;\r\n"
              "for(var i=0;i<Ptr.length;i++){Ptr[i].onmouseover=function(){this.className = \"t1\";};\r\n"
              "Ptr[i].onmouseout=function(){this.className=\"t2\";};}</script></body></html>\r\n");
}

// A list with no entries, or with only an unmarked entry that has an empty name, shows the
// no-records block. A marked entry gets the red [积分] tag even when its name is empty. "/", "(" and
// "%" pass through unchanged, while "<", ">", the space and "=" become entities.
TEST(GameListPage, ShowsEntriesMarksPointsGamesAndSaysWhenThereAreNone) {
    struct Case {
        std::vector<gamebox::ListEntry> entries;
        std::string items;
    };
    const Case cases[] = {
        {{}, R"(<div style="float:left;width:100%;text-align:center;padding-top:30px;">暂无记录</div>)"},
        {{{1, "", false}}, R"(<div style="float:left;width:100%;text-align:center;padding-top:30px;">暂无记录</div>)"},
        {{{2, "超级玛丽", true}, {5, "a/b(1)%41", false}},
         "<li><a href=open://2>·<font color=red>[积分]</font> 超级玛丽</a><em><a href=delk://2> </a></em></li>"
         "<li><a href=open://5>·a/b(1)%41</a><em><a href=delk://5> </a></em></li>"},
        {{{4, "", true}}, "<li><a href=open://4>·<font color=red>[积分]</font> </a><em><a href=delk://4> </a></em></li>"},
        {{{1, "<b>x</b> onmouseover=go()", false}},
         "<li><a href=open://1>·&lt;b&gt;x&lt;/b&gt;&#32;onmouseover&#61;go()</a><em><a href=delk://1> </a></em></li>"},
    };
    for (const Case& c : cases) EXPECT_EQ(items(c.entries), c.items);
}

}  // namespace
