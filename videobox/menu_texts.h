#pragma once
// The pop-up menus of the form tip: names and captions of every item, and the texts of
// the side bar's list commands.
#include <string_view>

#include "common/menu_table.h"

namespace videobox {

inline constexpr MenuEntry myMenu_items[] = {
    {"ht", "后退"},
    {"qj", "前进"},
    {"sx", "刷新"},
    {"sss", "-"},
    {"fz", "复制"},
    {"zt", "粘贴"},
    {"zy", "主页"},
};
inline constexpr MenuEntry r_m_items[] = {
    {"shezhi", "软件设置"},
    {"about", "关于我们"},
    {"guanf", "官方主页"},
    {"aa12", "-"},
    {"help", "帮助提示"},
    {"shengji", "升级检测"},
    {"aa122", "-"},
    {"qsoft", "退出软件"},
};
inline constexpr MenuEntry guan_items[] = {
    {"kaiqi", "开启播放完自动关机"},
    {"quxiao", "取消播放完自动关机"},
};
inline constexpr MenuEntry pifu_items[] = {
    {"green", "绿意盎然"},
    {"blue", "蓝色经典"},
    {"hei", "黑色冷酷"},
};
inline constexpr MenuEntry webc_items[] = {
    {"c_f", "播放选定"},
    {"c_shan", "删除任务"},
    {"ttbn", "-"},
    {"c_shan2", "删除下载"},
};
inline constexpr MenuEntry c_fie_items[] = {
    {"renwub", "删除任务列表"},
    {"wenjianb", "管理下载文件"},
};

// The side bar's list commands.
inline constexpr std::string_view clear_local_question = "确定要删除全部[本地播放]列表吗？";
inline constexpr std::string_view clear_tasks_question = "确定要删除全部[网络任务]列表吗？";
// The player's download folder when it has no settings file.
inline constexpr std::string_view default_download_folder = R"txt(C:\Media\)txt";

}  // namespace videobox
