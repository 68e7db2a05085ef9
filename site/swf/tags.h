#pragma once
// The tags a movie is built from, each returned whole: header and body.
#include <cstdint>
#include <string>
#include <vector>

#include "site/swf/records.h"

namespace swf {

Bytes tag(std::uint16_t code, const Bytes& body);

// No network access, no ActionScript 3: the movie's scripts run as AVM1 actions.
Bytes file_attributes();
Bytes set_background_color(const Rgb& colour);
// A closed outline through `corners` (relative to the shape's origin) filled with one colour.
Bytes define_shape(std::uint16_t id, const Rgb& fill, const std::vector<Point>& corners);
// Puts character `id` at `depth`, optionally naming the instance so scripts can reach it.
Bytes place_object(std::uint16_t id, std::uint16_t depth, Point at, const std::string& name = {});
// Moves whatever stands at `depth`.
Bytes move_object(std::uint16_t depth, Point to);
Bytes show_frame();
Bytes end();
Bytes do_action(const Bytes& actions);
// A movie clip whose own timeline is `control_tags` (an end tag is added).
Bytes define_sprite(std::uint16_t id, std::uint16_t frame_count, const Bytes& control_tags);

}  // namespace swf
