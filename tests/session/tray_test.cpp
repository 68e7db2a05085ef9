/*
 * Exercises SessionTray on a live X display in its two modes. With a trayer notification area
 * running, the tray shows an embedded status icon that xdotool clicks. With none, it falls back to
 * an indicator whose menu items are activated directly. Both paths must feed the same messages to
 * on_click, which the fixture records in order. The record is removed twice: first as built, which
 * only hides the icon so it can return, then with flags set to zero, which deletes it.
 */
#include "platform/session/session_tray.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/session/x11_session.h"
#include "tests/session/child_process.h"
#include "tests/session/screenshot.h"
#include "tests/session/session_loop.h"

namespace {

using namespace std::chrono_literals;

// The messages on_click must receive for a left and a right click; the indicator menu's two items
// produce the same pair.
constexpr int left_up = 514, right_up = 517;

class TrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        tray_.on_click = [this](int message) { clicks_.push_back(message); };
    }
    desktop::SessionTray tray_{"Tornavi", "dialog-information"};
    TrayIconRecord record_{23, 2025, "Tornavi", "", "", 0};
    std::vector<int> clicks_;
};

// Aims at the centre of the area so the click lands inside the icon whatever its size; for example
// x 100 and width 24 give 112.
void click_at(const GdkRectangle& area, int button) {
    const std::string command = "xdotool mousemove " + std::to_string(area.x + area.width / 2) + " " +
                                std::to_string(area.y + area.height / 2) + " click " + std::to_string(button);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

TEST_F(TrayTest, IconInTheNotificationAreaTakesBothButtons) {
    const ChildProcess trayer({"trayer", "--edge", "top", "--align", "right", "--SetDockType", "true", "--widthtype",
                               "pixel", "--width", "96", "--height", "32", "--transparent", "false", "--tint",
                               "0x3060a0"});
    ASSERT_TRUE(trayer.started());
    // The kind of icon is chosen when add runs, as the second test shows, so the tray must be
    // present before that.
    ASSERT_TRUE(spin_until(desktop::xembed_tray_present));

    tray_.add(record_);
    ASSERT_NE(tray_.status_icon(), nullptr);
    GdkRectangle area{};
    // Embedding happens asynchronously, so clicks are sent only once the icon sits in the area
    // with a nonzero width to aim at.
    ASSERT_TRUE(spin_until([&] { return tray_.status_icon()->embedded() && tray_.status_icon()->geometry(area) && area.width > 0; }));
    spin_for(300ms);
    screenshot("tray_icon");

    click_at(area, 1);
    ASSERT_TRUE(spin_until([&] { return clicks_.size() == 1; }));
    // Each click is awaited before the next one, so the recorded order is left, then right.
    click_at(area, 3);
    ASSERT_TRUE(spin_until([&] { return clicks_.size() == 2; }));
    EXPECT_EQ(clicks_, (std::vector<int>{left_up, right_up}));

    // Hidden with its record valid, the icon leaves the area and comes back when added.
    tray_.remove(record_);
    EXPECT_FALSE(tray_.visible());
    ASSERT_TRUE(spin_until([&] { return !tray_.status_icon()->embedded(); }));
    tray_.add(record_);
    EXPECT_TRUE(tray_.visible());
    ASSERT_TRUE(spin_until([&] { return tray_.status_icon()->embedded(); }));

    // With flags cleared, remove deletes the status icon instead of hiding it.
    record_.flags = 0;
    tray_.remove(record_);
    EXPECT_EQ(tray_.status_icon(), nullptr);
    EXPECT_FALSE(tray_.visible());
}

TEST_F(TrayTest, WithoutANotificationAreaTheIndicatorMenuStandsForTheClicks) {
    // This test needs a display with no notification area, because that is what makes add pick the
    // indicator.
    ASSERT_FALSE(desktop::xembed_tray_present());
    tray_.add(record_);
    ASSERT_EQ(tray_.status_icon(), nullptr);
    ASSERT_NE(tray_.indicator(), nullptr);
    // The menu has two items in order: the first carries the record's name and stands for the left
    // click, the second for the right.
    GList* items = gtk_container_get_children(GTK_CONTAINER(tray_.indicator()->menu()));
    ASSERT_EQ(g_list_length(items), 2u);
    auto* window_item = GTK_MENU_ITEM(g_list_nth_data(items, 0));
    auto* menu_item = GTK_MENU_ITEM(g_list_nth_data(items, 1));
    // Only the list is freed; the items stay owned by the menu.
    g_list_free(items);
    EXPECT_STREQ(gtk_menu_item_get_label(window_item), "Tornavi");
    gtk_menu_item_activate(window_item);
    gtk_menu_item_activate(menu_item);
    EXPECT_EQ(clicks_, (std::vector<int>{left_up, right_up}));
}

}  // namespace
