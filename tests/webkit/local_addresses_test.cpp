// The behaviour's local paths and the addresses the panes load them from.
#include "platform/webkit/local_addresses.h"

#include <gtest/gtest.h>

#include "platform/webkit/served_file.h"
#include "tests/support/temp_folder.h"

#include <filesystem>

namespace {

// The form of base that a server would give: loopback address, port, secret and trailing slash.
const std::string base = "http://127.0.0.1:4000/secret/";

TEST(LocalAddresses, PathsMapToThePanesAddressesAndBack) {
    // Paths under the folder become base plus the percent-encoded path, with the query and
    // fragment kept. A space in the path becomes %20, while a space in the query stays as it is.
    const desktop::LocalAddresses addresses("/opt/tornavi/", base);
    struct Case {
        std::string address;
        std::string uri;
    };
    // /opt/tornavi2/ shares the folder's prefix but is not inside it, so it becomes a file URI.
    // Other schemes pass through unchanged, and every case must also map back.
    const Case cases[] = {
        {"/opt/tornavi/app/flash.htm?12", base + "app/flash.htm?12"},
        {"/opt/tornavi/c.htm", base + "c.htm"},
        {"/opt/tornavi/app/游戏 1.htm#top", base + "app/%E6%B8%B8%E6%88%8F%201.htm#top"},
        {"/opt/tornavi2/x.htm", "file:///opt/tornavi2/x.htm"},
        {"/home/u/视频.htm?a b", "file:///home/u/%E8%A7%86%E9%A2%91.htm?a b"},
        {"http://site/game/a.asp?id=1", "http://site/game/a.asp?id=1"},
        {"eebovod://12|name", "eebovod://12|name"},
        {"about:blank", "about:blank"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(addresses.to_uri(c.address), c.uri) << c.address;
        EXPECT_EQ(addresses.to_address(c.uri), c.address) << c.uri;
    }
}

TEST(LocalAddresses, WithoutAServerTheFolderIsReadAsFiles) {
    // The folder is given without a trailing slash here. With an empty base, folder paths become
    // file URIs too.
    const desktop::LocalAddresses addresses("/opt/tornavi", "");
    EXPECT_EQ(addresses.to_uri("/opt/tornavi/app/flash.htm?12"), "file:///opt/tornavi/app/flash.htm?12");
    EXPECT_EQ(addresses.to_address("http://site/game/"), "http://site/game/");
}

TEST(LocalAddresses, BrokenEscapesStayAsTheyAre) {
    // A % that is not followed by two hex digits is kept literally.
    EXPECT_EQ(desktop::unescape("a%zz%4"), "a%zz%4");
    // Hex digits may be either case, and the three escaped bytes join into one UTF-8 character.
    EXPECT_EQ(desktop::unescape("%41%e6%B8%b8"), "A游");
    EXPECT_EQ(desktop::unescape("%"), "%");
}

TEST(ServedFile, ContentTypeFollowsTheExtension) {
    struct Case {
        const char* file;
        const char* type;
    };
    // The extension is matched without regard to case, and a dot in a folder name is not an
    // extension.
    const Case cases[] = {
        {"/p/ruffle/core.wasm", "application/wasm"}, {"/p/app/FLASH.HTM", "text/html"},
        {"/p/flash/12.swf", "application/x-shockwave-flash"}, {"/p/ruffle/ruffle.js", "text/javascript"},
        {"/p/config", "application/octet-stream"}, {"/p/dir.d/file", "application/octet-stream"},
    };
    for (const Case& c : cases) EXPECT_STREQ(desktop::content_type_of(c.file), c.type) << c.file;
}

// Whatever the escapes, a request reads only regular files inside the folder.
TEST(ServedFile, StaysInsideTheFolder) {
    TempFolder root;
    std::filesystem::create_directories(root / "program/app");
    root.put("outside.txt", "private");
    root.put("program/app/flash.htm", "game");
    std::filesystem::create_symlink(root / "outside.txt", root / "program/link.txt");
    const std::string folder = root / "program";
    // A readable file inside the folder comes back as its canonical path, with escapes decoded
    // first (%66 gives f).
    EXPECT_EQ(desktop::served_file(folder, "app/flash.htm"), std::filesystem::canonical(folder + "/app/flash.htm").string());
    EXPECT_EQ(desktop::served_file(folder, "app/%66lash.htm"), std::filesystem::canonical(folder + "/app/flash.htm").string());
    // A parent step, escaped or not, a link leaving the folder, a folder, an empty path, an
    // escaped zero byte and a missing file all give no file.
    for (const char* path : {"../outside.txt", "%2e%2e/outside.txt", "app%2F..%2F..%2Foutside.txt", "link.txt", "app",
                             "", "app/flash.htm%00.txt", "app/none.htm"})
        EXPECT_EQ(desktop::served_file(folder, path), std::nullopt) << path;
}

}  // namespace
