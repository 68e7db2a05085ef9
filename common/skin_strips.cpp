#include "common/skin_strips.h"

#include <limits>

void load_skin(const Resources& resources, int skin, std::span<const std::unique_ptr<forms::Picture>> strips) {
    for (std::size_t k = 0; k < strips.size(); ++k) {
        // A skin number far out of range names no resource, like any other missing skin.
        const long long number = 100LL * skin + 101 + static_cast<long long>(k);
        if (number < 0 || number > std::numeric_limits<int>::max()) continue;
        if (auto bitmap = resources.bitmap(static_cast<int>(number))) {
            strips[k]->Width = bitmap->width;
            strips[k]->Height = bitmap->height;
            strips[k]->surface = std::move(*bitmap);
        }
    }
}
