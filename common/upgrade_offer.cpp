/*
 * Reads the upgrade manifest and decides what to offer. manifest_fields splits the answer,
 * ManifestLayout indices select fields, switched_on and latest_version_of interpret them, the two
 * offered_ tests compare against the installed version, and upgrade_question and upgrade_title
 * build the dialog texts.
 */
#include "common/upgrade_offer.h"

#include "common/number_text.h"
#include "common/text_fields.h"

namespace {

constexpr std::string_view separator = "====";
constexpr std::string_view question_start = "检测到最新版本 ";
constexpr std::string_view question_end = " ,你需要现在升级吗？";
constexpr std::string_view title_suffix = "提示：";

// Trims spaces only; all-blank text gives an empty view.
std::string_view without_blanks_around(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace

std::optional<std::vector<std::string>> manifest_fields(std::string_view text) {
    // Line ends are dropped before the split, so the last field carries none.
    const std::string answer = drop_trailing_line_ends(std::string(text));
    // Text without the separator gives nothing, not a single field.
    if (answer.empty() || answer.find(separator) == std::string::npos) return std::nullopt;
    return split_fields(answer, separator);
}

// A field that is no number gives an empty optional, which never equals 1.0; " 1 " and "1.0" both
// count as on.
bool switched_on(std::string_view field) { return parse_number(field) == 1.0; }

std::string latest_version_of(std::string_view field) {
    std::string version = remove_all(std::string(field), "\r\n");
    // The returned text keeps its own form: " 6.1" stays with its blank.
    return parse_number(version) ? version : std::string();
}

bool offered_at_start(std::string_view latest, std::string_view installed) {
    // A latest that is no number counts as 0 and is never offered at start.
    return parse_number(latest).value_or(0) != 0 && offered_from_menu(latest, installed);
}

bool offered_from_menu(std::string_view latest, std::string_view installed) {
    // Compares texts, not values, so "6.10" against "6.1" counts as different; latest is not
    // trimmed.
    return !latest.empty() && latest != without_blanks_around(installed);
}

std::string upgrade_question(std::string_view latest) {
    return std::string(question_start) + std::string(latest) + std::string(question_end);
}

std::string upgrade_title(std::string_view product) { return std::string(product) + std::string(title_suffix); }
