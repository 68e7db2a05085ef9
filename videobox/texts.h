/*
 * Fixed texts the video box shows, kept byte for byte: full-width and ASCII punctuation, leading
 * marks and open parentheses at the end are all part of the text.
 */
#pragma once
// The texts the video box shows, exactly as its users know them.
#include <string_view>

namespace videobox::texts {

// A whole HTML page. Inline CSS clears margins and centres 12px black text on white, and the
// body's oncontextmenu and ondragstart handlers return false to block the context menu and
// dragging.
inline constexpr std::string_view web5_idle_page = "<html><head><style type=\"text/css\">*{margin:0;padding:0;}body{overflow:auto;background:#FFFFFF;color:#000000; text-align:center; font-size:12px;width:100%;}</style></head><body oncontextmenu=\"return false\" ondragstart=\"return false\"><br>没有正在播放的网络影片</body></html>";
inline constexpr std::string_view window_title = "Pelmora 6.0";
// Heading above the four error_line texts, whose numbers are part of each text.
inline constexpr std::string_view error_heading = "Error！出错了";
inline constexpr std::string_view error_line1 = "1.请检查你的网络连接";
inline constexpr std::string_view error_line2 = "2.软件网络出现了故障";
inline constexpr std::string_view error_line3 = "3.请点此尝试重新连接";
inline constexpr std::string_view error_line4 = "4.请尝试重新启动软件";
// The ∴ mark and the space after it are part of both qk_ texts.
inline constexpr std::string_view qk_tasks = "∴ 管理任务";
inline constexpr std::string_view qk_local = "∴ 清空列表";
inline constexpr std::string_view list_word = "列表";
inline constexpr std::string_view searching = "正在搜索资源，请稍后";
inline constexpr std::string_view lookup_error = "读取数据出错，请重试";
inline constexpr std::string_view lookup_error_balloon = "读取数据出错，请返回重试！";
inline constexpr std::string_view not_found_suffix = "不存在";
inline constexpr std::string_view state_finished = "播放完毕";
inline constexpr std::string_view state_ready = "准备就绪";
inline constexpr std::string_view state_stopped = "已停止";
inline constexpr std::string_view state_paused = "已暂停";
// state_playing, state_buffering and state_connecting end in an opening parenthesis with no
// closing one.
inline constexpr std::string_view state_playing = "播放中(";
inline constexpr std::string_view state_buffering = "正在缓冲 (";
inline constexpr std::string_view state_waiting = "等待中";
inline constexpr std::string_view state_ended = "播放结束";
inline constexpr std::string_view state_preparing = "准备读";
inline constexpr std::string_view state_reconnecting = "重连中";
inline constexpr std::string_view state_bt = "BT种子下载中";
inline constexpr std::string_view state_connecting = "正在连接 (";
inline constexpr std::string_view state_stopping = "正在停止";
inline constexpr std::string_view shutdown_balloon = "即将播放完毕，正准备自动关机！";
inline constexpr std::string_view next_balloon = "正在准备播放下一集！";
inline constexpr std::string_view prefetch_balloon = "开始缓冲下一集！";
inline constexpr std::string_view next_error_balloon = "读取下一集数据出错，稍后将重新读取！";
inline constexpr std::string_view next_coming = "正准备播放下一集，请稍后...";
inline constexpr std::string_view shutdown_armed = "已开启";
inline constexpr std::string_view tip_play = "播放";
inline constexpr std::string_view tip_pause = "暂停";
inline constexpr std::string_view tip_stop = "停止";
inline constexpr std::string_view tip_mute = "静音";
// tip_mute and tip_unmute form a pair, as do tip_maximize and tip_restore, tip_top and tip_untop,
// and tip_close_side and tip_show_side.
inline constexpr std::string_view tip_unmute = "取消静音";
inline constexpr std::string_view tip_sound_off = "关闭声音";
inline constexpr std::string_view tip_full = "全屏";
inline constexpr std::string_view tip_open = "打开文件";
// Ends in a full-width colon.
inline constexpr std::string_view volume_prefix = "音量：";
// Pairs of a description and its patterns, all separated by |; the patterns within a pair are
// separated by semicolons.
inline constexpr std::string_view open_filter = "影音文件|*.rm;*.rmvb;*.wmv;*.mp3;*wma;*mid;*wav;*mpg;*mp4|所有文件|*.*";
inline constexpr std::string_view open_title = "选择播放文件";
inline constexpr std::string_view tip_previous = "上一集";
inline constexpr std::string_view tip_shutdown = "计划关机";
inline constexpr std::string_view tip_shutdown_armed = "已开启自动关机";
inline constexpr std::string_view tip_next = "下一集";
inline constexpr std::string_view tip_close_side = "关闭侧栏";
inline constexpr std::string_view tip_show_side = "显示侧栏";
inline constexpr std::string_view tip_maximize = "最大化";
inline constexpr std::string_view tip_restore = "还原";
inline constexpr std::string_view tip_top = "置顶";
inline constexpr std::string_view tip_untop = "取消置顶";
inline constexpr std::string_view files_in_use_balloon = "部分文件可能正在使用中，未删除成功！请手动删除！";
inline constexpr std::string_view close_question = "关闭 Pelmora 最小化到托盘吗？";
// message_title ends in a full-width colon and balloon_title_suffix in an ASCII one.
inline constexpr std::string_view message_title = "提示：";
inline constexpr std::string_view balloon_title_suffix = "提示:";

}  // namespace videobox::texts
