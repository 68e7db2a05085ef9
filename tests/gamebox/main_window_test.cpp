// The main window as a whole, where the driver cannot see: every pane silent once its
// page begins to load.
#include <gtest/gtest.h>

#include "tests/gamebox/headless_game.h"

namespace {

TEST(GameWindow, EveryPaneIsSilentOnceItsPageBeginsToLoad) {
    HeadlessGame game;
    for (const char* pane : {"Web1", "Web2", "Webr", "Web3", "Web4", "Web5", "adweb", "Web6"}) {
        const auto* browser = game.world.browsers.find(pane);
        ASSERT_NE(browser, nullptr) << pane;
        EXPECT_TRUE(browser->silent) << pane;
    }
}

}  // namespace
