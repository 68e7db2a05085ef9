/*
 * Checks xdg_desktop_from, which reads a user-dirs text for a given home: a quoted XDG_DESKTOP_DIR
 * with $HOME replaced, escaped quotes undone and a trailing slash dropped gives the desktop
 * folder, while relative, unquoted, empty or unreadable text falls back to home/Desktop.
 */
#include "platform/posix/xdg_desktop.h"

#include <gtest/gtest.h>

namespace {

TEST(XdgDesktop, ReadsTheDesktopEntryOfTheUserDirectories) {
    // The last case shows that leading spaces and a carriage return before the newline are still
    // read.
    const std::pair<const char*, const char*> cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "/home/u/Desktop"},
        {"# comment\nXDG_DOWNLOAD_DIR=\"$HOME/Downloads\"\nXDG_DESKTOP_DIR=\"$HOME/桌面\"\n", "/home/u/桌面"},
        {"XDG_DESKTOP_DIR=\"/data/desk top/\"", "/data/desk top"},
        {"XDG_DESKTOP_DIR=\"$HOME/\"\n", "/home/u"},
        {"XDG_DESKTOP_DIR=\"$HOME/a\\\"b\"\n", "/home/u/a\"b"},
        {"XDG_DESKTOP_DIR=relative\n", "/home/u/Desktop"},
        {"XDG_DESKTOP_DIR=\"desk\"\n", "/home/u/Desktop"},
        {"", "/home/u/Desktop"},
        {"\xFF\xFE garbage\r\n", "/home/u/Desktop"},
        {"  XDG_DESKTOP_DIR=\"$HOME/D\"\r\n", "/home/u/D"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(xdg_desktop_from(text, "/home/u"), expected) << text;
}

}  // namespace
