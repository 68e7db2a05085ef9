#pragma once
// Loading a skin: strip k of skin n is the bitmap resource 100 n + 101 + k, copied into
// the hidden picture ppt(k) with its size. A strip the program does not carry leaves
// its picture as it was.
#include <memory>
#include <span>

#include "platform/forms/control.h"
#include "platform/resources.h"

void load_skin(const Resources& resources, int skin, std::span<const std::unique_ptr<forms::Picture>> strips);
