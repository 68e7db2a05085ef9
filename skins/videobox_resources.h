#pragma once
// The video box's bitmap resources: its skin strips, 101 to 119, 201 to 219 and 301 to 319.
#include "skins/blob_resources.h"

namespace skins {

class VideoboxResources : public BlobResources {
public:
    VideoboxResources();
};

}  // namespace skins
