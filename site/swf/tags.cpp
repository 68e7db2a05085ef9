/*
 * Puts each tag body behind a record header through tag(). A timeline defines shapes once by id,
 * places objects at a depth and later moves them by depth alone. show_frame closes each frame and
 * end closes a timeline; a sprite nests a whole timeline of such tags inside one tag.
 */
#include "site/swf/tags.h"

#include <algorithm>

namespace swf {

namespace {

enum Code : std::uint16_t {
    code_end = 0,
    code_show_frame = 1,
    code_define_shape = 2,
    code_set_background_color = 9,
    code_do_action = 12,
    code_place_object2 = 26,
    code_define_sprite = 39,
    code_file_attributes = 69,
};

enum PlaceFlag : std::uint8_t {
    place_move = 0x01,
    place_has_character = 0x02,
    place_has_matrix = 0x04,
    place_has_name = 0x20,
};

Rect bounds_of(const std::vector<Point>& corners) {
    // An empty corner list gives a zero rectangle; otherwise the box starts at the first corner,
    // so min and max never compare against zero.
    if (corners.empty()) return {};
    Rect box{corners[0].x, corners[0].x, corners[0].y, corners[0].y};
    for (const Point& p : corners) {
        box.x_min = std::min(box.x_min, p.x);
        box.x_max = std::max(box.x_max, p.x);
        box.y_min = std::min(box.y_min, p.y);
        box.y_max = std::max(box.y_max, p.y);
    }
    return box;
}

}  // namespace

Bytes tag(std::uint16_t code, const Bytes& body) {
    Bytes out = record_header(code, static_cast<std::uint32_t>(body.size()));
    append(out, body);
    return out;
}

Bytes file_attributes() { return tag(code_file_attributes, {0, 0, 0, 0}); }

Bytes set_background_color(const Rgb& colour) { return tag(code_set_background_color, rgb(colour)); }

Bytes define_shape(std::uint16_t id, const Rgb& fill, const std::vector<Point>& corners) {
    Bytes body;
    append_u16(body, id);
    append(body, rect(bounds_of(corners)));
    body.push_back(1);     // one fill style
    body.push_back(0x00);  // solid
    append(body, rgb(fill));
    body.push_back(0);  // no line styles
    constexpr int fill_bits = 1;
    BitWriter bits;
    // Four bits each for the fill and line index widths fill one byte, so the shape records start
    // on it.
    bits.unsigned_bits(fill_bits, 4);
    bits.unsigned_bits(0, 4);  // line style bits
    if (!corners.empty()) {
        move_to_with_fill(bits, corners[0], fill_bits);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Point& from = corners[i];
            // The last corner wraps to the first so the outline closes; a corner equal to the next
            // adds no edge.
            const Point& to = corners[(i + 1) % corners.size()];
            if (to.x != from.x || to.y != from.y) straight_edge(bits, to.x - from.x, to.y - from.y);
        }
    }
    end_of_shape(bits);
    append(body, bits.bytes());
    return tag(code_define_shape, body);
}

Bytes place_object(std::uint16_t id, std::uint16_t depth, Point at, const std::string& name) {
    Bytes body;
    // PlaceObject2 puts depth before the character id, and the name after the matrix.
    body.push_back(static_cast<std::uint8_t>(place_has_character | place_has_matrix |
                                             (name.empty() ? 0 : place_has_name)));
    append_u16(body, depth);
    append_u16(body, id);
    append(body, translation(at));
    if (!name.empty()) {
        body.insert(body.end(), name.begin(), name.end());
        body.push_back(0);
    }
    return tag(code_place_object2, body);
}

Bytes move_object(std::uint16_t depth, Point to) {
    // Move without a character keeps what stands at that depth and only replaces its matrix.
    Bytes body{static_cast<std::uint8_t>(place_move | place_has_matrix)};
    append_u16(body, depth);
    append(body, translation(to));
    return tag(code_place_object2, body);
}

Bytes show_frame() { return tag(code_show_frame, {}); }

Bytes end() { return tag(code_end, {}); }

Bytes do_action(const Bytes& actions) {
    Bytes body = actions;
    body.push_back(0);  // end of actions
    return tag(code_do_action, body);
}

Bytes define_sprite(std::uint16_t id, std::uint16_t frame_count, const Bytes& control_tags) {
    Bytes body;
    append_u16(body, id);
    append_u16(body, frame_count);
    append(body, control_tags);
    // This end tag closes the sprite's own timeline, so the caller's control tags must not include
    // one.
    append(body, end());
    return tag(code_define_sprite, body);
}

}  // namespace swf
