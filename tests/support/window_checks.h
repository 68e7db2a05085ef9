#pragma once
// Checks on a window's controls shared by the tests of both main windows: where a
// control lies, and which block of a skin strip a button shows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/form.h"

struct Box {
    int left, top, width, height;
    friend bool operator==(const Box&, const Box&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Box& b) {
        return out << "(" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ")";
    }
};

// Control name(index) lies at box; index -1 outside control arrays.
struct Expected {
    std::string name;
    int index;
    Box box;
};

inline void expect_boxes(const forms::Form& window, const std::vector<Expected>& rows) {
    for (const Expected& row : rows) {
        const forms::Control* c = window.find(row.name, row.index);
        ASSERT_NE(c, nullptr) << row.name;
        EXPECT_EQ((Box{c->Left, c->Top, c->Width, c->Height}), row.box)
            << row.name << (row.index >= 0 ? "(" + std::to_string(row.index) + ")" : "");
    }
}

// The button shows the block at (x, y) of the strip, as far as the button reaches.
inline testing::AssertionResult shows_block(const forms::Image& strip, const forms::Picture& button, int x, int y) {
    const forms::Image& face = button.surface;
    if (face.width != button.Width || face.height != button.Height)
        return testing::AssertionFailure() << "surface " << face.width << "x" << face.height;
    for (int dy = 0; dy < face.height; ++dy)
        for (int dx = 0; dx < face.width; ++dx)
            if (face.at(dx, dy) != strip.at(x + dx, y + dy))
                return testing::AssertionFailure() << "differs from the strip's block at " << x << "," << y << " in pixel "
                                                   << dx << "," << dy;
    return testing::AssertionSuccess();
}

// A mouse event without buttons at (x, y).
inline forms::MouseEvent at(float x, float y) {
    forms::MouseEvent e;
    e.x = x;
    e.y = y;
    return e;
}
