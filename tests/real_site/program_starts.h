#pragma once
// What each program prints when it starts on a fresh folder against the site, and the
// machine identity it keeps in its configuration; lines as RealSiteTest::expand takes them.
#include <string>
#include <vector>

// The video box loads its panes, the statistics page among them.
std::vector<std::string> videobox_start_lines(const std::string& identity);
// The game box loads its panes; a first start then refreshes the lists' pane once for
// each list page it writes.
std::vector<std::string> gamebox_start_lines(const std::string& identity, bool first);

// The identity in the video box's config.dll (section [User], key Name), empty without one.
std::string videobox_identity(const std::string& config_text);
// The identity in the game box's config.ini (section [main], key user), empty without one.
std::string gamebox_identity(const std::string& config_text);
