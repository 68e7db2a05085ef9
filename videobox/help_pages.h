#pragma once
// The help tips window: its texts, and the lines of its five pages with the place of
// each line's label inside its page (pixels).
#include <span>
#include <string_view>

namespace videobox::help {

inline constexpr std::string_view title = "帮助提示";
inline constexpr std::string_view heading = "你知道吗";
inline constexpr std::string_view number_before = "第";
inline constexpr std::string_view number_after = "条";
inline constexpr std::string_view next_caption = "下一条(&N)";
inline constexpr std::string_view close_caption = "关闭(&C)";

struct PageLine {
    int left, top, width;
    std::string_view text;
};

inline constexpr PageLine page0_lines[] = {
    {0, 0, 337, "Pelmora可以播放本机影音文件了"},
    {0, 24, 96, "点击播放器下方的"},
    {125, 24, 212, "打开本地电脑上的文件就可以播放"},
    {0, 48, 337, "播放过的文件保存在[本地列表]中，方便下次观看"},
};
inline constexpr PageLine page1_lines[] = {
    {0, 0, 337, "影片播放时，可以用键盘方向键来调整影片进度和音量"},
    {0, 19, 337, "空格键暂停/播放"},
    {0, 38, 160, "方向键← 影片快退"},
    {170, 38, 160, "方向键→ 影片快进"},
    {0, 57, 160, "方向键↑增大音量"},
    {170, 57, 160, "方向键↓减小音量"},
};
inline constexpr PageLine page2_lines[] = {
    {0, 0, 337, "鼠标放到软件边框上,按住鼠标左键,可以拉伸调整界面大小"},
    {0, 24, 337, "你可以在软件设置中选择退出时是否保存软件界面大小"},
    {0, 48, 337, "下次打开软件时，界面大小就是你保存的大小"},
};
inline constexpr PageLine page3_lines[] = {
    {0, 0, 337, "右侧网络任务列表中是你观看过的网络影片列表"},
    {0, 24, 337, "软件列表中的影片保存了你上次观看的集数和进度条"},
    {0, 48, 337, "点击列表中的影片会直接从你上次退出时保存的进度播放"},
};
inline constexpr PageLine page4_lines[] = {
    {0, 0, 337, "Pelmora是以快播(Qvod)为核心的播放软件"},
    {0, 24, 337, "快播是边看边下的方式，影片缓存位置可以在软件设置中修改"},
    {0, 48, 337, "记得定时删除你下载过的影片。以免硬盘不足，影响观看。"},
};

// The pages' lines in page order are the labels La(0) and up. On page 0 the picture of
// the open-file button sits between the second and the third line.
inline constexpr std::span<const PageLine> pages[] = {page0_lines, page1_lines, page2_lines, page3_lines, page4_lines};

}  // namespace videobox::help
