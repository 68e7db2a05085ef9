#pragma once
// Modal message boxes and the file dialog.
#include <optional>
#include <string>

enum class Buttons { ok, ok_cancel, yes_no };
enum class Icon { none, question, error, info };
enum class Answer { ok, cancel, yes, no };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message_box(const std::string& text, Buttons buttons, Icon icon, const std::string& title) = 0;
    // The file the user chose to open, nothing when the dialog was cancelled. The
    // filter is "description|patterns|description|patterns...", patterns separated by ";".
    virtual std::optional<std::string> open_file(const std::string& filter, const std::string& title) = 0;
};
