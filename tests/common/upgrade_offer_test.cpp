/*
 * Checks the parts of the upgrade offer: splitting the site's manifest into fields, reading its
 * switch and latest version, deciding whether to offer at start-up or from the menu, the question
 * text, and how the upgrade is started.
 */
#include "common/upgrade_offer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/upgrade_start.h"
#include "platform/headless/effect_log.h"
#include "platform/headless/listed_processes.h"
#include "platform/headless/recording_shell.h"
#include "tests/support/temp_folder.h"

namespace {

using Fields = std::vector<std::string>;

// The separator is four "=" signs. One trailing CRLF is dropped, eight "=" give three empty
// fields, and text with no separator, three "=" included, is refused.
TEST(ManifestFields, SplitsAtEverySeparatorAndRefusesTextWithout) {
    struct Case {
        std::string text;
        std::optional<Fields> fields;
    };
    const std::vector<Case> cases = {
        {"0====1====0====6.1", Fields{"0", "1", "0", "6.1"}},
        {"0====1====0====6.1\r\n", Fields{"0", "1", "0", "6.1"}},  // the site's closing line end
        {"1====1", Fields{"1", "1"}},
        {"========", Fields{"", "", ""}},
        {"0===1", std::nullopt},
        {"", std::nullopt},
        {"\r\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(manifest_fields(c.text), c.fields);
    }
}

// All ten thousand fields are kept in order, and latest_version indexes the fourth one, "6.1".
TEST(ManifestFields, KeepsEveryFieldOfALongManifest) {
    std::string text = "0====1====0====6.1";
    for (int i = 4; i < 10000; ++i) text += "====" + std::to_string(i);
    const auto fields = manifest_fields(text);
    ASSERT_TRUE(fields);
    ASSERT_EQ(fields->size(), 10000u);
    EXPECT_EQ((*fields)[videobox_manifest.latest_version], "6.1");
    EXPECT_EQ(fields->back(), "9999");
}

// Only text whose number is 1 counts: " 1", "1.0" and "01" qualify, while "1x" and a control byte
// do not.
TEST(ManifestSwitch, IsOnForTheNumberOneOnly) {
    for (const char* on : {"1", " 1", "1.0", "01"}) EXPECT_TRUE(switched_on(on)) << on;
    for (const char* off : {"", "0", "2", "x", "1x", "\x01"}) EXPECT_FALSE(switched_on(off)) << off;
}

// CRLF pairs are removed wherever they occur and a leading blank is kept. If what remains is not a
// number, as with "6.1beta" or a lone "\n", the result is empty.
TEST(LatestVersion, DropsLineBreakPairsAndIsEmptyWhenNoNumberIsLeft) {
    const std::pair<const char*, const char*> cases[] = {
        {"6.1", "6.1"},       {"6\r\n.1\r\n", "6.1"}, {" 6.1", " 6.1"},  // blanks are kept
        {"6.1beta", ""},      {"6.1\n", ""},          {"", ""},
        {"\x8F\xFF", ""},
    };
    for (const auto& [field, version] : cases) EXPECT_EQ(latest_version_of(field), version) << field;
}

// Versions are compared as text, so "5.9" and "6.00" both differ from "6.0", and only the
// installed version is trimmed of blanks. "0" is offered from the menu but not at start-up, and an
// empty version is offered by neither.
TEST(VersionOffer, StartUpNeedsANumberOtherThanZeroTheMenuAnyDifference) {
    struct Case {
        const char* latest;
        const char* installed;
        bool at_start, from_menu;
    };
    const Case cases[] = {
        {"6.1", "6.0", true, true},
        {"5.9", "6.0", true, true},     // an older number is offered too
        {"6.00", "6.0", true, true},    // differs as text
        {"6.0", "6.0", false, false},
        {"6.0", " 6.0 ", false, false},  // the installed version's blanks do not count
        {" 6.0", "6.0", true, true},     // the site's do
        {"0", "6.0", false, true},
        {"", "6.0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latest) + " against " + c.installed);
        EXPECT_EQ(offered_at_start(c.latest, c.installed), c.at_start);
        EXPECT_EQ(offered_from_menu(c.latest, c.installed), c.from_menu);
    }
}

TEST(UpgradeQuestion, NamesTheVersionAndTheProduct) {
    EXPECT_EQ(upgrade_question("3.1"), "检测到最新版本 3.1 ,你需要现在升级吗？");
    EXPECT_EQ(upgrade_title("Tornavi"), "Tornavi提示：");
}

// The first call finds no update.exe in the folder and opens the installer's address through the
// shell. Once update.exe is put there, the second call starts it instead.
TEST(UpgradeStart, StartsTheShippedUpdateProgramElseOpensTheInstaller) {
    TempFolder folder;
    headless::EffectLog log;
    headless::ListedProcesses processes(log);
    headless::RecordingShell shell(log, folder.path());
    start_upgrade(processes, shell, folder.path(), "http://site.invalid/update/setup.exe");
    folder.put("update.exe", "MZ");
    start_upgrade(processes, shell, folder.path(), "http://site.invalid/update/setup.exe");
    EXPECT_EQ(log.take(), (std::vector<std::string>{"shell open http://site.invalid/update/setup.exe",
                                                    "start " + folder.file("update.exe")}));
}

}  // namespace
