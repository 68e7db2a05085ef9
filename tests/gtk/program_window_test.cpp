// Both programs on the desktop: their skinned main windows show exactly what the model
// painted (every pixel outside the labels matches the window composed from its
// surfaces), the labels' texts are drawn, a click on the top-most and minimise buttons
// of the title bar changes the model, a drag on the title bar moves the window, and the
// settings dialog shows its tabs in their colours. Screenshots are kept in the screens
// folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gamebox/ba1.h"
#include "gamebox/game_box.h"
#include "gamebox/main_mod.h"
#include "platform/forms/units.h"
#include "platform/gtk/control_placement.h"
#include "platform/gtk/desktop_world.h"
#include "platform/gtk/form_window.h"
#include "skins/gamebox_resources.h"
#include "skins/videobox_resources.h"
#include "tests/gtk/display.h"
#include "tests/support/temp_folder.h"
#include "tests/support/window_composition.h"
#include "videobox/ba1.h"
#include "videobox/main_mod.h"
#include "videobox/video_box.h"

namespace {

// A program started on the desktop in a program folder of its own; its autostart entry
// and desktop folder lie in the test's folder too.
template <class App, class Resources, class Window>
struct OnDesktop {
    explicit OnDesktop(void (*main)(App&)) {
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        setenv("HOME", folder.path().c_str(), 1);
        world.form_windows.set_forms([this] { return app.forms(); });
        main(app);
        window = app.main_window();
        world.form_windows.sync();
        EXPECT_TRUE(display::run_until([this] { return content() && gdk_window_is_viewable(content()); }));
        display::settle(500);
    }
    ~OnDesktop() {
        for (forms::Form* form : app.forms()) form->Unload();
        world.form_windows.sync();
        world.form_windows.set_forms({});
    }

    GdkWindow* content() {
        desktop::FormWindow* w = window ? world.form_windows.window_of(*window) : nullptr;
        return w ? w->content() : nullptr;
    }
    std::pair<int, int> at(int x, int y) {
        const auto [ox, oy] = display::screen_origin(content());
        return {ox + x, oy + y};
    }
    bool click(const forms::Control& control) {
        const auto place = desktop::place(*window, control);
        if (!place) return false;
        const auto [x, y] = at((place->shown.x0 + place->shown.x1) / 2, (place->shown.y0 + place->shown.y1) / 2);
        const bool clicked = display::click_at(x, y);
        display::settle(200);
        return clicked;
    }

    bool gtk = display::init();
    TempFolder folder;
    Resources resources;
    desktop::DesktopWorld world{folder.path(), "http://127.0.0.1:9/", resources};
    App app{world.platform};
    Window* window = nullptr;
};

// Compares the window on the screen with the window composed from its surfaces: every
// pixel outside the visible labels and the cut corners must match; inside the labels
// some pixels must differ, where their text is drawn.
template <class Desktop>
void expect_drawn_from_the_model(Desktop& d, const std::string& shot_name) {
    const display::Screenshot shot(shot_name);
    ASSERT_TRUE(shot.taken());
    const forms::Form& window = *d.window;
    const forms::Image composed = compose(window);
    const auto [ox, oy] = d.at(0, 0);
    std::vector<desktop::Box> labels;
    for (const forms::Control* c : window.controls())
        if (dynamic_cast<const forms::Label*>(c))
            if (const auto at = desktop::place(window, *c)) labels.push_back(at->shown);
    const auto in_label = [&](int x, int y) {
        return std::any_of(labels.begin(), labels.end(), [&](const desktop::Box& b) { return b.contains(x, y); });
    };
    int mismatches = 0, text_pixels = 0;
    std::string first;
    for (int y = 0; y < composed.height; ++y)
        for (int x = 0; x < composed.width; ++x) {
            const bool corner = (x < 3 || x >= composed.width - 3) && (y < 3 || y >= composed.height - 3);
            const bool same = shot.rgb(ox + x, oy + y) == (composed.at(x, y) & 0xFFFFFF);
            if (in_label(x, y)) text_pixels += same ? 0 : 1;
            else if (!corner && !same && mismatches++ == 0)
                first = std::to_string(x) + "," + std::to_string(y);
        }
    EXPECT_EQ(mismatches, 0) << "first at " << first;
    EXPECT_GT(text_pixels, 50);
}

// Clicks the top-most button twice and the minimise button, and drags the title bar.
template <class Desktop>
void expect_title_bar_works(Desktop& d, forms::Control& topmost, forms::Control& minimise, int drag_x) {
    auto& window = *d.window;
    ASSERT_FALSE(window.TopMost);
    ASSERT_TRUE(d.click(topmost));
    EXPECT_TRUE(window.TopMost);
    ASSERT_TRUE(d.click(topmost));
    EXPECT_FALSE(window.TopMost);

    // The first move with the button down on the title bar starts the drag; from there
    // the window follows the mouse.
    const auto [sx, sy] = d.at(drag_x, 12);
    const auto move_to = [](int x, int y) { return display::xdotool({"mousemove", std::to_string(x), std::to_string(y)}); };
    ASSERT_TRUE(display::xdotool({"mousemove", std::to_string(sx), std::to_string(sy), "mousedown", "1"}));
    display::settle(100);
    ASSERT_TRUE(move_to(sx - 10, sy + 5));
    display::settle(100);
    const int left = window.Left, top = window.Top;
    for (int step = 2; step <= 4; ++step) {
        ASSERT_TRUE(move_to(sx - 10 * step, sy + 5 * step));
        display::settle(50);
    }
    ASSERT_TRUE(display::xdotool({"mouseup", "1"}));
    EXPECT_TRUE(display::run_until([&] {
        return window.Left == left - forms::to_twips(30) && window.Top == top + forms::to_twips(15);
    })) << window.Left - left << ", " << window.Top - top;
    display::settle(200);

    ASSERT_TRUE(d.click(minimise));
    EXPECT_EQ(window.window_state(), forms::WindowState::minimized);
}

// The settings dialog drawn over the main window: a tab filled with its back colour.
template <class Desktop>
void expect_settings_drawn(Desktop& d, const std::string& shot_name, const forms::Label& tab_label,
                           std::uint32_t tab_rgb) {
    forms::Form& settings = d.app.settings();
    settings.Show();
    d.world.form_windows.sync();
    desktop::FormWindow* window = d.world.form_windows.window_of(settings);
    ASSERT_TRUE(window);
    EXPECT_TRUE(display::run_until([&] { return window->content() && gdk_window_is_viewable(window->content()); }));
    display::settle(400);
    const display::Screenshot shot(shot_name);
    ASSERT_TRUE(shot.taken());
    const auto tab = desktop::place(settings, tab_label);
    ASSERT_TRUE(tab);
    const auto [ox, oy] = display::screen_origin(window->content());
    EXPECT_EQ(shot.rgb(ox + tab->shown.x0 + 1, oy + tab->shown.y0 + 1), tab_rgb);
}

using VideoDesktop = OnDesktop<videobox::VideoBox, skins::VideoboxResources, videobox::BA1>;
using GameDesktop = OnDesktop<gamebox::GameBox, skins::GameboxResources, gamebox::BA1>;

TEST(ProgramWindows, TheVideoBoxShowsItsSkinnedWindowAndItsTitleBarWorks) {
    VideoDesktop d(&videobox::Main_Mod::Main);
    ASSERT_TRUE(d.window && d.content());
    expect_drawn_from_the_model(d, "videobox");
    expect_title_bar_works(d, *d.window->npc[4], *d.window->npc[0], 300);
    expect_settings_drawn(d, "videobox_settings", *d.app.settings().d_z[0], 0x3399FF);
}

TEST(ProgramWindows, TheGameBoxShowsItsSkinnedWindowAndItsTitleBarWorks) {
    GameDesktop d(&gamebox::Main_Mod::Main);
    ASSERT_TRUE(d.window && d.content());
    expect_drawn_from_the_model(d, "gamebox");
    expect_title_bar_works(d, *d.window->npc[4], *d.window->npc[0], 300);
    d.app.settings().lc_Click(1);
    expect_settings_drawn(d, "gamebox_settings", *d.app.settings().lc[0], 0xF5F5F5);
}

}  // namespace
