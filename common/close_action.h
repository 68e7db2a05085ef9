#pragma once
// The close button's choice between hiding the window in the tray and quitting,
// asked once and remembered in the configuration (S_q/ts and S_q/quit).
#include <string>
#include <string_view>

#include "platform/dialogs.h"

enum class CloseAction { hide, quit };

// What a click on the close button does now. While ts is 3 the question has never
// been asked: it is asked now (yes hides), and the answer is written before the
// caller acts on it.
CloseAction close_action(const std::string& config_path, Dialogs& dialogs, std::string_view question,
                         std::string_view title);
