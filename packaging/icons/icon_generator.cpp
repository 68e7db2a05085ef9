// Writes the programs' icons: icon_generator FOLDER, giving FOLDER/SIZExSIZE/NAME.png.
#include <cstdio>
#include <filesystem>
#include <string>

#include "packaging/icons/app_icons.h"
#include "skins/tools/png_writer.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: icon_generator FOLDER\n");
        return 2;
    }
    // Each size gets its own folder, e.g. 48x48.
    for (const int size : {48, 128}) {
        const std::string side = std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / (side + "x" + side);
        std::error_code error;
        // The error is left unchecked; a folder that could not be made shows up as a failed write
        // below.
        std::filesystem::create_directories(folder, error);
        // The second icon is only written when the first succeeded.
        if (!skins::write_png((folder / "pelmora.png").string(), packaging::video_box_icon(size)) ||
            !skins::write_png((folder / "tornavi.png").string(), packaging::game_box_icon(size))) {
            std::fprintf(stderr, "icon_generator: cannot write into %s\n", folder.c_str());
            // 1 for a failed write, as against 2 for wrong arguments.
            return 1;
        }
    }
    return 0;
}
