#pragma once
// A main window drawn from its own surfaces, the way a desktop shows them: the form's
// frame with every visible picture composed at its place inside its container, and a
// check that a block of the result shows a block of a skin strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/forms/form.h"
#include "platform/forms/units.h"

namespace composition {

struct Area {
    int x0, y0, x1, y1;  // x1 and y1 past the last pixel
};

// Where a control lies on the window and the part of it its containers let show;
// nothing when it or a container is hidden.
inline std::optional<std::pair<Area, Area>> placed(const forms::Form& window, const forms::Control& c) {
    if (!c.Visible) return std::nullopt;
    Area clip{0, 0, forms::to_pixels(window.Width), forms::to_pixels(window.Height)};
    int x = c.Left, y = c.Top;
    if (c.Container) {
        const auto holder = placed(window, *c.Container);
        if (!holder) return std::nullopt;
        x += holder->first.x0;
        y += holder->first.y0;
        clip = holder->second;
    }
    const Area own{x, y, x + c.Width, y + c.Height};
    const Area shown{std::max(own.x0, clip.x0), std::max(own.y0, clip.y0), std::min(own.x1, clip.x1),
                     std::min(own.y1, clip.y1)};
    return std::pair{own, shown};
}

}  // namespace composition

// The window's surface with its visible pictures over it, each inside its container in
// the order the form draws them; where a picture was never painted it shows its back colour.
inline forms::Image compose(const forms::Form& window) {
    forms::Image out = window.surface;
    for (const forms::Control* c : window.controls()) {
        const auto* picture = dynamic_cast<const forms::Picture*>(c);
        if (!picture) continue;
        const auto at = composition::placed(window, *picture);
        if (!at) continue;
        const auto [own, shown] = *at;
        for (int y = shown.y0; y < shown.y1; ++y)
            for (int x = shown.x0; x < shown.x1; ++x) {
                const int sx = x - own.x0, sy = y - own.y0;
                const bool painted = sx < picture->surface.width && sy < picture->surface.height;
                out.at(x, y) = painted ? picture->surface.at(sx, sy) : 0xFF000000 | picture->BackColor;
            }
    }
    return out;
}

// The w x h block at (x, y) of the composed window shows the block at (sx, sy) of the strip.
inline testing::AssertionResult shows_strip_block(const forms::Image& out, int x, int y, int w, int h,
                                                  const forms::Image& strip, int sx, int sy) {
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (out.at(x + col, y + row) != strip.at(sx + col, sy + row))
                return testing::AssertionFailure() << "(" << x + col << ", " << y + row << ") is not the strip at ("
                                                   << sx + col << ", " << sy + row << ")";
    return testing::AssertionSuccess();
}
