#pragma once
// Saves the whole virtual screen as SCREENS_DIR/name.png, to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline void screenshot(const std::string& name) {
    std::filesystem::create_directories(SCREENS_DIR);
    const std::string command = "import -window root '" + std::string(SCREENS_DIR) + "/" + name + ".png'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}
