/*
 * Builds the three demo movies tag by tag. Each opens with the file attributes and stage colour,
 * defines its shapes, places them and shows a first frame. Then it either moves the objects frame
 * by frame or, for the key game, hands movement to a looping script clip. Each returned game
 * carries the frame count its movie header states.
 */
#include "site/swf/games.h"

#include <cmath>
#include <numbers>

#include "site/swf/actions.h"
#include "site/swf/movie.h"
#include "site/swf/tags.h"

namespace swf {

namespace {

// Tags measure in twips, so (3, 4) pixels becomes (60, 80).
Point pixels(std::int32_t x, std::int32_t y) { return {x * twips_per_pixel, y * twips_per_pixel}; }

std::vector<Point> square(std::int32_t size) {
    return {pixels(0, 0), pixels(size, 0), pixels(size, size), pixels(0, size)};
}

std::vector<Point> rectangle(std::int32_t width, std::int32_t height) {
    return {pixels(0, 0), pixels(width, 0), pixels(width, height), pixels(0, height)};
}

// A five-pointed star around the origin, first point up.
std::vector<Point> star(double outer_radius, double inner_radius) {
    // Ten corners alternate outer and inner radius, 36 degrees apart, starting at -90 degrees,
    // which is up since y grows downward; radius 22 puts the first corner at (0, -440) twips.
    std::vector<Point> corners;
    for (int i = 0; i < 10; ++i) {
        const double radius = (i % 2 == 0 ? outer_radius : inner_radius) * twips_per_pixel;
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        corners.push_back({static_cast<std::int32_t>(std::lround(radius * std::cos(angle))),
                           static_cast<std::int32_t>(std::lround(radius * std::sin(angle)))});
    }
    return corners;
}

Bytes opening(const Rgb& background) {
    Bytes tags = file_attributes();
    append(tags, set_background_color(background));
    return tags;
}

// Adds `frames` frames in which each object at depth 1, 2, ... goes where `where` says.
template <class Where>
void animate(Bytes& tags, std::uint16_t objects, std::uint16_t frames, Where where) {
    // Frame 0 is the one the caller already showed with its placements, so this adds frames - 1
    // more. Callers place character id at the same depth, so where can index its table by depth -
    // 1.
    for (std::uint16_t frame = 1; frame < frames; ++frame) {
        for (std::uint16_t depth = 1; depth <= objects; ++depth) append(tags, move_object(depth, where(depth, frame)));
        append(tags, show_frame());
    }
}

// If key `key` is held, adds `step` pixels to the property of the clip at `target`.
Bytes steering(std::int32_t key, const std::string& target, Property property, std::int32_t step) {
    // SetProperty pops value, property and target, so target and property go first. The second
    // pair with GetProperty fetches the current value, and Add2 leaves current plus step on top.
    Bytes body = push_string(target);
    append(body, push_integer(property));
    append(body, push_string(target));
    append(body, push_integer(property));
    append(body, action(action_get_property));
    append(body, push_integer(step));
    append(body, action(action_add2));
    append(body, action(action_set_property));

    // CallMethod pops the method name, the object, the argument count and then the argument, so
    // this calls Key.isDown(key).
    Bytes out = push_integer(key);
    append(out, push_integer(1));  // one argument
    append(out, push_string("Key"));
    append(out, action(action_get_variable));
    append(out, push_string("isDown"));
    append(out, action(action_call_method));
    // Not inverts the result, so If jumps over the whole body when the key is not held.
    append(out, action(action_not));
    append(out, branch_if(static_cast<std::int16_t>(body.size())));
    append(out, body);
    return out;
}

}  // namespace

Game stars_game() {
    constexpr Rgb sky{0x0B, 0x16, 0x3A};
    constexpr std::uint16_t frames = 48;
    struct Star {
        std::int32_t x, y, radius;
    };
    constexpr Star field[] = {{70, 90, 22}, {180, 250, 30}, {290, 120, 18}, {360, 300, 26}, {430, 170, 20}};
    constexpr std::uint16_t count = std::size(field);

    Bytes tags = opening(sky);
    for (std::uint16_t i = 0; i < count; ++i) {
        const auto id = static_cast<std::uint16_t>(i + 1);
        append(tags, define_shape(id, {0xFF, 0xD7, 0x3C}, star(field[i].radius, field[i].radius * 0.45)));
        append(tags, place_object(id, id, pixels(field[i].x, field[i].y)));
    }
    append(tags, show_frame());
    // Each star drifts right and bobs up and down, one full swing per loop.
    animate(tags, count, frames, [&](std::uint16_t depth, std::uint16_t frame) {
        const Star& s = field[depth - 1];
        // Adding depth offsets each star's phase, so they bob out of step; frame / frames gives
        // one full sine period over the 48 frames.
        const double phase = 2 * std::numbers::pi * frame / frames + depth;
        // x drifts one pixel per frame, reaching +47 at the last frame before the loop sets it
        // back; the bob is at most 12 pixels either way.
        return pixels(s.x + frame, s.y + static_cast<std::int32_t>(std::lround(12 * std::sin(phase))));
    });
    append(tags, end());
    // frame_count matches the 1 + 47 show_frame tags written above.
    return {"stars.swf", sky, frames, movie({.frame_count = frames}, tags)};
}

Game blocks_game() {
    constexpr Rgb paper{0xF2, 0xE8, 0xCF};
    constexpr std::uint16_t frames = 36;
    constexpr std::int32_t block = 40;
    constexpr std::int32_t top = 40;
    constexpr std::int32_t floor_y = 340;
    struct Falling {
        std::int32_t x;
        Rgb colour;
        std::uint16_t start;  // frame it starts falling
    };
    constexpr Falling blocks[] = {{150, {0xD6, 0x3A, 0x2F}, 0},
                                  {210, {0x2E, 0x86, 0xC1}, 8},
                                  {270, {0x3C, 0xA5, 0x4A}, 16},
                                  {330, {0xF0, 0x9A, 0x1C}, 24}};
    constexpr std::uint16_t count = std::size(blocks);
    // The floor takes id and depth 5, beyond the depths animate moves, so it stays put.
    constexpr std::uint16_t floor_id = count + 1;

    Bytes tags = opening(paper);
    for (std::uint16_t i = 0; i < count; ++i) {
        const auto id = static_cast<std::uint16_t>(i + 1);
        append(tags, define_shape(id, blocks[i].colour, square(block)));
        append(tags, place_object(id, id, pixels(blocks[i].x, top)));
    }
    append(tags, define_shape(floor_id, {0x5B, 0x4A, 0x3A}, rectangle(300, 16)));
    // 300 pixels wide from x 125, so it spans 125 to 425 under blocks set between 150 and 370.
    append(tags, place_object(floor_id, floor_id, pixels(125, floor_y)));
    append(tags, show_frame());
    // A block waits for its turn, then falls 25 pixels a frame until it rests on the floor.
    animate(tags, count, frames, [&](std::uint16_t depth, std::uint16_t frame) {
        const Falling& b = blocks[depth - 1];
        // Example: the block starting at 8 has fallen 250 pixels by frame 18, its top at 290; at
        // frame 19 it would reach 315, so the clamp holds it at 300, its bottom on the floor.
        const std::int32_t fallen = frame > b.start ? (frame - b.start) * 25 : 0;
        return pixels(b.x, std::min(top + fallen, floor_y - block));
    });
    append(tags, end());
    return {"blocks.swf", paper, frames, movie({.frame_count = frames}, tags)};
}

BoxPlacement keys_box() { return {{100, 180}, 40, {0xFF, 0x8C, 0x1A}}; }

Game keys_game() {
    constexpr Rgb meadow{0x1F, 0x5C, 0x38};
    constexpr std::uint16_t box_shape = 1;
    constexpr std::uint16_t box_clip = 2;
    constexpr std::uint16_t pump_clip = 3;
    constexpr std::int32_t step = 8;
    const BoxPlacement box = keys_box();

    Bytes tags = opening(meadow);
    append(tags, define_shape(box_shape, box.colour, square(box.size)));
    // The box shape sits at the clip's own origin, so changing the clip's _x and _y moves the box.
    Bytes box_timeline = place_object(box_shape, 1, {});
    append(box_timeline, show_frame());
    append(tags, define_sprite(box_clip, 1, box_timeline));
    // Named "box" so the script's _root.box reaches this clip at depth 1.
    append(tags, place_object(box_clip, 1, pixels(box.top_left.x, box.top_left.y), "box"));

    // A clip of two frames whose first frame reads the arrow keys: it plays in a loop,
    // so the keys are read once every two frames of the movie.
    const std::string target = "_root.box";
    // Key codes 37 to 40 are left, up, right and down; left and up subtract step.
    Bytes steer = steering(37, target, property_x, -step);
    append(steer, steering(38, target, property_y, -step));
    append(steer, steering(39, target, property_x, step));
    append(steer, steering(40, target, property_y, step));
    Bytes pump_timeline = do_action(steer);
    append(pump_timeline, show_frame());
    append(pump_timeline, show_frame());
    append(tags, define_sprite(pump_clip, 2, pump_timeline));
    append(tags, place_object(pump_clip, 2, {}));
    append(tags, show_frame());
    append(tags, end());
    return {"keys.swf", meadow, 1, movie({.frame_count = 1}, tags)};
}

std::vector<Game> all_games() { return {stars_game(), blocks_game(), keys_game()}; }

}  // namespace swf
