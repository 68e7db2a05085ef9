// The settings dialog on the headless backend, where a scenario cannot reach: the check
// boxes' values, a typed folder, the tabs' colours and the bytes and mode of the rewritten
// QvodPlayer.xml.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/config_file.h"
#include "platform/headless/world.h"
#include "tests/support/temp_folder.h"
#include "videobox/video_box.h"

namespace {

// Supplies no bitmaps, so the dialog builds without any images.
class NoResources : public Resources {
public:
    std::optional<forms::Image> bitmap(int) const override { return std::nullopt; }
};

// A program folder of its own with the settings dialog of a video box that never started.
struct DialogFixture {
    // The constructor body runs after every member exists, so the "qvod" folder is ready before a
    // test writes QvodPlayer.xml into it.
    DialogFixture() { std::filesystem::create_directory(folder / "qvod"); }
    void open(int page) {
        // Show loads the dialog before the click picks the page.
        dialog.Show();
        dialog.d_z_Click(page);
    }
    std::string config() const { return folder / "config.dll"; }
    // Reads the key from section S_q of config.dll, giving "0" when it is missing.
    std::string setting(const char* key) const { return read_ini(config(), "S_q", key, "0"); }

    TempFolder folder;
    NoResources resources;
    // Declaration order is construction order: the folder, then the world on its path, then the
    // program, then the reference into its dialog.
    headless::World world{folder.path(), "http://site.invalid/", resources};
    videobox::VideoBox app{world.platform};
    videobox::BA3& dialog = app.settings();
};

struct Option {
    int index;
    const char* key;
};
// Check-box index to config key; index 4 has no stored option here.
constexpr Option options[] = {{0, "s_size"}, {1, "s_h"},   {2, "s_bo"},   {3, "s_jd"},
                              {5, "quit"},   {6, "qvodk"}, {7, "qvodqi"}, {8, "s_pao"}};

TEST(SettingsDialog, OnlyAStoredOneShowsAnOptionOffAndApplyStoresOneOrTwo) {
    struct Stored {
        std::optional<std::string> value;  // nothing: the key is missing
        int shown;
    };
    // Only "1", even with a leading space, shows an option unticked; any other value, an empty one
    // or a missing key shows it ticked.
    const Stored stored[] = {{"1", 0}, {" 1", 0}, {"2", 1}, {"0", 1}, {std::nullopt, 1}, {"", 1}, {"abc", 1}};
    for (const Option& option : options)
        for (const Stored& s : stored) {
            SCOPED_TRACE(std::string(option.key) + "=" + s.value.value_or("<missing>"));
            DialogFixture f;
            f.folder.put("config.dll", s.value ? "[S_q]\r\n" + std::string(option.key) + "=" + *s.value + "\r\n" : "");
            f.open(1);
            EXPECT_EQ(f.dialog.Check1[option.index]->Value, s.shown);
            f.dialog.Check1[option.index]->Value = 1 - s.shown;
            f.dialog.cmdApply_Click();
            // Apply stores "1" for an unticked box and "2" for a ticked one.
            EXPECT_EQ(f.setting(option.key), s.shown == 1 ? "1" : "2");
            // Every other option, never set, showed ticked and is stored on.
            for (const Option& other : options) {
                if (other.index == option.index) continue;
                EXPECT_EQ(f.setting(other.key), "2") << other.key;
            }
        }
}

TEST(SettingsDialog, CancelKeepsNoTickAndReopeningShowsTheStoredOptions) {
    DialogFixture f;
    f.folder.put("config.dll", "[S_q]\r\nquit=2\r\n");
    f.open(1);
    f.dialog.Check1[5]->Value = 0;
    // Cancel unloads the dialog and leaves config.dll byte for byte as it was.
    f.dialog.cmdCancel_Click();
    EXPECT_FALSE(f.dialog.loaded());
    EXPECT_EQ(f.folder.get("config.dll"), "[S_q]\r\nquit=2\r\n");
    f.open(1);
    // Reopening reads quit=2 again, so the tick cleared before cancelling is back.
    EXPECT_EQ(f.dialog.Check1[5]->Value, 1);
}

TEST(SettingsDialog, TheSelectedTabIsHighlightedAndTheOthersPlain) {
    constexpr std::uint32_t white = 0xFFFFFF, black = 0x000000, highlight = 0x8000000D;
    DialogFixture f;
    EXPECT_EQ(f.dialog.Caption, "软件设置");
    f.open(0);
    // Going 2, 1, 0 means every click switches away from another tab; the selected tab gets the
    // highlight background and white text, and the others white background and black text.
    for (int page : {2, 1, 0}) {
        f.dialog.d_z_Click(page);
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(testing::Message() << "page " << page << " tab " << tab);
            EXPECT_EQ(f.dialog.d_z[tab]->BackColor, tab == page ? highlight : white);
            EXPECT_EQ(f.dialog.d_z[tab]->ForeColor, tab == page ? white : black);
        }
    }
    // A page the dialog does not have changes nothing.
    f.dialog.d_z_Click(3);
    // After the ignored click, page 0 is still shown with its caption unchanged.
    EXPECT_TRUE(f.dialog.p1[0]->Visible);
    EXPECT_EQ(f.dialog.bb.Caption, "关于软件");
}

TEST(SettingsDialog, AFolderTypedWithoutDriveIsStoredAsTheStandIn) {
    DialogFixture f;
    // qvodw names the folder whose QvodPlayer.xml the dialog reads and rewrites.
    f.folder.put("config.dll", "[S_q]\r\nqvodw=" + f.folder.path() + "/qvod/\r\n");
    f.folder.put("qvod/QvodPlayer.xml", "<a Defaultsavepath=\"E:\\Films\\\"/>\r\n");
    f.open(2);
    f.dialog.Text1.Text = "Films\\New";
    f.dialog.cmdApply_Click();
    // A typed folder without drive or root is replaced by "D:\Media\" both in the box and in the
    // XML file.
    EXPECT_EQ(f.dialog.Text1.Text, "D:\\Media\\");
    EXPECT_EQ(f.folder.get("qvod/QvodPlayer.xml"), "<a Defaultsavepath=\"D:\\Media\\\"/>\r\n");
}

TEST(SettingsDialog, TheRewrittenFileKeepsItsModeItsOtherBytesAndNoCompanion) {
    DialogFixture f;
    f.folder.put("config.dll", "[S_q]\r\nqvodw=" + f.folder.path() + "/qvod/\r\n");
    // UTF-8 text, a byte the code page cannot read and a folder in the code page.
    f.folder.put("qvod/QvodPlayer.xml", "<n>\xE5\xBD\xB1\x80</n>\n<a Defaultsavepath=\"E:\\\xD3\xB0\\\"/>");
    // A distinct mode is set first, so the test can check that rewriting keeps it.
    ASSERT_EQ(::chmod(f.folder.file("qvod/QvodPlayer.xml").c_str(), 0640), 0);
    f.open(2);
    // The dialog shows the stored folder converted out of the code page.
    EXPECT_EQ(f.dialog.Text1.Text, "E:\\影\\");
    f.dialog.Text1.Text = "F:\\片";
    f.dialog.cmdApply_Click();
    // Only the save path changes; the other bytes stay, the bare LF becomes CRLF, and the file now
    // ends in CRLF.
    EXPECT_EQ(f.folder.get("qvod/QvodPlayer.xml"), "<n>\xE5\xBD\xB1\x80</n>\r\n<a Defaultsavepath=\"F:\\\xC6\xAC\\\"/>\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(f.folder.file("qvod/QvodPlayer.xml").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    std::vector<std::string> names;
    // The rewrite leaves no other file behind in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(f.folder / "qvod")) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"QvodPlayer.xml"});
}

}  // namespace
