// Dialogs over the main window and the download folder's command, with the main window
// top-most, hidden or minimised: top-most is given up while the dialog comes up, and
// for good before the file manager opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/world.h"
#include "skins/videobox_resources.h"
#include "tests/support/temp_folder.h"
#include "videobox/constants.h"
#include "videobox/main_mod.h"
#include "videobox/video_box.h"

namespace {

// The recorded window system, noting at each top-most change whether the help window
// was shown at that moment.
class WatchedWindows : public WindowSystem {
public:
    // Every override forwards to the recorded window system, so its log still holds each call
    // while this wrapper adds its own notes.
    explicit WatchedWindows(headless::RecordedWindows& inner) : inner_(inner) {}
    void begin_resize(forms::Form& form, int hit_test) override { inner_.begin_resize(form, hit_test); }
    void begin_move(forms::Form& form) override { inner_.begin_move(form); }
    void set_capture(forms::Form& form) override { inner_.set_capture(form); }
    void set_capture(forms::Control& control) override { inner_.set_capture(control); }
    void release_capture() override { inner_.release_capture(); }
    // The note is taken before forwarding, so it reflects whether help was visible before the
    // change was made. With help still null, the note reads "alone".
    void set_topmost(forms::Form& form, bool on) override {
        changes.push_back(std::string(on ? "on" : "off") + (help && help->Visible ? " over help" : " alone"));
        inner_.set_topmost(form, on);
    }
    void set_round_region(forms::Form& form, int width, int height, int ellipse_width, int ellipse_height) override {
        inner_.set_round_region(form, width, height, ellipse_width, ellipse_height);
    }
    void popup(forms::Form& form, forms::MenuItem& menu, int x, int y) override { inner_.popup(form, menu, x, y); }
    std::pair<int, int> cursor(forms::Form& form) override { return inner_.cursor(form); }

    // The fixture points this at the form named "tip" once the app has started.
    const forms::Form* help = nullptr;
    // One entry per top-most call, such as "off alone" or "on over help".
    std::vector<std::string> changes;

private:
    headless::RecordedWindows& inner_;
};

class DialogOverWindow : public testing::Test {
protected:
    // Writes config.dll with an S_q entry naming the qvod folder, and QvodPlayer.xml whose
    // Defaultsavepath names the down folder, before Main runs. Start-up can read them only if they
    // are written first.
    DialogOverWindow() {
        std::filesystem::create_directories(folder / "qvod");
        std::filesystem::create_directories(folder / "down");
        folder.put("config.dll", "[S_q]\r\nqvodw=" + folder / "qvod/" + "\r\n");
        folder.put("qvod/QvodPlayer.xml", "<a Defaultsavepath=\"" + folder / "down/" + "\"/>\r\n");
        videobox::Main_Mod::Main(app);
        window = app.main_window();
        for (forms::Form* form : app.forms())
            if (form->name() == "tip") tip = form;
        windows.help = tip;
        // Start-up calls are drained so each test's log begins empty.
        world.log.take();
    }

    // As the top-most button leaves the window when the user turns top-most on.
    void make_top_most() {
        // The tooltip is set before zhi_d(1), which leaves the window in the state the button
        // produces after the user turns top-most on. The notes and the log are then cleared, so
        // only the calls that follow are seen.
        window->npc[4]->ToolTipText = "取消置顶";
        window->zhi_d(1);
        windows.changes.clear();
        world.log.take();
    }

    // Clicks the named item of the tip form's menu, as the user would.
    void choose(const std::string& item) { tip->find_menu_item(item)->Click(); }

    // Members are built in declaration order. The folder must exist before world uses its path,
    // world before windows wraps world.windows, and platform before app takes it. Reordering these
    // would build from members that are not yet constructed.
    TempFolder folder;
    skins::VideoboxResources resources;
    headless::World world{folder.path(), std::string(videobox::default_site_url), resources};
    WatchedWindows windows{world.windows};
    // Every part comes from world except the window system. That one is the watching wrapper, so
    // the app's top-most calls pass through it.
    Platform platform{world.loop,      world.clock,      world.random,   world.dialogs,  world.shell,
                      world.adapters,  world.components, world.screen,   windows,        world.browsers,
                      world.http,      world.processes,  world.tray,     world.window_search, world.power,
                      world.instances, world.master_mute, world.url_reader, world.property_store, world.hot_key,
                      world.autostart, resources, world.label_font, folder.path(),
                      std::string(videobox::default_site_url)};
    videobox::VideoBox app{platform};
    videobox::BA1* window = nullptr;
    forms::Form* tip = nullptr;
};

TEST_F(DialogOverWindow, HelpComesUpOverAWindowBroughtBackAndTopMostOnlyOnceItIsShown) {
    struct Case {
        const char* name;
        bool top_most, hidden, minimized;
        std::vector<std::string> changes;
    };
    // Only a top-most window gives up top-most while help comes up. It turns top-most on again
    // once help is visible. The other states make no top-most call at all.
    const Case cases[] = {
        {"top-most", true, false, false, {"off alone", "on over help"}},
        {"hidden", false, true, false, {}},
        {"minimised", false, false, true, {}},
        {"top-most, hidden and minimised", true, true, true, {"off alone", "on over help"}},
        {"plain", false, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh state: help unloaded, the window shown and normal, and
        // top-most off. This keeps the previous case from leaking into the next.
        tip->Unload();
        window->Show();
        window->set_window_state(forms::WindowState::normal);
        window->npc[4]->ToolTipText = "置顶";
        window->zhi_d(0);
        if (c.top_most) make_top_most();
        if (c.hidden) window->Hide();
        if (c.minimized) window->set_window_state(forms::WindowState::minimized);
        // Cleared after the setup, so only the calls made by choosing help are compared.
        windows.changes.clear();
        choose("help");
        EXPECT_EQ(windows.changes, c.changes);
        // Whatever state the window was in, help ends up loaded and shown, and the window is
        // visible and normal again. Top-most comes back only if the case had it.
        EXPECT_TRUE(tip->loaded() && tip->Visible);
        EXPECT_TRUE(window->Visible);
        EXPECT_EQ(window->window_state(), forms::WindowState::normal);
        EXPECT_EQ(window->TopMost, c.top_most);
    }
}

TEST_F(DialogOverWindow, OpeningTheDownloadFolderTurnsTopMostOffAsTheTopMostButtonDoes) {
    make_top_most();
    // With the download folder still empty, nothing is logged.
    choose("wenjianb");
    EXPECT_TRUE(world.log.take().empty()) << "an empty folder opens nothing and stays top-most";
    EXPECT_TRUE(window->TopMost);

    folder.put("down/film.rmvb", "x");
    choose("wenjianb");
    // Top-most goes off before the file manager opens, and it stays off.
    EXPECT_EQ(world.log.take(), (std::vector<std::string>{"topmost BA1 off", "explore " + folder / "down/"}));
    EXPECT_FALSE(window->TopMost);
    EXPECT_EQ(window->npc[4]->ToolTipText, "置顶");
    // The button shows its normal frame for "置顶", the first cell of its strip, not the one at 48.
    const forms::Image& button = window->npc[4]->surface;
    const forms::Image& strip = window->ppt[6]->surface;
    // Counts the pixels where the strip's first cell differs from its cell at 48. If none
    // differed, the equality check above could not tell the two cells apart.
    int differing = 0;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 24; ++x) {
            EXPECT_EQ(button.at(x, y), strip.at(x, y));
            differing += strip.at(x, y) != strip.at(48 + x, y);
        }
    EXPECT_GT(differing, 0);
}

}  // namespace
