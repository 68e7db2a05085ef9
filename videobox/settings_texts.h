/*
 * Fixed texts of the settings dialog, written as raw string literals so that backslashes and
 * parentheses inside them stay as written.
 */
#pragma once
// The texts of the settings dialog, exactly as its users know them.
#include <string_view>

namespace videobox::settings_texts {

// The same text as the second tab, pages[1].
inline constexpr std::string_view dialog_title = R"txt(软件设置)txt";
// The tabs, which are also the page titles.
inline constexpr std::string_view pages[] = {R"txt(关于软件)txt", R"txt(软件设置)txt", R"txt(缓存设置)txt"};
// One entry per displayed line of the about page; a sentence runs on across entries where the page
// breaks it.
inline constexpr std::string_view about_lines[] = {
    R"txt(Pelmora-全能播放器)txt",
    R"txt(版本 6.0    发布日期 2011.3.9)txt",
    R"txt(Pelmora是一款以快播QVOD为核心的)txt",
    R"txt(播放软件。)txt",
    R"txt(软件以搜索引擎的方式整合了互联网上的)txt",
    R"txt(QVOD媒体资源。为用户提供方便快捷的浏)txt",
    R"txt(览体验。)txt",
};
inline constexpr std::string_view play_frame = R"txt(播放设置)txt";
inline constexpr std::string_view option_s_size = R"txt(保存软件界面大小)txt";
inline constexpr std::string_view option_s_h = R"txt(自动缓冲下一集)txt";
inline constexpr std::string_view option_s_bo = R"txt(自动播放下一集)txt";
inline constexpr std::string_view option_s_jd = R"txt(记录影片播放进度)txt";
inline constexpr std::string_view option_quit = R"txt(关闭软件最小化到托盘)txt";
// The txt delimiter lets the closing parenthesis inside this text, and the one in apply below,
// stand without ending the literal.
inline constexpr std::string_view option_qvodk = R"txt(关闭软件同时关闭快播(Qvod))txt";
inline constexpr std::string_view option_qvodqi = R"txt(启动软件不启动快播(Qvod))txt";
inline constexpr std::string_view option_s_pao = R"txt(托盘显示气泡提示)txt";
// Ends in a full-width colon.
inline constexpr std::string_view cache_caption = R"txt(设置影片接收下载路径：)txt";
inline constexpr std::string_view browse = R"txt(浏览)txt";
inline constexpr std::string_view ok = R"txt(确定)txt";
inline constexpr std::string_view cancel = R"txt(取消)txt";
// The & before A marks Alt+A as the button's access key, under the Windows convention.
inline constexpr std::string_view apply = R"txt(应用(&A))txt";
// Shown, and stored, when no usable download folder is known.
inline constexpr std::string_view default_cache_folder = R"txt(D:\Media\)txt";
inline constexpr std::string_view browse_title = R"txt(请选择影片下载存放的文件夹)txt";
inline constexpr std::string_view folder_changed = R"txt(接受路径修改成功，可能部分电脑需要重启才能生效！)txt";

}  // namespace videobox::settings_texts
