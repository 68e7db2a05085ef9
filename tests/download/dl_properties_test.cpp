// The download control's properties: the target path rules, the redirect flags as
// they read back, and what is kept in the container's property store.
#include <gtest/gtest.h>

#include <functional>

#include "tests/download/headless_host.h"

namespace {

// Shared address for these tests; a target path forms only while an address is set.
const std::string url = "http://site/game/abc.swf";

struct PathCase {
    std::string assigned;
    std::string folder;
    std::string target;
};

// SaveFilePath reads back the assigned path up to and including its last separator, either '/' or
// '\\' as the mixed case shows. SaveFileName reads back that folder plus the name part of the
// assigned path, so "/home/u/flash/12.swf" keeps 12.swf although the address ends in abc.swf.
TEST(DLTargetPath, FolderAndTargetWhicheverIsAssignedFirst) {
    const PathCase cases[] = {
        {"D:\\games\\abc.swf", "D:\\games\\", "D:\\games\\abc.swf"},
        {"/home/u/flash/12.swf", "/home/u/flash/", "/home/u/flash/12.swf"},
        {"D:/games\\abc.swf", "D:/games\\", "D:/games\\abc.swf"},
        // A name that also occurs inside the folder leaves the folder whole.
        {"/data/abc.swf/abc.swf", "/data/abc.swf/", "/data/abc.swf/abc.swf"},
        // No name part: the folder stays as assigned and is the target itself.
        {"/games/", "/games/", "/games/"},
        // No folder part: nothing to save into.
        {"abc.swf", "", ""},
    };
    for (const auto& c : cases) {
        // Each case runs twice, with the path assigned before and after the address, so the split
        // must not depend on an address being present when the path is assigned.
        for (const bool path_first : {true, false}) {
            SCOPED_TRACE(c.assigned + (path_first ? " path first" : " url first"));
            HeadlessHost host;
            auto dl = host.make_control();
            if (path_first) dl->set_SaveFilePath(c.assigned);
            dl->set_FileURL(url);
            if (!path_first) dl->set_SaveFilePath(c.assigned);
            EXPECT_EQ(dl->SaveFilePath(), c.folder);
            EXPECT_EQ(dl->SaveFileName(), c.target);
        }
    }
}

// SaveFileName stays empty until both address and folder are set. Clearing the address empties it
// again while the folder is kept.
TEST(DLTargetPath, NeedsBothAddressAndFolder) {
    HeadlessHost host;
    auto dl = host.make_control();
    dl->set_SaveFilePath("/srv/flash/abc.swf");
    EXPECT_EQ(dl->SaveFileName(), "");
    dl->set_FileURL(url);
    EXPECT_EQ(dl->SaveFileName(), "/srv/flash/abc.swf");
    dl->set_FileURL("");
    EXPECT_EQ(dl->SaveFileName(), "");
}

// reads is what RenameOnRedirect() is expected to return for the two assigned flags.
struct RedirectFlags {
    bool fail_on_redirect;
    bool rename_on_redirect;
    bool reads;
};

// RenameOnRedirect reads true only for the pair fail false and rename true. With FailOnRedirect
// set, the rename flag reads false whatever was stored.
TEST(DLRedirectFlags, RenameReadsOnlyWhenRedirectsDoNotFail) {
    const RedirectFlags cases[] = {
        {true, true, false},
        {true, false, false},
        {false, true, true},
        {false, false, false},
    };
    for (const auto& c : cases) {
        HeadlessHost host;
        auto dl = host.make_control();
        dl->set_FailOnRedirect(c.fail_on_redirect);
        dl->set_RenameOnRedirect(c.rename_on_redirect);
        EXPECT_EQ(dl->RenameOnRedirect(), c.reads) << c.fail_on_redirect << c.rename_on_redirect;
    }
}

// The rename flag is stored even while masked. Assigned true under the default FailOnRedirect of
// true it reads false, and it reads true as soon as FailOnRedirect is cleared.
TEST(DLRedirectFlags, ClearingFailOnRedirectShowsTheStoredRenameFlag) {
    HeadlessHost host;
    auto dl = host.make_control();
    dl->set_RenameOnRedirect(true);
    EXPECT_FALSE(dl->RenameOnRedirect());
    dl->set_FailOnRedirect(false);
    EXPECT_TRUE(dl->RenameOnRedirect());
}

// write_properties on a fresh control leaves the store empty. The defaults it holds are BackColor
// 0x8000000F and ForeColor 0x80000012, the desktop colour numbers the painting tests map to button
// face and button text. The remaining defaults are BorderStyle 1, both flags true and the host's
// ambient font.
TEST(DLPropertyStore, NewInstanceSavesNothingBeyondItsDefaults) {
    HeadlessHost host;
    auto dl = host.make_control();
    dl->write_properties();
    EXPECT_TRUE(host.store.values().empty());
    EXPECT_EQ(dl->BackColor(), 0x8000000Fu);
    EXPECT_EQ(dl->ForeColor(), 0x80000012u);
    EXPECT_TRUE(dl->Enabled);
    EXPECT_EQ(dl->Font(), HeadlessHost::ambient_font);
    EXPECT_EQ(dl->BorderStyle(), 1);
    EXPECT_TRUE(dl->FailOnRedirect());
    EXPECT_TRUE(dl->ShowProgress());
}

// The designed control lives in an inner block, so it is gone before the second control reads the
// same host store. Only the store carries the values across.
TEST(DLPropertyStore, SavedPropertiesLoadIntoAnotherInstance) {
    HeadlessHost host;
    const Font bold{"Arial", 12, true, false, false, false};
    {
        auto designed = host.make_control();
        designed->set_BackColor(0x00FF00);
        designed->set_ForeColor(0x0000FF);
        designed->set_Enabled(false);
        designed->set_Font(bold);
        designed->set_BorderStyle(0);
        designed->set_FileURL(url);
        designed->set_SaveFilePath("/srv/flash/abc.swf");
        designed->set_FailOnRedirect(false);
        designed->set_RenameOnRedirect(false);
        designed->set_ShowProgress(false);
        designed->write_properties();
    }
    // Colours and BorderStyle are stored as std::int64_t. SaveFilePath is stored as its folder
    // only, "/srv/flash/", not as the full assigned path.
    const std::map<std::string, PropertyValue> expected = {
        {"BackColor", std::int64_t{0x00FF00}},
        {"ForeColor", std::int64_t{0x0000FF}},
        {"Enabled", false},
        {"Font", bold},
        {"BorderStyle", std::int64_t{0}},
        {"FileURL", url},
        {"SaveFilePath", std::string("/srv/flash/")},
        {"FailOnRedirect", false},
        {"RenameOnRedirect", false},
        {"ShowProgress", false},
    };
    EXPECT_EQ(host.store.values(), expected);

    auto loaded = host.make_control();
    loaded->read_properties();
    EXPECT_EQ(loaded->BackColor(), 0x00FF00u);
    EXPECT_EQ(loaded->ForeColor(), 0x0000FFu);
    EXPECT_FALSE(loaded->Enabled);
    EXPECT_EQ(loaded->Font(), bold);
    EXPECT_EQ(loaded->BorderStyle(), 0);
    EXPECT_EQ(loaded->FileURL(), url);
    // The folder loads back as saved. The name part assigned to the designed control is not in the
    // store, so it is not restored.
    EXPECT_EQ(loaded->SaveFilePath(), "/srv/flash/");
    EXPECT_FALSE(loaded->FailOnRedirect());
    EXPECT_FALSE(loaded->RenameOnRedirect());
    EXPECT_FALSE(loaded->ShowProgress());
}

// Values written straight into the store skip the folder split. The loaded SaveFilePath keeps the
// whole path, and SaveFileName stays empty although FileURL is set. An empty changed() shows that
// loading marks no key changed.
TEST(DLPropertyStore, LoadedPathsStayAsSavedAndGiveNoTarget) {
    HeadlessHost host;
    host.store.write("FileURL", url, std::string());
    host.store.write("SaveFilePath", std::string("D:\\games\\abc.swf"), std::string());
    auto dl = host.make_control();
    dl->read_properties();
    EXPECT_EQ(dl->SaveFilePath(), "D:\\games\\abc.swf");
    EXPECT_EQ(dl->SaveFileName(), "");
    EXPECT_TRUE(host.store.changed().empty());
}

// Each of these entries has either the wrong type (text for a colour or flag, a bool for the font)
// or a value out of range (-1 as a colour, 7 as a border). Each loads as the default of its
// property.
TEST(DLPropertyStore, UnreadableSavedValuesLoadAsDefaults) {
    HeadlessHost host;
    host.store.write("BackColor", std::int64_t{-1}, std::int64_t{0});
    host.store.write("ForeColor", std::string("red"), std::int64_t{0});
    host.store.write("BorderStyle", std::int64_t{7}, std::int64_t{1});
    host.store.write("FailOnRedirect", std::string("no"), true);
    host.store.write("Font", true, false);
    auto dl = host.make_control();
    dl->read_properties();
    EXPECT_EQ(dl->BackColor(), 0x8000000Fu);
    EXPECT_EQ(dl->ForeColor(), 0x80000012u);
    EXPECT_EQ(dl->BorderStyle(), 1);
    EXPECT_TRUE(dl->FailOnRedirect());
    EXPECT_EQ(dl->Font(), HeadlessHost::ambient_font);
}

// One assignment paired with the single store key it must mark changed.
struct Setter {
    std::function<void(bkDLControl&)> assign;
    std::string key;
};

// Each setter runs on its own host, and changed() must hold exactly its key. set_FailOnRedirect,
// for example, changes how RenameOnRedirect reads, yet marks only its own key.
TEST(DLPropertyStore, EveryAssignmentMarksItsKeyChanged) {
    const Setter setters[] = {
        {[](bkDLControl& dl) { dl.set_BackColor(1); }, "BackColor"},
        {[](bkDLControl& dl) { dl.set_ForeColor(2); }, "ForeColor"},
        {[](bkDLControl& dl) { dl.set_Enabled(false); }, "Enabled"},
        {[](bkDLControl& dl) { dl.set_Font(Font{"Arial", 10, false, false, false, false}); }, "Font"},
        {[](bkDLControl& dl) { dl.set_BorderStyle(0); }, "BorderStyle"},
        {[](bkDLControl& dl) { dl.set_FileURL(url); }, "FileURL"},
        {[](bkDLControl& dl) { dl.set_SaveFilePath("/a/b.swf"); }, "SaveFilePath"},
        {[](bkDLControl& dl) { dl.set_FailOnRedirect(false); }, "FailOnRedirect"},
        {[](bkDLControl& dl) { dl.set_RenameOnRedirect(false); }, "RenameOnRedirect"},
        {[](bkDLControl& dl) { dl.set_ShowProgress(false); }, "ShowProgress"},
    };
    for (const auto& setter : setters) {
        HeadlessHost host;
        auto dl = host.make_control();
        setter.assign(*dl);
        EXPECT_EQ(host.store.changed(), std::vector<std::string>{setter.key});
    }
}

// Only 0 and 1 are taken. The value 2 leaves the default 1 in place and marks nothing changed.
TEST(DLPropertyStore, BorderStyleRefusesValuesOtherThanNoneAndSingle) {
    HeadlessHost host;
    auto dl = host.make_control();
    dl->set_BorderStyle(2);
    EXPECT_EQ(dl->BorderStyle(), 1);
    EXPECT_TRUE(host.store.changed().empty());
}

}  // namespace
