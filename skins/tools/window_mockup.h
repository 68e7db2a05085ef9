#pragma once
// The windows put together from their strips the way the windows' painters copy them, so a person
// can judge the skin as the user will see it. Pages and the player are plain stand-ins.
#include "platform/resources.h"

namespace skins {

forms::Image videobox_window(const Resources& resources, int scheme);
forms::Image videobox_compact_window(const Resources& resources, int scheme);
forms::Image gamebox_window(const Resources& resources);

}  // namespace skins
