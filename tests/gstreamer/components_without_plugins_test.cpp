#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gstreamer/gst_components.h"
#include "tests/support/temp_folder.h"

namespace {

// A system without GStreamer's plugins: the player cannot be created, which the start-up
// check hears as the error of an object that cannot be created, and no player is made.
TEST(GstComponentsWithoutPlugins, PlayerIsNotCreatable) {
    const TempFolder folder;
    ::setenv("GST_PLUGIN_SYSTEM_PATH_1_0", folder.path().c_str(), 1);
    ::setenv("GST_PLUGIN_PATH_1_0", folder.path().c_str(), 1);
    ::setenv("GST_REGISTRY_1_0", folder.file("registry.bin").c_str(), 1);
    desktop::GstComponents components(desktop::PlayerOptions{"fakesink", ""});
    EXPECT_EQ(components.try_create("clsid:F3D0D36F-23F8-4682-A195-74C92B03D4AF"), error_cannot_create_object);
    EXPECT_EQ(components.create_player(), nullptr);
}

}  // namespace
