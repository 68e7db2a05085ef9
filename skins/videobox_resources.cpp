#include "skins/videobox_resources.h"

// The generated blob goes into the object file as it is; SKIN_BLOB is its path.
__asm__(".section .rodata\n"
        ".balign 16\n"
        "skins_videobox_blob:\n"
        ".incbin \"" SKIN_BLOB "\"\n"
        "skins_videobox_blob_end:\n"
        ".previous\n");

extern "C" const std::uint8_t skins_videobox_blob[];
extern "C" const std::uint8_t skins_videobox_blob_end[];

namespace skins {

VideoboxResources::VideoboxResources() : BlobResources({skins_videobox_blob, skins_videobox_blob_end}) {}

}  // namespace skins
