// skin_sheet FOLDER: writes, for every colour scheme, a contact sheet of all strips magnified and the
// windows put together from them, as PNG files in FOLDER, for a person to look at.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "skins/gamebox_resources.h"
#include "skins/gamebox_table.h"
#include "skins/tools/png_writer.h"
#include "skins/tools/window_mockup.h"
#include "skins/videobox_resources.h"
#include "skins/videobox_table.h"

namespace {

using forms::Image;

// Strips are drawn at twice their size, with 8 pixels of paper around and between them.
constexpr int zoom = 2;
constexpr int gap = 8;
constexpr forms::Pixel paper = 0xFFD8D8D8;

// Stacks each strip of a scheme in table order down a sheet as wide as the widest. The height
// starts at one gap and adds each strip's doubled height plus a gap. Strips 10 and 20 high give 8
// + 28 + 48 = 84.
Image contact_sheet(const Resources& resources, const skins::SkinTable& table, int scheme) {
    std::vector<Image> strips;
    int width = 0;
    int height = gap;
    for (const skins::Strip& s : table.strips) {
        // A strip missing from the resources becomes a one-pixel placeholder, so the sheet is
        // still made.
        strips.push_back(resources.bitmap(skins::resource_id(scheme, s.index)).value_or(Image(1, 1, 0xFFFF00FF)));
        width = std::max(width, strips.back().width * zoom);
        height += strips.back().height * zoom + gap;
    }
    Image sheet(width + 2 * gap, height, paper);
    int y = gap;
    for (const Image& s : strips) {
        forms::stretch_copy(sheet, gap, y, s.width * zoom, s.height * zoom, s, 0, 0, s.width, s.height);
        y += s.height * zoom + gap;
    }
    return sheet;
}

bool save(const std::string& path, const Image& image) {
    if (skins::write_png(path, image)) return true;
    std::fprintf(stderr, "skin_sheet: cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skin_sheet FOLDER\n");
        // Exit code 2 for wrong usage, kept apart from 1 for a failed write.
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = true;
    const skins::VideoboxResources video;
    const skins::SkinTable& video_table = skins::videobox_table();
    for (std::size_t n = 0; n < video_table.schemes.size(); ++n) {
        const int scheme = static_cast<int>(n);
        const std::string stem = folder + "/videobox-" + video_table.schemes[n].name;
        // save comes before && ok, so every file is attempted after a failure; any failure makes
        // the exit code 1.
        ok = save(stem + "-strips.png", contact_sheet(video, video_table, scheme)) && ok;
        ok = save(stem + "-window.png", skins::videobox_window(video, scheme)) && ok;
        ok = save(stem + "-compact.png", skins::videobox_compact_window(video, scheme)) && ok;
    }
    const skins::GameboxResources game;
    const skins::SkinTable& game_table = skins::gamebox_table();
    // Only the first gamebox scheme is drawn.
    const std::string stem = folder + "/gamebox-" + game_table.schemes[0].name;
    ok = save(stem + "-strips.png", contact_sheet(game, game_table, 0)) && ok;
    ok = save(stem + "-window.png", skins::gamebox_window(game)) && ok;
    return ok ? 0 : 1;
}
