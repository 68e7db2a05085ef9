#pragma once
// Drawing on a strip: flat fills, vertical gradients, and shapes filled with antialiased edges.
#include <functional>
#include <utility>
#include <vector>

#include "platform/forms/image.h"
#include "skins/skin_table.h"

namespace skins {

// A shape is the set of points it contains, in its own units.
using Shape = std::function<bool(double x, double y)>;

// Where a shape goes: its point (u, v) lands on the pixel point (x + u × scale, y + v × scale).
struct Placement {
    double x = 0;
    double y = 0;
    double scale = 1;
};

// Mixes b into a by t (0 keeps a, 1 gives b); alpha stays opaque.
forms::Pixel mix(forms::Pixel a, forms::Pixel b, double t);
// The colour of a vertical gradient from top to bottom at row y of height rows.
forms::Pixel gradient(forms::Pixel top, forms::Pixel bottom, int y, int height);

void fill_rect(forms::Image& image, Rect area, forms::Pixel colour);
// Blends colour over the area with the given opacity.
void tint_rect(forms::Image& image, Rect area, forms::Pixel colour, double opacity);
// Fills the pixels of `clip` that the shape covers, each blended by how much of it the shape covers.
void fill_shape(forms::Image& image, Rect clip, const Shape& shape, Placement at, forms::Pixel colour,
                double opacity = 1.0);

// Shapes, in their own units.
Shape rect_shape(double x0, double y0, double x1, double y1);
Shape round_rect_shape(double x0, double y0, double x1, double y1, double radius);
Shape circle_shape(double cx, double cy, double r);
Shape ellipse_shape(double cx, double cy, double rx, double ry);
Shape ring_shape(double cx, double cy, double outer, double inner);
// The part of a shape between two angles in degrees, measured clockwise from twelve o'clock about (cx, cy).
Shape sector(Shape shape, double cx, double cy, double from_degrees, double to_degrees);
// A straight stroke with round ends.
Shape segment_shape(double x0, double y0, double x1, double y1, double width);
Shape polygon_shape(std::vector<std::pair<double, double>> points);
Shape unite(std::vector<Shape> shapes);
Shape subtract(Shape shape, Shape hole);
Shape intersect(Shape a, Shape b);
Shape rotate(Shape shape, double cx, double cy, double degrees);
Shape mirror_x(Shape shape, double axis);

}  // namespace skins
