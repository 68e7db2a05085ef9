/*
 * Tests the session tray's balloons against a real dunst started for each case. Each notification
 * dunst shows is recorded as "program|title|text", and the test checks that one balloon set
 * through modify arrives with the text escaped only when dunst reads markup. It also checks that
 * with no service present, showing a balloon fails and starts none. Each case waits for its dunst
 * to appear and, after its scope closes, to leave, so cases never share a service.
 */
#include "platform/session/session_tray.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/session/notification_balloons.h"
#include "tests/session/child_process.h"
#include "tests/session/screenshot.h"
#include "tests/session/session_loop.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* balloon_title = "Tornavi提示:";

// dunst, reading markup in the texts or not, with a rule that appends every notification it
// shows to a file, one line each: program name, title and text as it shows them.
std::vector<std::string> dunst_recording_into(const TempFolder& folder, const std::string& markup) {
    const std::string record = folder / "record.sh";
    // Each notification dunst hands to the script is appended as one line to "received" in the
    // same folder.
    folder.put("record.sh", "#!/bin/sh\nprintf '%s|%s|%s\\n' \"$1\" \"$2\" \"$3\" >> '" + folder / "received" + "'\n");
    // Replaces all permissions with the owner's, so dunst may execute the script.
    std::filesystem::permissions(record, std::filesystem::perms::owner_all);
    // The rule's summary "*" matches every notification, so each one reaches the script.
    folder.put("dunstrc", "[global]\n    markup = " + markup + "\n[record]\n    summary = \"*\"\n    script = " + record + "\n");
    return {"dunst", "-config", folder / "dunstrc"};
}

class RecordingNotificationService {
public:
    explicit RecordingNotificationService(const std::string& markup) : dunst_(dunst_recording_into(folder_, markup)) {}
    std::string received() const { return folder_.get("received"); }
    bool started() const { return dunst_.started(); }

private:
    // Declared before dunst_, so the folder and config exist before dunst starts, and they outlive
    // it when destroyed.
    TempFolder folder_;
    ChildProcess dunst_;
};

// A service that reads markup gets the text escaped, so that it shows as written.
TEST(Balloons, BalloonReachesTheNotificationServiceWithItsTitle) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    const struct {
        const char* markup;
        const char* received_text;
    } cases[] = {
        {"full", "Snake &amp; Ladders &lt;2&gt; saved"},
        {"no", "Snake & Ladders <2> saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        {
            // The block's end destroys the service and ends dunst; the wait after the block lets
            // it leave before the next case.
            RecordingNotificationService service(c.markup);
            ASSERT_TRUE(service.started());
            ASSERT_TRUE(spin_until(desktop::notification_service_present));

            desktop::SessionTray tray("Tornavi", "dialog-information");
            TrayIconRecord record{23, 2025, "Tornavi", "", "", 0};
            tray.add(record);
            // A change of the icon without a balloon shows nothing.
            tray.modify(record);
            record.balloon_text = "Snake & Ladders <2> saved";
            record.balloon_title = balloon_title;
            record.balloon_icon_flags = 1;
            tray.modify(record);
            // Only the balloon-bearing modify should produce a line; the earlier plain modify must
            // not.
            ASSERT_TRUE(spin_until([&] { return service.received() != "<none>"; }));
            // The extra wait lets a late or duplicate notification arrive, so the exact comparison
            // below would catch it.
            spin_for(300ms);
            // For "full" this expects "Tornavi|Tornavi提示:|Snake &amp; Ladders &lt;2&gt; saved"
            // plus a newline.
            EXPECT_EQ(service.received(), std::string("Tornavi|") + balloon_title + "|" + c.received_text + "\n");
            screenshot(std::string("balloon_markup_") + c.markup);
        }
        ASSERT_TRUE(spin_until([] { return !desktop::notification_service_present(); }));
    }
}

TEST(Balloons, WithoutAServiceNothingIsShownAndNoneIsStarted) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    // Relies on the earlier test having waited for its dunst to leave.
    ASSERT_FALSE(desktop::notification_service_present());
    desktop::NotificationBalloons balloons("Tornavi");
    EXPECT_FALSE(balloons.show(balloon_title, "text"));
    // The pause gives any service that showing might have launched time to appear before the
    // check.
    spin_for(500ms);
    EXPECT_FALSE(desktop::notification_service_present());
}

}  // namespace
