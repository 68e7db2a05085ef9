// The form `tip`: its menus as the program's users know them, and the help tips window.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/fonts/label_font.h"
#include "videobox/help_pages.h"
#include "videobox/tip_form.h"

namespace {

using videobox::TipForm;
using Items = std::vector<std::pair<std::string, std::string>>;

// One entry per page in Pi order, true where that page is visible.
std::vector<bool> shown_pages(const TipForm& tip) {
    std::vector<bool> shown;
    for (const auto& page : tip.Pi) shown.push_back(page->Visible);
    return shown;
}

TEST(TipMenus, EveryMenuHoldsItsItemsWithTheirCaptionsInOrder) {
    TipForm tip;
    struct Case {
        forms::MenuItem* menu;
        std::string name;
        Items items;
    };
    // Separator items, those with caption "-", are checked like the others, so their names must be
    // unique and findable too.
    const Case cases[] = {
        {&tip.myMenu, "myMenu", {{"ht", "后退"}, {"qj", "前进"}, {"sx", "刷新"}, {"sss", "-"}, {"fz", "复制"}, {"zt", "粘贴"}, {"zy", "主页"}}},
        {&tip.r_m, "r_m", {{"shezhi", "软件设置"}, {"about", "关于我们"}, {"guanf", "官方主页"}, {"aa12", "-"}, {"help", "帮助提示"}, {"shengji", "升级检测"}, {"aa122", "-"}, {"qsoft", "退出软件"}}},
        {&tip.guan, "guan", {{"kaiqi", "开启播放完自动关机"}, {"quxiao", "取消播放完自动关机"}}},
        {&tip.pifu, "pifu", {{"green", "绿意盎然"}, {"blue", "蓝色经典"}, {"hei", "黑色冷酷"}}},
        {&tip.webc, "webc", {{"c_f", "播放选定"}, {"c_shan", "删除任务"}, {"ttbn", "-"}, {"c_shan2", "删除下载"}}},
        {&tip.c_fie, "c_fie", {{"renwub", "删除任务列表"}, {"wenjianb", "管理下载文件"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.menu->name, c.name);
        Items items;
        for (const forms::MenuItem& item : c.menu->items) items.emplace_back(item.name, item.Caption);
        EXPECT_EQ(items, c.items) << c.name;
        // Every item name, separators included, must resolve through find_menu_item and not only
        // appear in the menu's list.
        for (const auto& [name, caption] : c.items) EXPECT_NE(tip.find_menu_item(name), nullptr) << name;
    }
}

TEST(HelpWindow, ShowsTheTipsOfEachPageAndItsOwnTexts) {
    TipForm tip;
    const std::vector<std::string> pages[] = {
        {"Pelmora可以播放本机影音文件了", "点击播放器下方的", "打开本地电脑上的文件就可以播放", "播放过的文件保存在[本地列表]中，方便下次观看"},
        {"影片播放时，可以用键盘方向键来调整影片进度和音量", "空格键暂停/播放", "方向键← 影片快退", "方向键→ 影片快进", "方向键↑增大音量", "方向键↓减小音量"},
        {"鼠标放到软件边框上,按住鼠标左键,可以拉伸调整界面大小", "你可以在软件设置中选择退出时是否保存软件界面大小", "下次打开软件时，界面大小就是你保存的大小"},
        {"右侧网络任务列表中是你观看过的网络影片列表", "软件列表中的影片保存了你上次观看的集数和进度条", "点击列表中的影片会直接从你上次退出时保存的进度播放"},
        {"Pelmora是以快播(Qvod)为核心的播放软件", "快播是边看边下的方式，影片缓存位置可以在软件设置中修改", "记得定时删除你下载过的影片。以免硬盘不足，影响观看。"},
    };
    // La is numbered across the pages in order (4, 6, 3, 3 and 3 lines, so labels 0 to 18). Labels
    // 19 to 21 are the window's own texts and label 22 holds the page number.
    std::size_t label = 0;
    for (const auto& page : pages)
        for (const std::string& text : page) EXPECT_EQ(tip.La[label++]->Caption.str(), text);
    EXPECT_EQ(tip.Caption, "帮助提示");
    EXPECT_EQ(tip.La[label++]->Caption.str(), "你知道吗");
    EXPECT_EQ(tip.La[label++]->Caption.str(), "第");
    EXPECT_EQ(tip.La[label++]->Caption.str(), "条");
    EXPECT_EQ(tip.cmdnext.Caption, "下一条(&N)");
    EXPECT_EQ(tip.cmdclose.Caption, "关闭(&C)");
    // The number sits between "第" and "条".
    EXPECT_GT(tip.La[22]->Left, tip.La[20]->Left + tip.La[20]->Width - 1);
    EXPECT_LT(tip.La[22]->Left + tip.La[22]->Width, tip.La[21]->Left + 1);
}

TEST(HelpWindow, EveryLineFitsItsLabelAndItsPage) {
    const fonts::LabelFont font;
    ASSERT_TRUE(font.loaded());
    TipForm tip;
    // Load runs before measuring, so the labels have the captions and sizes the window really
    // uses.
    tip.Load();
    std::size_t label = 0;
    for (int page = 0; page < TipForm::page_count; ++page)
        for (std::size_t line = 0; line < videobox::help::pages[page].size(); ++line) {
            const forms::Label& l = *tip.La[label++];
            const TextSize size = font.measure(l.Caption.str());
            // Each line must fit its label, and the label must fit inside its page.
            EXPECT_LE(size.width, l.Width) << l.Caption.str();
            EXPECT_LE(size.height, l.Height) << l.Caption.str();
            EXPECT_LE(l.Left + l.Width, tip.Pi[page]->Width) << l.Caption.str();
            EXPECT_LE(l.Top + l.Height, tip.Pi[page]->Height) << l.Caption.str();
        }
}

TEST(HelpWindow, PagesSitWhereTheWindowWasDesignedToHoldThemAfterEveryResize) {
    TipForm tip;
    auto expect_placed = [&tip] {
        for (const auto& page : tip.Pi) {
            // 120, 720, 5055 and 1095 twips at 15 twips to the pixel.
            EXPECT_EQ(std::vector<int>({page->Left, page->Top, page->Width, page->Height}),
                      std::vector<int>({8, 48, 337, 73}));
        }
    };
    tip.Show();
    expect_placed();
    // Zeroing every page's geometry before the resize proves set_size puts the pages back itself.
    // Only the width changes, so their place does not follow the window's width.
    for (auto& page : tip.Pi) page->Left = page->Top = page->Width = page->Height = 0;
    tip.set_size(tip.Width + 300, tip.Height);
    expect_placed();
}

TEST(HelpWindow, NextCyclesThroughThePagesAndCloseUnloads) {
    TipForm tip;
    tip.Show();
    EXPECT_EQ(shown_pages(tip), std::vector<bool>({true, false, false, false, false}));
    EXPECT_EQ(tip.La[22]->Caption.str(), "1");
    // After the last page, the fifth, Next wraps to the first. The number shown is always the page
    // index plus one.
    const std::pair<int, std::string> steps[] = {{1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {0, "1"}, {1, "2"}};
    for (const auto& [page, number] : steps) {
        tip.cmdnext.Click();
        std::vector<bool> expected(TipForm::page_count, false);
        expected[page] = true;
        EXPECT_EQ(tip.current_page, page);
        EXPECT_EQ(shown_pages(tip), expected);
        EXPECT_EQ(tip.La[22]->Caption.str(), number);
    }
    // Closing unloads the window, and showing it again starts over at the first page.
    tip.cmdclose.Click();
    EXPECT_FALSE(tip.loaded());
    EXPECT_FALSE(tip.Visible);
    tip.Show();
    EXPECT_EQ(tip.current_page, 0);
    EXPECT_EQ(shown_pages(tip), std::vector<bool>({true, false, false, false, false}));
    EXPECT_EQ(tip.La[22]->Caption.str(), "1");
}

}  // namespace
