// The upgrade check: six seconds after start-up the site's manifest offers a newer
// version and switches the advertisement pop-ups on or off; the menu item offers again
// the version found then.
#include "common/text_fields.h"
#include "common/upgrade_offer.h"
#include "common/upgrade_start.h"
#include "gamebox/ba1.h"
#include "gamebox/game_box.h"
#include "gamebox/texts.h"

namespace gamebox {

void BA1::Timer1_Timer() {
    Timer1.set_enabled(false);
    const auto fields = manifest_fields(platform_.http.get(site(manifest_path)).value_or(""));
    if (!fields) return;
    exit_ad = field(*fields, gamebox_manifest.exit_popup);
    latest_version = latest_version_of(field(*fields, gamebox_manifest.latest_version));
    if (offered_at_start(latest_version, version) && offer_upgrade(latest_version)) return;
    if (switched_on(field(*fields, gamebox_manifest.ad_popup))) Timer2.set_enabled(true);
}

void BA1::Timer2_Timer() {
    Timer2.set_enabled(false);
    app_.adsb().Show();
}

void BA1::shengji() {
    if (offered_from_menu(latest_version, version)) {
        offer_upgrade(latest_version);
        return;
    }
    tell_newest_in_use(platform_.dialogs);
}

bool BA1::offer_upgrade(const std::string& latest) {
    if (!upgrade_accepted(platform_, texts::product_name, latest, site(texts::installer_page))) return false;
    // No pop-up on this way out: the installer takes the screen.
    exit_ad = "0";
    ttt_v();
    return true;
}

}  // namespace gamebox
