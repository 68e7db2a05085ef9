#pragma once
// What the upgrade check reads from the site's manifest and what it offers: the
// manifest's fields, where each program keeps its switches and the latest version,
// whether that version is on offer, and the question put to the user.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The manifest's address below the site base URL.
inline constexpr std::string_view manifest_path = "lib/wen.txt";

// Where a program's manifest keeps what it reads.
struct ManifestLayout {
    std::size_t exit_popup;      // "1": the quit routine shows the corner pop-up
    std::size_t ad_popup;        // 1: the advertisement pop-up shows a few seconds later
    std::size_t latest_version;  // a decimal number such as 6.1
};
inline constexpr ManifestLayout videobox_manifest{0, 1, 3};
inline constexpr ManifestLayout gamebox_manifest{0, 1, 2};

// The manifest's fields, split at every "===="; nothing when the text is empty or has no
// separator. Line ends closing the text belong to no field.
std::optional<std::vector<std::string>> manifest_fields(std::string_view text);

// A switch of the manifest: on when its field holds the number 1.
bool switched_on(std::string_view field);

// The latest version a field gives: every CR LF pair removed, everything else kept.
// Empty when what is left is not a number, since that names no version.
std::string latest_version_of(std::string_view field);

// Whether the start-up check offers latest: a version whose value is not 0 and whose
// text differs from the installed version's with the blanks around it removed. An
// older number counts too.
bool offered_at_start(std::string_view latest, std::string_view installed);
// Whether the menu item offers latest: the same test without the numeric part.
bool offered_from_menu(std::string_view latest, std::string_view installed);

// The question that offers latest, and its title for the product.
std::string upgrade_question(std::string_view latest);
std::string upgrade_title(std::string_view product);
// What the menu item says when there is nothing to offer.
inline constexpr std::string_view newest_in_use = "你现在使用的是最新版本，无需升级！";
