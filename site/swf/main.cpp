// Writes the demo games into a folder: swf_generator FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "site/swf/games.h"

// Exits with 2 on a wrong argument count and with 1 at the first file that cannot be written;
// files written before it are kept.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: swf_generator FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const swf::Game& game : swf::all_games()) {
        const std::filesystem::path file = folder / game.file;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(game.bytes.data()), static_cast<std::streamsize>(game.bytes.size()));
        out.close();
        // The check comes after close so that a failed open, write or flush all show here, since
        // the stream's fail state stays set.
        if (!out) {
            std::fprintf(stderr, "swf_generator: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
