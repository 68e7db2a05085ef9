/*
 * Maps each Pictogram to a Shape in pictogram units, built by composing the canvas primitives and
 * set operations; the caller chooses placement and scale. Helpers in the anonymous namespace are
 * reused by several cases, and mirror_x, rotate and a vertical flip derive variants from them,
 * such as next from previous and pin from pinned. Pictogram::none yields a shape that contains
 * nothing, and a value the switch does not list throws std::invalid_argument.
 */
#include "skins/generator/pictograms.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace skins {
namespace {

// A rectangular frame whose top band is `top` thick and whose other three sides are `side` thick;
// maximize uses 2.5 on top against 1.5 elsewhere.
Shape outline(double x0, double y0, double x1, double y1, double side, double top) {
    return subtract(rect_shape(x0, y0, x1, y1), rect_shape(x0 + side, y0 + top, x1 - side, y1 - side));
}

Shape play_triangle() { return polygon_shape({{4, 2.5}, {4, 13.5}, {13.5, 8}}); }

Shape speaker() {
    return polygon_shape({{1.5, 5.8}, {4.5, 5.8}, {8.5, 2.2}, {8.5, 13.8}, {4.5, 10.2}, {1.5, 10.2}});
}

Shape previous_track() {
    // A bar on the left and a triangle pointing left; next mirrors it about x = 8.
    return unite({rect_shape(2.5, 3, 4.5, 13), polygon_shape({{13.5, 3}, {13.5, 13}, {5, 8}})});
}

Shape corner_brackets() {
    // One L-shaped corner at the top left; mirroring about x = 8 and flipping with y → 16 - y give
    // the other three corners.
    const Shape corner = unite({rect_shape(2, 2, 6.5, 3.6), rect_shape(2, 2, 3.6, 6.5)});
    const Shape right = mirror_x(corner, 8);
    const auto below = [](Shape s) { return Shape([s](double x, double y) { return s(x, 16 - y); }); };
    return unite({corner, right, below(corner), below(right)});
}

Shape upright_pin() {
    // Parts listed top to bottom: cap, tapered body, wide collar and a round-ended stroke below
    // it.
    return unite({
        round_rect_shape(5.3, 1.2, 10.7, 3.6, 0.8),
        polygon_shape({{6.4, 3.5}, {9.6, 3.5}, {10.4, 8.6}, {5.6, 8.6}}),
        round_rect_shape(3.2, 8.5, 12.8, 10.3, 0.8),
        segment_shape(8, 10, 8, 15.2, 1.3),
    });
}

Shape gamepad() {
    // The cross and two discs are cut out of the rounded body, so the background shows through
    // them.
    return subtract(round_rect_shape(0.5, 4, 15.5, 13, 4),
                    unite({rect_shape(2.9, 7.8, 6.7, 9.2), rect_shape(4.1, 6.6, 5.5, 10.4), circle_shape(10.8, 7.3, 1.1),
                           circle_shape(12.7, 9.6, 1.1)}));
}

Shape star() {
    std::vector<std::pair<double, double>> points;
    // Ten vertices, one every 36 degrees, alternate between radius 7.4 and 3.0 about (8, 8.8),
    // starting straight up: i = 0 gives (8, 1.4).
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 7.4 : 3.0;
        const double a = i * std::numbers::pi / 5;
        points.emplace_back(8 + r * std::sin(a), 8.8 - r * std::cos(a));
    }
    return polygon_shape(std::move(points));
}

Shape window_with_panel() {
    // The same frame as compact_mode, with a tall filled block inside its right side.
    return unite({outline(1.5, 2.5, 14.5, 13.5, 1.5, 1.5), rect_shape(9.5, 4, 13, 12)});
}

}  // namespace

Shape pictogram_shape(Pictogram pictogram) {
    switch (pictogram) {
    case Pictogram::none:
        return [](double, double) { return false; };
    case Pictogram::logo_video:
        // The triangle is cut out of the disc, so it shows as a hole.
        return subtract(circle_shape(8, 8, 7.5), polygon_shape({{6, 4.3}, {6, 11.7}, {12, 8}}));
    case Pictogram::logo_game:
    case Pictogram::game:
        return gamepad();
    case Pictogram::compact_mode:
        return unite({outline(1.5, 2.5, 14.5, 13.5, 1.5, 1.5), rect_shape(7.5, 7.5, 12, 11.5)});
    case Pictogram::skin:
        return subtract(polygon_shape({{0.8, 5}, {5, 2}, {11, 2}, {15.2, 5}, {13.2, 8.2}, {12, 7.2}, {12, 14.2},
                                       {4, 14.2}, {4, 7.2}, {2.8, 8.2}}),
                        circle_shape(8, 1.6, 2.3));
    case Pictogram::main_menu:
        return unite({rect_shape(3, 4, 13, 5.6), rect_shape(3, 7.2, 13, 8.8), rect_shape(3, 10.4, 13, 12)});
    case Pictogram::minimize:
        return rect_shape(3.5, 10.5, 12.5, 12.2);
    case Pictogram::maximize:
        return outline(3, 3, 13, 13, 1.5, 2.5);
    case Pictogram::restore:
        // The rear frame loses whatever lies under the front frame's box, so the two outlines
        // cross without overlapping lines.
        return unite({subtract(outline(5, 2, 14, 11, 1.5, 2), rect_shape(2, 5, 11, 14)), outline(2, 5, 11, 14, 1.5, 2)});
    case Pictogram::close:
        return unite({segment_shape(4, 4, 12, 12, 1.9), segment_shape(12, 4, 4, 12, 1.9)});
    case Pictogram::pin:
        // pin is pinned turned 45 degrees about (8, 8), which shows as clockwise on screen.
        return rotate(upright_pin(), 8, 8, 45);
    case Pictogram::pinned:
        return upright_pin();
    case Pictogram::home:
        return subtract(polygon_shape({{8, 1.2}, {15, 7.6}, {13.4, 7.6}, {13.4, 14.6}, {2.6, 14.6}, {2.6, 7.6}, {1, 7.6}}),
                        rect_shape(6.6, 9.6, 9.4, 14.6));
    case Pictogram::player:
        return unite({subtract(round_rect_shape(0.8, 2, 15.2, 12.6, 1.6), rect_shape(2.4, 3.6, 13.6, 11)),
                      polygon_shape({{6.4, 4.9}, {6.4, 9.7}, {10.6, 7.3}}), rect_shape(4.5, 13.6, 11.5, 15)});
    case Pictogram::tv:
        return unite({subtract(round_rect_shape(0.8, 4.6, 15.2, 14.2, 1.6), rect_shape(2.4, 6.2, 13.6, 12.6)),
                      segment_shape(4.8, 1, 8, 4.6, 1.3), segment_shape(11.2, 1, 8, 4.6, 1.3),
                      rect_shape(3.5, 14, 5.2, 15.5), rect_shape(10.8, 14, 12.5, 15.5)});
    case Pictogram::music:
        return unite({ellipse_shape(4.6, 12.6, 2.5, 2), ellipse_shape(12.2, 10.8, 2.5, 2), rect_shape(5.9, 3.6, 7.2, 12.6),
                      rect_shape(13.5, 1.8, 14.8, 10.8),
                      polygon_shape({{5.9, 3.6}, {14.8, 1.2}, {14.8, 3.7}, {5.9, 6.1}})});
    case Pictogram::apps:
        return unite({round_rect_shape(1.5, 1.5, 7.2, 7.2, 1.4), round_rect_shape(8.8, 1.5, 14.5, 7.2, 1.4),
                      round_rect_shape(1.5, 8.8, 7.2, 14.5, 1.4), round_rect_shape(8.8, 8.8, 14.5, 14.5, 1.4)});
    case Pictogram::online: {
        const Shape disc = circle_shape(8, 8, 6.6);
        // A ring, a vertical ellipse band, and three horizontal bands that the intersection with
        // disc trims so they stop inside the ring.
        return unite({ring_shape(8, 8, 7.3, 6), subtract(ellipse_shape(8, 8, 3.4, 6.6), ellipse_shape(8, 8, 2.2, 6.6)),
                      intersect(disc, unite({rect_shape(0, 7.4, 16, 8.6), rect_shape(0, 4.2, 16, 5.2),
                                             rect_shape(0, 10.8, 16, 11.8)}))});
    }
    case Pictogram::my_games:
        return unite({circle_shape(2.8, 4, 1.4), circle_shape(2.8, 8, 1.4), circle_shape(2.8, 12, 1.4),
                      rect_shape(5.5, 3.2, 14.5, 4.8), rect_shape(5.5, 7.2, 14.5, 8.8), rect_shape(5.5, 11.2, 14.5, 12.8)});
    case Pictogram::fun:
        // The sector from 105 to 255 degrees keeps the lower part of the inner ring, below the two
        // dots.
        return unite({ring_shape(8, 8, 7.3, 6), circle_shape(5.6, 6.2, 1.2), circle_shape(10.4, 6.2, 1.2),
                      sector(ring_shape(8, 8, 4.4, 3.2), 8, 8, 105, 255)});
    case Pictogram::play:
        return play_triangle();
    case Pictogram::pause:
        return unite({rect_shape(3.5, 3, 6.8, 13), rect_shape(9.2, 3, 12.5, 13)});
    case Pictogram::stop:
        return round_rect_shape(3, 3, 13, 13, 1.4);
    case Pictogram::previous:
        return previous_track();
    case Pictogram::next:
        return mirror_x(previous_track(), 8);
    case Pictogram::sound:
        // Both arcs keep 40 to 140 degrees, the part of each ring to the right of the speaker.
        return unite({speaker(), sector(ring_shape(8.5, 8, 4.3, 3), 8.5, 8, 40, 140),
                      sector(ring_shape(8.5, 8, 7, 5.7), 8.5, 8, 40, 140)});
    case Pictogram::muted:
        return unite({speaker(), segment_shape(10.4, 5.6, 14.6, 10.4, 1.6), segment_shape(14.6, 5.6, 10.4, 10.4, 1.6)});
    case Pictogram::full_screen:
        return corner_brackets();
    case Pictogram::open_file:
        return unite({polygon_shape({{8, 2.5}, {14, 9}, {2, 9}}), rect_shape(2, 11, 14, 13.3)});
    case Pictogram::shutdown:
        // The ring skips 322 through 0 to 38 degrees, leaving a gap at the top, and the stroke
        // runs down into that gap.
        return unite({sector(ring_shape(8, 8.8, 6.4, 4.8), 8, 8.8, 38, 322), segment_shape(8, 1.6, 8, 7.6, 1.8)});
    case Pictogram::side_bar:
        return window_with_panel();
    case Pictogram::restart:
        // The ring covers 90 to 360 degrees, leaving the upper-right quarter open; the triangle
        // sits at its top end.
        return unite({sector(ring_shape(8, 8.6, 6.2, 4.6), 8, 8.6, 90, 360),
                      polygon_shape({{7.6, 0.2}, {11.8, 3.2}, {7.6, 6.2}})});
    case Pictogram::favourite:
        return star();
    case Pictogram::screenshot:
        // The disc is cut out and a smaller disc put back, leaving a thin gap ring between them.
        return unite({subtract(unite({round_rect_shape(0.8, 4.4, 15.2, 14, 1.6), rect_shape(5, 2.4, 11, 5)}),
                               circle_shape(8, 9.1, 3.4)),
                      circle_shape(8, 9.1, 2)});
    case Pictogram::download:
        return unite({rect_shape(7, 1.5, 9, 7.5), polygon_shape({{3.6, 6.5}, {12.4, 6.5}, {8, 11}}),
                      rect_shape(1.8, 12.6, 14.2, 14.4), rect_shape(1.8, 10.2, 3.5, 14.4), rect_shape(12.5, 10.2, 14.2, 14.4)});
    case Pictogram::panel_hide:
        return unite({window_with_panel(), polygon_shape({{4, 5.3}, {7.2, 8}, {4, 10.7}})});
    case Pictogram::panel_show:
        return unite({window_with_panel(), polygon_shape({{7.2, 5.3}, {4, 8}, {7.2, 10.7}})});
    case Pictogram::grip_hide:
        // These span y 16 to 24, beyond the 0 to 16 box the other cases draw in; the handle
        // painter places pictograms at scale 1, in cell pixels.
        return polygon_shape({{0, 16}, {3, 20}, {0, 24}});
    case Pictogram::grip_show:
        return polygon_shape({{3, 16}, {0, 20}, {3, 24}});
    }
    // Reached only for a value the switch does not list.
    throw std::invalid_argument("unknown pictogram");
}

}  // namespace skins
