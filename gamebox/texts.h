/*
 * Holds, as constants, the texts the game box shows or writes: captions, tooltips, menu entries,
 * messages, link schemes, site paths, file names and the pieces of the list pages. Several are
 * matched by code as well as shown, so changing them changes behaviour. button_cells compares
 * tooltips to choose a button's look, game_link uses the schemes and separator to take links apart
 * and build them, and list_page_text joins the page pieces in order.
 */
#pragma once
// The texts the game box shows and writes, exactly as its users know them.
#include <string_view>

namespace gamebox::texts {

// main passes it to play_main and, as a std::string, to the desktop runner.
inline constexpr std::string_view product_name = "Tornavi";
inline constexpr std::string_view message_title = "提示：";
inline constexpr std::string_view balloon_title_suffix = "提示:";
// The error panel before the site has failed.
inline constexpr std::string_view loading = "数据加载中，请稍后．．．";
inline constexpr std::string_view boss_key_label = "老板键 Ctrl+S";
// In its place when another program holds the key.
inline constexpr std::string_view boss_key_taken = "老板键ctrlt+s与其他软件冲突,未启用!";
inline constexpr std::string_view error_heading = "Error！出错了";
inline constexpr std::string_view error_line1 = "1.请检查你的网络连接";
inline constexpr std::string_view error_line2 = "2.软件网络出现了故障";
inline constexpr std::string_view error_line3 = "3.请点此尝试重新连接";
inline constexpr std::string_view error_line4 = "4.请尝试重新启动软件";
// The site's main frame, whose right clicks get the page menu.
inline constexpr std::string_view site_frame = "kelumain";
// game_link_of writes this scheme for every flag but "0".
inline constexpr std::string_view game_scheme = "keluflash://";
// game_link_of writes this scheme for flag "0", a points game.
inline constexpr std::string_view points_scheme = "kelujf://";
// Links of the game pane that go to the site pane.
inline constexpr std::string_view private_prefix = "kelu";
// The same text ends entry_start, so each list page entry links here followed by its line number.
inline constexpr std::string_view open_scheme = "open://";
// The same text ends entry_after_name, so each entry's delete button links here followed by its
// line number.
inline constexpr std::string_view delete_scheme = "delk://";
// Splits links in game_link_parts and joins them in game_link_of; a url or name that holds it
// yields more parts.
inline constexpr std::string_view link_separator = "$$$";
// toolbar_cell shows c_z(0)'s first pair of looks only when its tooltip equals this exactly; any
// other text, such as tip_continue, moves the look 90 right.
inline constexpr std::string_view tip_stop = "停止";
inline constexpr std::string_view tip_continue = "继续";
// The same rule holds for c_z(2), on the strip's second row.
inline constexpr std::string_view tip_mute = "静音";
inline constexpr std::string_view tip_unmute = "取消";
inline constexpr std::string_view tip_show_side = "显示";
// Looked for anywhere in c_z(7)'s tooltip, so a longer tooltip that contains it still picks row 0.
inline constexpr std::string_view tip_hide_side = "隐藏";
inline constexpr std::string_view game_title_prefix = "当前：在线小游戏 >> ";
inline constexpr std::string_view game_title_suffix = "：";
inline constexpr std::string_view missing_download = "当前下载的游戏文件不存在，可能已经被你删除。";
inline constexpr std::string_view word_recent = "最近";
inline constexpr std::string_view word_favourite = "收藏";
inline constexpr std::string_view word_played = "玩过";
inline constexpr std::string_view caption_recent = "当前列表 >> 最近玩过的游戏：";
inline constexpr std::string_view caption_favourite = "当前列表 >> 我收藏的游戏：";
inline constexpr std::string_view caption_downloaded = "当前列表 >> 已下载的游戏：";
inline constexpr std::string_view clear_recent = "清空全部玩过的游戏";
inline constexpr std::string_view clear_favourite = "清空全部收藏的游戏";
inline constexpr std::string_view clear_downloaded = "清空全部下载的游戏";
// Stands for a line break in the list tabs' texts.
inline constexpr std::string_view tab_line_break = "/n";
// Every tab text starts with tab_line_break, so with_line_breaks puts a line break before its
// words.
inline constexpr std::string_view tab_recent = "/n最近玩过游戏";
inline constexpr std::string_view tab_favourite = "/n我收藏的游戏";
inline constexpr std::string_view tab_downloaded = "/n已下载的游戏";
inline constexpr std::string_view question_clear_favourite = "确定要删除全部[收藏的游戏]列表吗？";
inline constexpr std::string_view question_clear_recent = "确定要删除全部[最近玩过的游戏]列表吗？";
inline constexpr std::string_view question_clear_downloaded = "确定要删除全部[下载]记录吗？此操作将同时删除所有下载的游戏文件！";
inline constexpr std::string_view no_game = "当前没有游戏";
inline constexpr std::string_view added_to_favourites = "已添加到收藏!";
inline constexpr std::string_view game_paused = "当前游戏已经暂停";
inline constexpr std::string_view screenshot_failed = "游戏错误，无法完成截图！";
inline constexpr std::string_view screenshot_done = "截图完成。路径:";
inline constexpr std::string_view tip_close = "关闭";
inline constexpr std::string_view tip_maximize = "最大化";
inline constexpr std::string_view tip_minimize = "最小化";
inline constexpr std::string_view tip_menu = "菜单";
// caption_cell compares npc(4)'s tooltip with this exactly; tip_untop or any other text picks the
// block at x 42.
inline constexpr std::string_view tip_top = "置顶";
inline constexpr std::string_view tip_untop = "取消置顶";
inline constexpr std::string_view tip_skin = "换肤";
inline constexpr std::string_view tip_restore = "还原";
inline constexpr std::string_view close_question = "关闭 Tornavi 最小化到托盘吗？";
inline constexpr std::string_view menu_form_caption = "菜单";
inline constexpr std::string_view menu_settings = "软件设置";
inline constexpr std::string_view menu_about = "关于我们";
inline constexpr std::string_view menu_site = "官方网站";
inline constexpr std::string_view menu_separator = "-";
inline constexpr std::string_view menu_upgrade = "升级检测";
inline constexpr std::string_view menu_quit = "退出软件";
inline constexpr std::string_view menu_back = "后退";
inline constexpr std::string_view menu_forward = "前进";
inline constexpr std::string_view menu_copy = "复制";
inline constexpr std::string_view menu_paste = "粘贴";
inline constexpr std::string_view menu_play = "开始游戏";
inline constexpr std::string_view menu_delete = "删除游戏";
inline constexpr std::string_view blank_page = "about:blank";
// Site sections of the last two tabs.
inline constexpr std::string_view section_games = "yy/";
inline constexpr std::string_view section_music = "music/";
inline constexpr std::string_view banner_page = "js/ads/topad.html";
// The statistics request, followed by the user identity.
inline constexpr std::string_view statistics_page = "tj/tj.asp?id=";
// The page that plays a game, on the site and in the data folder, followed by what to play.
inline constexpr std::string_view player_page = "flash.htm?";
inline constexpr std::string_view app_page = "app/app.asp?id=";
inline constexpr std::string_view game_info_page = "app/flash_info.asp?id=";
// What marks a game's address as one on the web.
inline constexpr std::string_view online_address = "http://";
inline constexpr std::string_view installer_page = "update/setup.exe";
// Below the program folder: the lists, their pages and the local game page.
inline constexpr std::string_view data_folder = "app";
// Below the program folder: the downloaded games.
inline constexpr std::string_view games_folder = "flash";
// Ends every game file name that game_file builds, and is matched in any letter case when
// delete_all_games picks files.
inline constexpr std::string_view game_extension = ".swf";
inline constexpr std::string_view screenshot_extension = ".bmp";
// list_file_name maps each GameList to one of these, joined below data_folder.
inline constexpr std::string_view recent_file = "date_n.dat";
inline constexpr std::string_view favourite_file = "date_c.dat";
inline constexpr std::string_view downloaded_file = "date_d.dat";
// list_page_name does the same for the pages that render writes.
inline constexpr std::string_view recent_page = "n.htm";
inline constexpr std::string_view favourite_page = "c.htm";
inline constexpr std::string_view downloaded_page = "d.htm";
// What every entry link of a list page holds.
inline constexpr std::string_view entry_link_mark = "//";

// The list pages: the pieces of the page, in the order they are written, and of an entry.
inline constexpr std::string_view page_public_id = "-//W3C//DTD XHTML 3.0 Transitional//EN";
// page_start puts this after the document type. The ul holds page_placeholder, and
// page_script_start looks up the div by its id tab, so both must stay.
inline constexpr std::string_view page_head = R"txt(<head><meta http-equiv="Content-Type" content="text/html; charset=gb2312" /><title></title><style>*{padding:0;margin:0;}img{border:0;}body,html{border:0px;background-color:#F5F5F5;font-size:12px;color:#000000;overflow-x:hidden;overflow-y:auto;}a:link,a:visited,a:active{color:#000000;text-decoration:none;}a:hover{color:red}.f{floa:left;width:100%}.f li{float:left;list-style:none;width:33%;height:25px;line-height:25px;text-align:left;border-bottom:1px solid #CBD5E5;border-top:1px solid #ffffff; cursor:default}.f li a,.f li em{margin-left:10px;}.f li em{font-style:normal;background:url(i.gif) no-repeat;width:30px;}.f li img{}.f li.t2 em{display:none;}.f li.t1 em{}</style></head><body><div class="f" id="tab"><ul><vod></ul></div>)txt";
// Ptr collects every li of the tab div, which are the entries written by list_page_text.
inline constexpr std::string_view page_script_start = "<script language='javascript'>var Ptr=document.getElementById('tab').getElementsByTagName('li');";
// Class t2 hides an entry's em, its delete button, by the head's style; $ gives every entry that
// class.
inline constexpr std::string_view page_script_reset = "function $() {for (i=0;i<Ptr.length;i++){Ptr[i].className = 't2';}}";
// Runs $ once the page has loaded, so every delete button starts hidden.
inline constexpr std::string_view page_script_onload = "window.onload=$;";
// Opens a loop body that page_script_out closes, so the two pieces only work together; while the
// pointer is over an entry, class t1 lets its delete button show.
inline constexpr std::string_view page_script_over = R"txt(for(var i=0;i<Ptr.length;i++){Ptr[i].onmouseover=function(){this.className = "t1";};)txt";
// Ends the loop, the script and the document.
inline constexpr std::string_view page_script_out = R"txt(Ptr[i].onmouseout=function(){this.className="t2";};}</script></body></html>)txt";
// Occurs once in page_head; list_page_text replaces its first occurrence with the entries or with
// empty_list.
inline constexpr std::string_view page_placeholder = "<vod>";
inline constexpr std::string_view entry_start = "<li><a href=open://";
inline constexpr std::string_view entry_after_number = ">·";
inline constexpr std::string_view entry_after_name = "</a><em><a href=delk://";
inline constexpr std::string_view entry_end = "> </a></em></li>";
// Written before the name of an entry whose points flag is set.
inline constexpr std::string_view points_mark = "<font color=red>[积分]</font> ";
// Takes the place of the entries when none is written.
inline constexpr std::string_view empty_list = R"txt(<div style="float:left;width:100%;text-align:center;padding-top:30px;">暂无记录</div>)txt";


// The game download: the status beside the toolbar, the error texts by code, and the stop label.
inline constexpr std::string_view download_points_refused = "当前游戏为积分游戏，不能下载！";
inline constexpr std::string_view download_still_running = "下载任务还未完成，请稍后操作..";
inline constexpr std::string_view download_not_possible = "当前游戏文件无法下载或已下载!";
inline constexpr std::string_view download_already_done = "该游戏已经下载过!";
inline constexpr std::string_view download_preparing = "正在准备下载..";
inline constexpr std::string_view download_size = " 大小：";
inline constexpr std::string_view download_failed = "游戏下载失败!";
inline constexpr std::string_view download_finished = "游戏下载完毕!";
inline constexpr std::string_view download_stopped = "下载被终止!";
inline constexpr std::string_view download_error = "下载出错： ";
inline constexpr std::string_view download_error_bad_link = "下载链接无效!";
inline constexpr std::string_view download_error_redirect = "文件不存在重定向!";
inline constexpr std::string_view download_error_empty = "0字节接收!";
inline constexpr std::string_view download_error_saving = "文件保存错误!";
inline constexpr std::string_view download_error_unknown = "未知错误!";
inline constexpr std::string_view download_stop_caption = "×";
inline constexpr std::string_view tip_stop_download = "停止下载";
// The same text as online_address.
inline constexpr std::string_view download_address_start = "http://";

}  // namespace gamebox::texts
