#pragma once
#include <string>

#include "platform/shell.h"

// The user's desktop folder ending in "/", or empty when the desktop cannot say
// where it is (the caller then has no folder to write to, rather than the root).
std::string desktop_folder(Shell& shell);
