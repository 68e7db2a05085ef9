/*
 * Puts the uncompressed header in front of the tags; its length field counts the whole file.
 */
#include "site/swf/movie.h"

namespace swf {

Bytes movie(const MovieHeader& header, const Bytes& tags) {
    Bytes out{'F', 'W', 'S', header.version};
    Bytes rest = rect({0, header.width * twips_per_pixel, 0, header.height * twips_per_pixel});
    rest.push_back(0);  // frame rate, 8.8 fixed point: no fraction
    rest.push_back(header.frame_rate);
    append_u16(rest, header.frame_count);
    append(rest, tags);
    // out holds the signature and version, 4 bytes, plus 4 for this length field itself.
    append_u32(out, static_cast<std::uint32_t>(out.size() + 4 + rest.size()));
    append(out, rest);
    return out;
}

}  // namespace swf
