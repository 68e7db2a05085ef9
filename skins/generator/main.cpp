// skin_generator PROGRAM FONT OUTPUT: draws every strip of the program's skin table in every colour
// scheme and writes them as one skin blob. PROGRAM is videobox or gamebox; FONT draws the labels.
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "skins/gamebox_table.h"
#include "skins/generator/strip_painter.h"
#include "skins/generator/typeface.h"
#include "skins/skin_blob.h"
#include "skins/videobox_table.h"

namespace {

// Returns null for an unknown name, which main reports as a usage error.
const skins::SkinTable* table_named(const std::string& name) {
    if (name == "videobox") return &skins::videobox_table();
    if (name == "gamebox") return &skins::gamebox_table();
    return nullptr;
}

}  // namespace

// Exits with 2 for bad arguments, 1 when loading, painting or writing throws or fails, and 0 on
// success.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: skin_generator videobox|gamebox FONT OUTPUT\n");
        return 2;
    }
    const skins::SkinTable* table = table_named(argv[1]);
    if (table == nullptr) {
        std::fprintf(stderr, "skin_generator: unknown program %s\n", argv[1]);
        return 2;
    }
    try {
        const skins::Typeface typeface(argv[2]);
        std::vector<std::uint8_t> blob;
        // Schemes form the outer loop and strips the inner one, and each image is keyed by
        // resource_id(scheme, strip.index), so the blob holds one image per scheme and strip pair.
        for (std::size_t scheme = 0; scheme < table->schemes.size(); ++scheme) {
            for (const skins::Strip& strip : table->strips) {
                const forms::Image image = skins::paint_strip(*table, strip, table->schemes[scheme], typeface);
                skins::append_strip(blob, skins::resource_id(static_cast<int>(scheme), strip.index), image);
            }
        }
        // The file is opened only after the whole blob is built, so an exception thrown earlier
        // leaves any existing output untouched.
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(blob.data()), static_cast<std::streamsize>(blob.size()));
        // A failed open sets failbit, which makes the write a no-op and this flush test false, so
        // one check covers both cases.
        if (!out.flush()) {
            std::fprintf(stderr, "skin_generator: cannot write %s\n", argv[3]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skin_generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
