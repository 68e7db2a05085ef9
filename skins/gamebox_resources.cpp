#include "skins/gamebox_resources.h"

// The generated blob goes into the object file as it is; SKIN_BLOB is its path.
__asm__(".section .rodata\n"
        ".balign 16\n"
        "skins_gamebox_blob:\n"
        ".incbin \"" SKIN_BLOB "\"\n"
        "skins_gamebox_blob_end:\n"
        ".previous\n");

extern "C" const std::uint8_t skins_gamebox_blob[];
extern "C" const std::uint8_t skins_gamebox_blob_end[];

namespace skins {

GameboxResources::GameboxResources() : BlobResources({skins_gamebox_blob, skins_gamebox_blob_end}) {}

}  // namespace skins
