/*
 * Rasterises shapes onto forms::Image pixels. A Shape is a point predicate in its own units; the
 * factory functions build primitives, and the combinators (unite, subtract, intersect, rotate,
 * mirror_x, sector) wrap them in new predicates, so a composed shape is a tree of closures
 * evaluated at each sample. fill_shape maps each pixel's sub-samples back into shape units through
 * a Placement, counts the hits and blends the colour by that coverage with mix. Flat fills go
 * through tint_rect. Every fill first clips its rectangle to the image, so areas outside it are
 * skipped.
 */
#include "skins/generator/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skins {
namespace {

// Samples per pixel along each axis when measuring how much of a pixel a shape covers.
constexpr int samples = 4;

// Extracts the 8-bit channel that starts at bit `shift`.
int channel(forms::Pixel p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

// Intersects the area with the image; a width or height that would go negative becomes 0, so
// callers' loops run no rows. Example: area {-3, 2, 10, 5} on an 8-wide image gives x from 0 to 7,
// width 7.
Rect clipped(const forms::Image& image, Rect area) {
    const int x0 = std::max(area.x, 0);
    const int y0 = std::max(area.y, 0);
    const int x1 = std::min(area.x + area.w, image.width);
    const int y1 = std::min(area.y + area.h, image.height);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Zero points straight up (smaller y), and angles grow clockwise because image y runs downward: a
// point right of centre gives atan2(+, 0) = 90, one below gives 180, and one to the left gives
// -90, shifted to 270.
double angle_of(double x, double y, double cx, double cy) {
    double degrees = std::atan2(x - cx, cy - y) * 180.0 / std::numbers::pi;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

}  // namespace

// Only the three low channels are blended; alpha is forced to FF. A t outside 0..1 extrapolates,
// and the result is clamped to 0..255. Example: channels 100 and 200 at t 0.25 give 125.
forms::Pixel mix(forms::Pixel a, forms::Pixel b, double t) {
    forms::Pixel out = 0xFF000000;
    for (int shift = 0; shift < 24; shift += 8) {
        const double value = channel(a, shift) + (channel(b, shift) - channel(a, shift)) * t;
        out |= static_cast<forms::Pixel>(std::clamp(static_cast<int>(std::lround(value)), 0, 255)) << shift;
    }
    return out;
}

forms::Pixel gradient(forms::Pixel top, forms::Pixel bottom, int y, int height) {
    // Dividing by height - 1 makes row 0 exactly top and the last row exactly bottom; a height of
    // 0 or 1 would divide by zero, so top is returned instead. Example: height 5, row 2 gives t
    // 0.5.
    if (height <= 1) return top;
    return mix(top, bottom, std::clamp(static_cast<double>(y) / (height - 1), 0.0, 1.0));
}

void fill_rect(forms::Image& image, Rect area, forms::Pixel colour) { tint_rect(image, area, colour, 1.0); }

void tint_rect(forms::Image& image, Rect area, forms::Pixel colour, double opacity) {
    const Rect r = clipped(image, area);
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) image.at(x, y) = mix(image.at(x, y), colour, opacity);
}

void fill_shape(forms::Image& image, Rect clip, const Shape& shape, Placement at, forms::Pixel colour,
                double opacity) {
    const Rect r = clipped(image, clip);
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            // Counts how many of the samples × samples sub-pixel centres fall inside; pixels with
            // no hit are left untouched.
            int inside = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const double px = x + (sx + 0.5) / samples;
                    const double py = y + (sy + 0.5) / samples;
                    // Undoes the placement to get the point in shape units.
                    if (shape((px - at.x) / at.scale, (py - at.y) / at.scale)) ++inside;
                }
            }
            // Coverage scales the opacity: 8 of 16 samples hit at opacity 1 blends halfway.
            if (inside > 0)
                image.at(x, y) = mix(image.at(x, y), colour, opacity * inside / (samples * samples));
        }
    }
}

Shape rect_shape(double x0, double y0, double x1, double y1) {
    return [=](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

// dx and dy measure how far the point lies past the straight edges into a corner square; along an
// edge one of them is 0, so only corner points are tested against the radius. Example: radius 3,
// corner at (0,0), point (0.5,0.5) gives dx = dy = 2.5, and 12.5 > 9, so it is outside.
Shape round_rect_shape(double x0, double y0, double x1, double y1, double radius) {
    return [=](double x, double y) {
        if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
        const double dx = std::max({x0 + radius - x, x - (x1 - radius), 0.0});
        const double dy = std::max({y0 + radius - y, y - (y1 - radius), 0.0});
        return dx * dx + dy * dy <= radius * radius;
    };
}

Shape circle_shape(double cx, double cy, double r) { return ellipse_shape(cx, cy, r, r); }

Shape ellipse_shape(double cx, double cy, double rx, double ry) {
    return [=](double x, double y) {
        const double u = (x - cx) / rx;
        const double v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    };
}

Shape ring_shape(double cx, double cy, double outer, double inner) {
    return [=](double x, double y) {
        const double d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d <= outer * outer && d >= inner * inner;
    };
}

// When from exceeds to, the range wraps through 0, so 300 to 60 covers the top.
Shape sector(Shape shape, double cx, double cy, double from_degrees, double to_degrees) {
    return [=](double x, double y) {
        const double a = angle_of(x, y, cx, cy);
        const bool within = from_degrees <= to_degrees ? a >= from_degrees && a <= to_degrees
                                                        : a >= from_degrees || a <= to_degrees;
        return within && shape(x, y);
    };
}

Shape segment_shape(double x0, double y0, double x1, double y1, double width) {
    return [=](double x, double y) {
        const double dx = x1 - x0;
        const double dy = y1 - y0;
        const double length2 = dx * dx + dy * dy;
        // t is the projection clamped to the segment, so beyond either end the distance is
        // measured to the endpoint, which gives round caps; a zero-length segment becomes a disc
        // around (x0, y0).
        const double t = length2 > 0 ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length2, 0.0, 1.0) : 0.0;
        const double ex = x0 + t * dx - x;
        const double ey = y0 + t * dy - y;
        return ex * ex + ey * ey <= width * width / 4;
    };
}

Shape polygon_shape(std::vector<std::pair<double, double>> points) {
    return [points = std::move(points)](double x, double y) {
        bool inside = false;
        // Even-odd crossing test; a horizontal edge fails the straddle check before its division
        // is reached.
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    };
}

Shape unite(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](double x, double y) {
        // An empty list contains no points.
        return std::any_of(shapes.begin(), shapes.end(), [&](const Shape& s) { return s(x, y); });
    };
}

Shape subtract(Shape shape, Shape hole) {
    return [=](double x, double y) { return shape(x, y) && !hole(x, y); };
}

Shape intersect(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) && b(x, y); };
}

Shape rotate(Shape shape, double cx, double cy, double degrees) {
    // Samples the source at the point turned by -degrees, so the drawn shape turns by +degrees,
    // which looks clockwise with y running downward.
    const double a = -degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return [=](double x, double y) {
        const double dx = x - cx;
        const double dy = y - cy;
        return shape(cx + dx * c - dy * s, cy + dx * s + dy * c);
    };
}

Shape mirror_x(Shape shape, double axis) {
    // Reflects across the vertical line x = axis.
    return [=](double x, double y) { return shape(2 * axis - x, y); };
}

}  // namespace skins
