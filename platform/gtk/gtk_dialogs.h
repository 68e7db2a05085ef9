#pragma once
// Modal message boxes, the file dialog and the folder browser as GTK dialogs.
#include "platform/dialogs.h"

namespace desktop {

class GtkDialogs : public Dialogs {
public:
    Answer message_box(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
    std::optional<std::string> open_file(const std::string& filter, const std::string& title) override;
    std::optional<std::string> browse_folder(const std::string& title, const std::string& initial_folder) override;
};

}  // namespace desktop
