/*
 * Looks up bitmaps by id, through find_strip, in the blob span held since construction.
 */
#include "skins/blob_resources.h"

#include "skins/skin_blob.h"

namespace skins {

std::optional<forms::Image> BlobResources::bitmap(int id) const { return find_strip(blob_, id); }

}  // namespace skins
