#pragma once
// The texts of the game box's settings dialog, exactly as its users know them.
#include <string_view>

namespace gamebox::settings_texts {

inline constexpr std::string_view dialog_title = "软件设置";
inline constexpr std::string_view option_s_size = "自动保存软件界面大小";
inline constexpr std::string_view option_s_kai = "开机自动启动游戏软件";
inline constexpr std::string_view option_s_pao = "托盘显示系统操作气泡提示";
inline constexpr std::string_view option_quit = "关闭软件最小化到托盘，不退出软件";
inline constexpr std::string_view title_settings = "软件设置";
inline constexpr std::string_view title_about = "关于我们";
// Each "/n" in a tab's caption is a line break.
inline constexpr std::string_view tab_about = "/n关于我们";
inline constexpr std::string_view tab_settings = "/n软件设置";
inline constexpr std::string_view heading_start = "启动设置";
inline constexpr std::string_view heading_use = "操作设置";
inline constexpr std::string_view note_start = "提醒：开机启动可能会被部分杀毒软件提示";
inline constexpr std::string_view ok = "确定";
inline constexpr std::string_view cancel = "取消";
inline constexpr std::string_view apply = "应用(&A)";
// The name the program starts with the session under.
inline constexpr std::string_view autostart_name = "Tornavi";
// The about page's labels: the index of each in `L1`, and its text.
struct AboutLine {
    int index;
    std::string_view text;
};
inline constexpr AboutLine about_lines[] = {
    {4, "Tornavi"},
    {9, "Tornavi是一款在线小游戏软件。"},
    {11, "拥有几万款在线小游戏，操作简单，在线玩"},
    {12, "可下载，享受超HIGH游戏体验。"},
    {13, "我们的宗旨:玩家第一、内容为王。"},
    {8, "版本 3.0    发布日期 2011.3.6"},
};

}  // namespace gamebox::settings_texts
