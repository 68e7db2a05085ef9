// The video box's settings dialog on the headless driver, without the main window around
// it: `start` gives the main menu's two items that open the dialog their actions, so that
// `menu shezhi` opens it on the options page and `menu about` on the about page. Takes the
// arguments the scenario test gives `play`.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/headless/scenario_driver.h"
#include "platform/headless/world.h"
#include "videobox/video_box.h"

namespace {

class NoResources : public Resources {
public:
    std::optional<forms::Image> bitmap(int) const override { return std::nullopt; }
};

class SettingsDialogOnly : public headless::Program {
public:
    explicit SettingsDialogOnly(videobox::VideoBox& app) : app_(app) {}
    void start(const std::string&) override {
        for (auto [item_name, page] : {std::pair{"shezhi", 1}, std::pair{"about", 0}})
            for (forms::Form* form : app_.forms())
                if (forms::MenuItem* item = form->find_menu_item(item_name))
                    item->Click = [this, page = page] {
                        app_.settings().Show();
                        app_.settings().d_z_Click(page);
                    };
    }
    std::vector<forms::Form*> forms() override { return app_.forms(); }

private:
    videobox::VideoBox& app_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string program_dir, script;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--program-dir" && i + 1 < argc) program_dir = argv[++i];
        else if (arg == "--script" && i + 1 < argc) script = argv[++i];
        else if (arg != "--headless") {
            std::cerr << "usage: settings_dialog_play --headless --program-dir DIR --script FILE\n";
            return 2;
        }
    }
    std::ifstream in(script);
    if (program_dir.empty() || !in) {
        std::cerr << "settings_dialog_play: needs a program folder and a readable script\n";
        return 2;
    }
    const NoResources resources;
    headless::World world(program_dir, "http://127.0.0.1:18960/video/", resources);
    videobox::VideoBox app(world.platform);
    SettingsDialogOnly program(app);
    headless::ScenarioDriver driver(world, program, std::cout, std::cerr);
    return driver.run(in) ? 0 : 2;
}
