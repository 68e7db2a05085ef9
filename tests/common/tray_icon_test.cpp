/*
 * Checks the tray icon against recording fakes: installing fills the tray's shown record, clicks
 * arrive through the tray's on_click, and hide, show and remove act on that same record. One
 * EffectLog collects every effect as text, and log.take returns the entries and empties the log.
 */
#include "common/tray_icon.h"

#include <gtest/gtest.h>

#include "platform/headless/effect_log.h"
#include "platform/headless/offered_windows.h"
#include "platform/headless/recorded_windows.h"
#include "platform/headless/recording_tray.h"

namespace {

class TrayIconTest : public testing::Test {
protected:
    // The icon is installed before any test body runs, and log.take then drops the install's own
    // entries, so each test sees only its own effects.
    TrayIconTest() {
        window.Caption = "Pelmora";
        menu.name = "r_m";
        icon.install(window, menu, window.Caption);
        log.take();
    }
    // Members are built in declaration order, so log must come before the tray and windows that
    // hold it, and those must come before icon, which is given both.
    headless::EffectLog log;
    headless::RecordingTray tray{log};
    headless::RecordedWindows windows{log};
    forms::Form window{"BA1"};
    forms::MenuItem menu;
    TrayIcon icon{tray, windows, "Pelmora提示:"};
};

// The balloon title is the prefix given to the constructor, and the tip is refreshed from the
// window caption as it stands when the balloon is shown.
TEST_F(TrayIconTest, InstallFillsTheRecordAndBalloonsCarryTheProductTitle) {
    EXPECT_EQ(tray.shown.flags, 23);
    EXPECT_EQ(tray.shown.callback_message, 2025);
    EXPECT_EQ(tray.shown.tip, "Pelmora");
    window.Caption = "Pelmora - now";
    icon.balloon("开始缓冲下一集！");
    EXPECT_EQ(log.take(), std::vector<std::string>{"balloon Pelmora提示: | 开始缓冲下一集！"});
    EXPECT_EQ(tray.shown.tip, "Pelmora - now");
    EXPECT_EQ(tray.shown.balloon_icon_flags, 1);
}

// A click on a minimised window only restores it; after that, clicks toggle Visible.
TEST_F(TrayIconTest, LeftClicksRestoreAMinimisedWindowOrToggleItsVisibility) {
    window.Visible = true;
    window.set_window_state(forms::WindowState::minimized);
    tray.on_click(514);
    EXPECT_EQ(window.window_state(), forms::WindowState::normal);
    EXPECT_TRUE(window.Visible) << "restoring does not toggle";
    tray.on_click(514);
    EXPECT_FALSE(window.Visible);
    tray.on_click(514);
    EXPECT_TRUE(window.Visible);
}

// The menu pops up at the mouse position the fake reports; removal clears the record's flags and
// the click handler.
TEST_F(TrayIconTest, ARightClickPopsUpTheMenuAtTheMouseAndRemovalRestoresThePreviousHandler) {
    windows.mouse = {40, 12};
    tray.on_click(517);
    EXPECT_EQ(log.take(), std::vector<std::string>{"popup r_m 40 12"});
    icon.remove();
    EXPECT_EQ(log.take(), std::vector<std::string>{"tray remove"});
    EXPECT_EQ(tray.shown.flags, 0);
    EXPECT_FALSE(tray.on_click);
}

// Repeated hide and repeated show each log only once. For a 10 by 8 area the sweep makes 9*7
// pointer moves, one per inner pixel. While the icon is hidden, the record keeps its flags and
// clicks still toggle the window.
TEST_F(TrayIconTest, HidingSweepsTheAreaAndShowingPutsTheSameIconBackOnlyWhenItIsGone) {
    headless::OfferedWindows search;
    search.tray_area = Rect{0, 0, 10, 8};
    icon.hide(search);
    icon.hide(search);
    EXPECT_EQ(log.take(), std::vector<std::string>{"tray hide"});
    EXPECT_EQ(search.moves, 9L * 7L);
    EXPECT_EQ(tray.shown.flags, 23) << "the record stays valid while hidden";
    window.Visible = true;
    tray.on_click(514);
    EXPECT_FALSE(window.Visible) << "the clicks stay connected";
    icon.show();
    icon.show();
    EXPECT_EQ(log.take(), std::vector<std::string>{"tray show"});
    EXPECT_EQ(tray.shown.tip, "Pelmora");
}

// The shell version decides which window is swept: 6.1 and 10.0 give handle 2, and 5.1 gives
// handle 4. A 30 by 20 area takes 29*19 moves, the last at 29,19.
TEST(TrayRefresh, SweepsEveryInnerPixelOfTheAreaTheShellVersionLeadsTo) {
    struct Case {
        int major, minor;
        WindowSearch::Handle swept;  // 2 TrayNotifyWnd, 4 ToolbarWindow32 through SysPager
    };
    const Case cases[] = {{6, 1, 2}, {10, 0, 2}, {5, 1, 4}};
    for (const Case& c : cases) {
        headless::OfferedWindows search;
        search.version = {c.major, c.minor};
        search.tray_area = Rect{0, 0, 30, 20};
        tray_refresh(search);
        EXPECT_EQ(search.swept, c.swept);
        EXPECT_EQ(search.moves, 29L * 19L);
        EXPECT_EQ(search.last_x, 29);
        EXPECT_EQ(search.last_y, 19);
    }
}

// Nothing is posted when no area is found, nor when the version expects a nesting the offered
// windows do not have.
TEST(TrayRefresh, PostsNothingWithoutANotificationArea) {
    headless::OfferedWindows search;
    tray_refresh(search);
    EXPECT_EQ(search.moves, 0);
    search.version = {5, 0};  // 5.0 nests the toolbar without a pager; the offered shell has one
    search.tray_area = Rect{0, 0, 30, 20};
    tray_refresh(search);
    EXPECT_EQ(search.moves, 0);
}

}  // namespace
