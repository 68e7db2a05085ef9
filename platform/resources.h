#pragma once
// Bitmap resources compiled into the program, by number.
#include <optional>

#include "platform/forms/image.h"

class Resources {
public:
    virtual ~Resources() = default;
    // The bitmap with that number, or nothing when the program has none.
    virtual std::optional<forms::Image> bitmap(int id) const = 0;
};
