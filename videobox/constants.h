#pragma once
// Fixed facts of the video box. The site, the maker's home page and the player vendor's
// page are set by the build.
#include <string_view>

namespace videobox {

inline constexpr std::string_view product_name = "Pelmora";
inline constexpr std::string_view default_site_url = VIDEOBOX_SITE_URL;
inline constexpr std::string_view home_page_url = VIDEOBOX_HOME_URL;

// The player control: its class, and where the program ships it for registration.
inline constexpr std::string_view player_class_id = "clsid:F3D0D36F-23F8-4682-A195-74C92B03D4AF";
inline constexpr std::string_view player_component_file = "Qvod/QvodInsert.dll";
inline constexpr std::string_view player_download_page = QVOD_DOWNLOAD_URL;
inline constexpr std::string_view player_download_question = "程序检测到您的电脑未安装快播(Qvod)播放器，是否要下载Qvod播放器？";
inline constexpr std::string_view player_download_title = "提示：";

// Where the web player pane is sent when an item has ended: a host that can never
// resolve, so the navigation only ever reaches the pane's own handler.
inline constexpr std::string_view next_episode_address = "http://next-episode.invalid/";
inline constexpr std::string_view next_episode_host = "http://next-episode.invalid";

// The player's helper process, started from the player's folder.
inline constexpr std::string_view qvod_terminal = "QvodTerminal.exe";
// The player's own application, which the program ends so that its player runs alone.
inline constexpr std::string_view qvod_player = "QvodPlayer.exe";

}  // namespace videobox
