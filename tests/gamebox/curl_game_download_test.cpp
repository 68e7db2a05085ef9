// The game's download from the toolbar over the libcurl reader against nginx on this
// machine: the game lands in the games folder and is listed when the program starts
// again; a game the server does not have and a transfer the server breaks off fail,
// leave no file, and the next download works.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "gamebox/ba1.h"
#include "gamebox/game_box.h"
#include "gamebox/main_mod.h"
#include "gamebox/texts.h"
#include "platform/headless/world.h"
#include "platform/posix/curl_url_reader.h"
#include "platform/posix/system_loop.h"
#include "skins/gamebox_resources.h"
#include "tests/support/cut_short_server.h"
#include "tests/support/nginx_server.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace std::chrono_literals;
namespace texts = gamebox::texts;

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The game box on the headless backend, but with the system's loop and the libcurl
// reader, so that its download goes over the network.
struct NetworkedGame {
    explicit NetworkedGame(const std::string& program_dir)
        : world(program_dir, "http://site.invalid/game/", resources),
          platform{loop,           world.clock,      world.random,  world.dialogs,       world.shell,
                   world.adapters, world.components, world.screen,  world.windows,       world.browsers,
                   world.http,     world.processes,  world.tray,    world.window_search, world.power,
                   world.instances, world.master_mute, reader,      world.property_store, world.hot_key,
                   world.autostart, resources,       world.label_font, program_dir,    "http://site.invalid/game/"} {
        gamebox::Main_Mod::Main(app);
        window = app.main_window();
        loop.pump();
    }

    // Presses download for the game at url and waits for the transfer to end.
    bool download(const std::string& id, const std::string& url) {
        window->downurl = "keluflash://" + id + "$$$" + url + "$$$Tank";
        window->c_z_Click(5);
        return loop.run_until([this] { return window->download_running == "0"; }, 60s);
    }

    skins::GameboxResources resources;
    posix::SystemLoop loop;
    posix::CurlUrlReader reader{loop};
    headless::World world;
    Platform platform;
    gamebox::GameBox app{platform};
    gamebox::BA1* window = nullptr;
};

TEST(CurlGameDownload, SavesTheGameListedAtTheNextStart) {
    NginxServer server("");
    ASSERT_EQ(server.failure(), "");
    std::filesystem::create_directories(server.www() + "/swf");
    const std::string bytes(200 * 1024 + 3, 'g');
    std::ofstream(server.www() + "/swf/12.swf", std::ios::binary) << bytes;
    TempFolder folder;
    const std::filesystem::path flash = std::filesystem::path(folder.path()) / "flash";
    {
        NetworkedGame game(folder.path());
        ASSERT_TRUE(game.download("13", server.url("/swf/missing.swf")));
        EXPECT_EQ(game.window->lblCount.Caption, texts::download_failed);
        EXPECT_FALSE(std::filesystem::exists(flash / "13.swf"));

        // A server that hangs up a third of the way through.
        CutShortServer cut(200000, 65536);
        ASSERT_NE(cut.port(), 0);
        cut.hang_up();
        ASSERT_TRUE(game.download("14", cut.url("/swf/14.swf")));
        EXPECT_EQ(game.window->lblCount.Caption, texts::download_failed);
        EXPECT_FALSE(std::filesystem::exists(flash / "14.swf"));

        ASSERT_TRUE(game.download("12", server.url("/swf/12.swf")));
        EXPECT_EQ(game.window->lblCount.Caption, texts::download_finished);
        EXPECT_EQ(file_text(flash / "12.swf"), bytes);
    }
    // The page is written anew from the list at the start, the failed game's entry too.
    const std::filesystem::path page = std::filesystem::path(folder.path()) / "app" / "d.htm";
    std::filesystem::remove(page);
    NetworkedGame again(folder.path());
    EXPECT_EQ(file_text(std::filesystem::path(folder.path()) / "app" / "date_d.dat").substr(0, 12), "Tank|12|12|1");
    EXPECT_NE(file_text(page).find("<a href=open://3>"), std::string::npos) << "every started download is listed";
}

}  // namespace
