// The upgrade check: six seconds after start-up the site's manifest offers a newer
// version and switches the advertisements on or off; the menu item offers again the
// version found then.
#include "common/text_fields.h"
#include "common/upgrade_offer.h"
#include "common/upgrade_start.h"
#include "videobox/ba1.h"
#include "videobox/constants.h"
#include "videobox/texts.h"
#include "videobox/video_box.h"

namespace videobox {
namespace {

// The manifest's switch for the advertisement beside the player.
constexpr std::size_t side_ad_field = 2;
constexpr const char* installer_at_start = "update/setup.exe";
constexpr const char* installer_from_menu = "update/update.exe";

}  // namespace

void BA1::Timer5_Timer() {
    Timer5.set_enabled(false);
    const auto fields = manifest_fields(platform_.http.get(site(std::string(manifest_path))).value_or(""));
    if (!fields) return;
    exit_ad = field(*fields, videobox_manifest.exit_popup);
    if (switched_on(field(*fields, side_ad_field)) && web7_error != 1) {
        ad_huan.Visible = true;
        adp.Visible = false;
    }
    latest_version = latest_version_of(field(*fields, videobox_manifest.latest_version));
    if (offered_at_start(latest_version, version) && offer_upgrade(latest_version, installer_at_start)) return;
    if (switched_on(field(*fields, videobox_manifest.ad_popup))) Timer8.set_enabled(true);
}

void BA1::Timer8_Timer() {
    Timer8.set_enabled(false);
    app_.adsb().Show();
}

void BA1::shengji() {
    if (offered_from_menu(latest_version, version)) {
        offer_upgrade(latest_version, installer_from_menu);
        return;
    }
    tell_newest_in_use(platform_.dialogs);
}

bool BA1::offer_upgrade(const std::string& latest, const char* installer_path) {
    if (!upgrade_accepted(platform_, product_name, latest, site(installer_path))) return false;
    // No pop-up on this way out: the installer takes the screen.
    exit_ad = "0";
    ttt_v();
    return true;
}

}  // namespace videobox
