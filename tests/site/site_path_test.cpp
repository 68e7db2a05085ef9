/*
 * Checks that path_inside maps a request onto a file under a canonical site root and refuses any
 * request that would lead elsewhere. The fixture builds a temporary tree with a page, one symbolic
 * link that stays inside the root and two that lead out, plus a sibling folder whose name starts
 * with the root's name. The test then runs a table of requests against that tree.
 */
#include "site/server/site_path.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace site {
namespace {

namespace fs = std::filesystem;

// A site folder with a page, a link that stays inside, a link that leads out, and a
// folder beside it whose name starts like the site folder's.
class SitePath : public ::testing::Test {
protected:
    SitePath() {
        fs::create_directories(folder.file("www/video"));
        fs::create_directories(folder.file("www-old"));
        folder.put("www/video/index.html", "page");
        folder.put("secret.txt", "secret");
        folder.put("www-old/page.html", "old");
        fs::create_symlink(folder.file("www/video"), folder.file("www/inside"));
        fs::create_symlink(folder.file("secret.txt"), folder.file("www/video/out.txt"));
        fs::create_symlink(folder.path(), folder.file("www/up"));
        // canonical resolves any links or dots in the temporary path, so root compares equal to
        // the paths path_inside resolves.
        root = fs::canonical(folder.file("www"));
    }
    TempFolder folder;
    fs::path root;
};

TEST_F(SitePath, KeepsRequestsInsideTheFolder) {
    const struct {
        const char* request;
        const char* inside;  // below root, or nullptr for refused
    } cases[] = {
        {"/", ""},
        {"/video/index.html", "video/index.html"},
        {"/video/", "video"},
        {"/inside/index.html", "video/index.html"},
        {"/video/missing.html", "video/missing.html"},
        {"/video/../video/index.html", nullptr},
        {"/../secret.txt", nullptr},
        {"/..", nullptr},
        {"/video/out.txt", nullptr},
        {"/up/secret.txt", nullptr},
        {"/up", nullptr},
        {"/../www-old/page.html", nullptr},
        {"video/index.html", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        // Accepted requests start with "/"; a ".." segment is refused even when it would land back
        // inside, while a missing file under the root is still accepted.
        const auto resolved = path_inside(root, c.request);
        if (c.inside == nullptr) {
            EXPECT_EQ(resolved, std::nullopt) << c.request;
        } else {
            ASSERT_TRUE(resolved) << c.request;
            // weakly_canonical lets the comparison work for "video/missing.html", which does not
            // exist.
            EXPECT_EQ(fs::weakly_canonical(root / c.inside), fs::weakly_canonical(*resolved)) << c.request;
        }
    }
    // The explicit length 22 keeps the embedded NUL: the 17 characters of "/video/index.html", the
    // NUL and ".png".
    EXPECT_EQ(path_inside(root, std::string_view("/video/index.html\0.png", 22)), std::nullopt);
}

}  // namespace
}  // namespace site
