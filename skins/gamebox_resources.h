#pragma once
// The game box's bitmap resources: its skin strips, 101 to 113.
#include "skins/blob_resources.h"

namespace skins {

class GameboxResources : public BlobResources {
public:
    GameboxResources();
};

}  // namespace skins
