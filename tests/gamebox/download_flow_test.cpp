// The game's download from the toolbar over a scripted reader: what the status row
// says at each stage, the file and list entry it leaves, and that one download runs
// at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "gamebox/texts.h"
#include "tests/gamebox/headless_game.h"

namespace {

using headless::complete;
using headless::notify;
using headless::ReadStep;
namespace rs = read_status;
namespace texts = gamebox::texts;

// The scripted reader answers this address, and the default link of press_download carries it, so
// scripts keyed to it are what each download asks for.
const std::string game_url = "http://site.invalid/swf/12.swf";
// The id is 12, the address is game_url and the name is "Tank" with a trailing "/". The first test
// expects the record "Tank|12|12|1", so that slash never reaches the list.
const std::string game_link = "keluflash://12$$$" + game_url + "$$$Tank/";

std::string file_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets a fresh game in its own folder. window must stay declared after game, since
// members are set up in declaration order and it dereferences game.window.
struct DownloadFlow : ::testing::Test {
    HeadlessGame game;
    gamebox::BA1& window = *game.window;

    // The downloaded game is expected at program/flash/<id>.swf, inside the program folder that
    // HeadlessGame makes.
    std::filesystem::path game_file() const { return std::filesystem::path(game.folder.path()) / "program" / "flash" / "12.swf"; }
    std::string downloads() const { return file_text(std::filesystem::path(game.folder.path()) / "program" / "app" / "date_d.dat"); }

    // The link goes into downurl before toolbar button 5 is clicked, because the click reads it.
    // Pumping the loop afterwards lets the scripted read steps run before the test checks
    // anything.
    void press_download(const std::string& link = game_link) {
        window.downurl = link;
        window.c_z_Click(5);
        game.world.loop.pump();
    }
    // The progress row is the bar, the percent label and the stop label. It counts as shown only
    // when all three are visible.
    bool row_shown() const { return window.dl->Visible && window.lbca.Visible && window.dlting.Visible; }
    // Taking the log also empties it, so a later check sees only new lines.
    bool has_balloon() {
        const auto log = game.world.log.take();
        return std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.find(texts::download_still_running) != std::string::npos;
        });
    }
};

// The script announces 6 bytes, reports 3 of 6, ends, then completes with "abcdef". The saved file
// must hold exactly those completed bytes.
TEST_F(DownloadFlow, SavesTheGameAndListsItFromTheStart) {
    game.world.url_reader.script(game_url, {notify(rs::begin_data, {}, 0, 6), notify(rs::data_arriving, {}, 3, 6),
                                            notify(rs::data_ended, {}, 6, 6), complete("abcdef")});
    press_download();
    EXPECT_EQ(window.lblCount.Caption, texts::download_finished);
    EXPECT_EQ(file_text(game_file()), "abcdef");
    EXPECT_EQ(window.download_running, "0");
    EXPECT_FALSE(window.dl->Visible || window.lbca.Visible || window.dlting.Visible);
    // Only the first line, up to its CRLF, is compared.
    EXPECT_EQ(downloads().substr(0, downloads().find("\r\n")), "Tank|12|12|1") << "the last \"/\" of the link is dropped";

    // Pressing again for a game whose file is already there only reports it.
    press_download();
    EXPECT_EQ(window.lblCount.Caption, texts::download_already_done);
}

// The total is 3 * 1024 * 1024 / 2 = 1572864 bytes, shown as "1.5M". The script reports 786432 of
// them, which shows as "50%". It never ends, so the download stays running.
TEST_F(DownloadFlow, ProgressRowFollowsTheStatusAndStopAllowsANewDownload) {
    game.world.url_reader.script(game_url, {notify(rs::begin_data, {}, 0, 3 * 1024 * 1024 / 2),
                                            notify(rs::data_arriving, {}, 3 * 1024 * 1024 / 4, 3 * 1024 * 1024 / 2)});
    press_download();
    EXPECT_EQ(window.lblCount.Caption, std::string(texts::download_size) + "1.5M");
    EXPECT_EQ(window.lbca.Caption, "50%");
    ASSERT_TRUE(row_shown());
    // The bar starts 10 pixels past the right edge of the status label. The percent label sits 75
    // pixels after the bar, and the stop label 25 after that.
    EXPECT_EQ(window.dl->Left, window.lblCount.Left + window.lblCount.Width + 10);
    EXPECT_EQ(window.dl->Top, 18);
    EXPECT_EQ(window.dl->Width, 70);
    EXPECT_EQ(window.dl->Height, 7);
    EXPECT_EQ(window.lbca.Left, window.dl->Left + 75);
    EXPECT_EQ(window.dlting.Left, window.lbca.Left + 25);
    EXPECT_EQ(window.dlting.Caption, texts::download_stop_caption);
    EXPECT_EQ(window.dlting.ToolTipText, texts::tip_stop_download);

    // Clearing the log first means has_balloon sees only what the second press wrote.
    game.world.log.take();
    press_download();
    EXPECT_TRUE(has_balloon()) << "a second download is refused while one runs";

    // Stopping leaves no partial file behind and clears download_running.
    window.dlting.Click();
    game.world.loop.pump();
    EXPECT_EQ(window.lblCount.Caption, texts::download_stopped);
    EXPECT_EQ(window.download_running, "0");
    EXPECT_FALSE(std::filesystem::exists(game_file()));

    // A new script replaces the stopped one, showing that the stop freed the single download slot.
    game.world.url_reader.script(game_url, {notify(rs::data_ended, {}, 2, 2), complete("ok")});
    press_download();
    EXPECT_EQ(window.lblCount.Caption, texts::download_finished);
    EXPECT_EQ(file_text(game_file()), "ok");
}

// The three cases run one after another in the same window. Each case can only start if the
// failure before it cleared download_running.
TEST_F(DownloadFlow, FailedTransfersEndAsFailedAndLeaveNoFile) {
    const struct {
        const char* what;
        std::vector<ReadStep> script;
    } cases[] = {
        {"not found", {notify(rs::error, {}, 0, 0, "HTTP/1.1 404 Not Found")}},
        {"dropped midway", {notify(rs::begin_data, {}, 0, 10), notify(rs::data_arriving, {}, 4, 10),
                            notify(rs::error, {}, 0, 0, "connection reset")}},
        {"nothing received", {notify(rs::begin_data, {}, 0, 0), notify(rs::data_ended, {}, 0, 0), complete("")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.world.url_reader.script(game_url, c.script);
        press_download();
        EXPECT_EQ(window.lblCount.Caption, texts::download_failed);
        EXPECT_EQ(window.download_running, "0");
        EXPECT_FALSE(row_shown());
        EXPECT_FALSE(std::filesystem::exists(game_file()));
    }
    // After every kind of failure, a good transfer still finishes.
    game.world.url_reader.script(game_url, {notify(rs::data_ended, {}, 2, 2), complete("ok")});
    press_download();
    EXPECT_EQ(window.lblCount.Caption, texts::download_finished);
}

// A kelujf link is refused with a status line and no message. The other links fail for their
// address or id and get a message with an empty status.
TEST_F(DownloadFlow, RefusedGamesStartNothing) {
    const struct {
        const char* link;
        std::string_view status;
        bool message;
    } cases[] = {
        {"kelujf://12$$$http://site.invalid/swf/12.swf$$$Tank", texts::download_points_refused, false},
        {"keluflash://12$$$game12$$$Tank", "", true},
        {"keluflash://12$$$http://site.invalid/12.htm$$$Tank", "", true},
        {"keluflash://../12$$$http://site.invalid/swf/12.swf$$$Tank", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // Clearing the caption first makes the empty expected status a real check, not something
        // left over from the previous case.
        window.lblCount.Caption = "";
        game.world.log.take();
        press_download(c.link);
        EXPECT_EQ(window.lblCount.Caption, c.status);
        EXPECT_EQ(window.download_running, "0");
        const auto log = game.world.log.take();
        const bool message = std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.find(texts::download_not_possible) != std::string::npos;
        });
        EXPECT_EQ(message, c.message);
    }
    // None of the refused links ever reached the reader.
    EXPECT_TRUE(game.world.url_reader.requests().empty());
}

}  // namespace
