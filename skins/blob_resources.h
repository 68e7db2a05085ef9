#pragma once
// Bitmap resources read from a skin blob that is part of the program.
#include <cstdint>
#include <span>

#include "platform/resources.h"

namespace skins {

class BlobResources : public Resources {
public:
    explicit BlobResources(std::span<const std::uint8_t> blob) : blob_(blob) {}
    std::optional<forms::Image> bitmap(int id) const override;

private:
    std::span<const std::uint8_t> blob_;
};

}  // namespace skins
