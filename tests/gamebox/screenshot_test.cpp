// A screenshot of the game is a real bitmap file, as an image tool reads it, of what the
// game pane showed, in a folder of the game's name on the desktop.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "gamebox/screenshot_name.h"
#include "platform/forms/bitmap_file.h"
#include "tests/gamebox/headless_game.h"

namespace {

namespace fs = std::filesystem;

// Reads four bytes from `at` onward as one unsigned 32-bit number, most significant byte first;
// for example the bytes 00 00 01 2D give 301. The caller must see to it that `at + 4` is within
// the string.
std::uint32_t big_endian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The picture as gdk-pixbuf decodes the file: width, height and RGB rows from the top,
// through its command-line converter to the raw pixdata format.
struct Decoded {
    int width = 0, height = 0;
    std::string rgb;
};

// Runs the converter with the bitmap as input and the temporary folder as the output place, reads
// the result and removes it again. Gives nullopt when the command exits non-zero or when the
// header is short, lacks the magic or names another pixel type.
std::optional<Decoded> decode_with_gdk_pixbuf(const std::string& file, const TempFolder& folder) {
    const std::string out = folder / "decoded.pixdata";
    const std::string command = "gdk-pixbuf-pixdata '" + file + "' '" + out + "' 2>/dev/null";
    // The converter's error output is thrown away, so only its exit status tells failure apart.
    if (std::system(command.c_str()) != 0) return std::nullopt;
    const std::string bytes = folder.get("decoded.pixdata");
    fs::remove(out);
    // Header: "GdkP", length, type (0x01010001: RGB, 8 bits, raw), row stride, width, height.
    if (bytes.size() < 24 || bytes.compare(0, 4, "GdkP") != 0 || big_endian(bytes, 8) != 0x01010001u)
        return std::nullopt;
    // Width is read at offset 16 and height at offset 20, as the header comment above lays out.
    Decoded picture{static_cast<int>(big_endian(bytes, 16)), static_cast<int>(big_endian(bytes, 20)), {}};
    const std::uint32_t stride = big_endian(bytes, 12);
    // Each row is taken at a multiple of the stride but only `width * 3` bytes long, so any row
    // padding is dropped. A width of 301 keeps 903 bytes a row, which is why the rows of `rgb`
    // line up with the expected string built in the test.
    for (int y = 0; y < picture.height; ++y)
        picture.rgb += bytes.substr(24 + static_cast<std::size_t>(y) * stride, static_cast<std::size_t>(picture.width) * 3);
    return picture;
}

// `command -v` exits with 0 only when the converter is on the search path; the first test skips
// itself otherwise.
bool have_gdk_pixbuf() { return std::system("command -v gdk-pixbuf-pixdata >/dev/null 2>&1") == 0; }

class Screenshot : public testing::Test {
protected:
    // Sizes the pane and opens a game address whose last `$$$` part, "Snake", is the name the
    // screenshot folder gets below the desktop.
    Screenshot() {
        // An odd width, so that the file's rows need padding.
        game.window->zz[1]->Width = 301;
        game.window->zz[1]->Height = 200;
        game.window->Web1.Navigate("keluflash://12$$$http://g.example/12.swf$$$Snake");
        // Empties the log, so each test sees only the entries that its own clicks cause.
        game.world.log.take();
    }
    // Collects the regular files under `folder` at any depth. The error_code overloads turn a
    // missing folder into an empty list rather than an exception.
    std::vector<fs::path> files_below(const fs::path& folder) {
        std::vector<fs::path> found;
        std::error_code ec;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file()) found.push_back(it->path());
        return found;
    }
    HeadlessGame game;
    const std::string desktop = game.folder / "program/Desktop";
};

TEST_F(Screenshot, IsABitmapFileOfTheGamePaneInTheGamesFolderOnTheDesktop) {
    if (!have_gdk_pixbuf()) GTEST_SKIP() << "gdk-pixbuf-pixdata (libgdk-pixbuf2.0-bin) decodes the file";
    gamebox::BA1& window = *game.window;
    // Clicking index 4 of `c_z` is what saves the screenshot, as the asserts that follow show.
    window.c_z_Click(4);
    const auto saved = files_below(desktop);
    ASSERT_EQ(saved.size(), 1u);
    const std::string name = saved[0].filename().string();
    EXPECT_EQ(saved[0].parent_path(), fs::path(desktop) / "Snake");
    // A saved name is three digits and ".bmp", seven characters, and its number is at least 100.
    ASSERT_EQ(name.size(), 7u);
    EXPECT_EQ(name.substr(3), ".bmp");
    EXPECT_GE(std::stoi(name.substr(0, 3)), 100);
    EXPECT_EQ(game.world.log.take(), std::vector<std::string>{"balloon Tornavi提示: | 截图完成。路径:" + saved[0].string()});
    EXPECT_TRUE(window.c_z[4]->Enabled);
    EXPECT_TRUE(window.Picture1.surface.empty()) << "the picture is cleared once saved";

    const auto decoded = decode_with_gdk_pixbuf(saved[0].string(), game.folder);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, window.Web2.Width);
    ASSERT_EQ(decoded->height, window.Web2.Height);
    // The pane is drawn afresh into an image of its own size; that image is what the file must
    // match.
    forms::Image shown(window.Web2.Width, window.Web2.Height);
    window.Web2.print(shown);
    std::string expected;
    // Packs every pixel, top row first, as three bytes taken from bits 16–23, 8–15 and 0–7 of its
    // value. This is the same order that the decoded rows carry.
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            for (const int shift : {16, 8, 0}) expected += static_cast<char>((shown.at(x, y) >> shift) & 0xFF);
    EXPECT_TRUE(decoded->rgb == expected) << "the file shows the game pane pixel for pixel";
}

// The desktop folder exists, but a plain file sits at the game folder's path, so saving fails. The
// check then asks for no balloon, an enabled button and that blocking file as the only file under
// the desktop.
TEST_F(Screenshot, ThatCannotBeSavedIsNotReportedAndTheButtonWorksAgain) {
    // The game's folder cannot be made: a file holds its name.
    fs::create_directory(desktop);
    game.folder.put("program/Desktop/Snake", "a file");
    game.window->c_z_Click(4);
    EXPECT_TRUE(game.world.log.take().empty());
    EXPECT_TRUE(game.window->c_z[4]->Enabled);
    EXPECT_EQ(files_below(desktop).size(), 1u);
}

TEST(ScreenshotName, LeavesOutSeparatorsAndControlsAndRefusesNamesThatNameNoFolder) {
    // Blanks at either end are trimmed; slashes, backslashes and control bytes are dropped, while
    // percent escapes stay as they are. Names that end up empty, "." or ".." give nullopt. "../.."
    // loses its slash and becomes the plain name "....".
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Snake", "Snake"},
        {"  超级玛丽 ", "超级玛丽"},
        {"a\\b/c", "abc"},
        {"x\ty\nz\x7F\xC2\x85!", "xyz!"},
        {"%u8D85%20", "%u8D85%20"},
        {"..", std::nullopt},
        {".", std::nullopt},
        {" / \\ ", std::nullopt},
        {"../..", "...."},
        {"", std::nullopt},
    };
    for (const auto& [name, folder] : cases) EXPECT_EQ(gamebox::screenshot_folder_name(name), folder) << name;
}

// A picture zero pixels wide makes an empty string, which stands for no file at all.
TEST(BitmapFile, AnEmptyPictureMakesNoFile) { EXPECT_EQ(forms::bitmap_file(forms::Image(0, 5)), ""); }

}  // namespace
