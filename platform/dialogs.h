#pragma once
// Modal message boxes, the file dialog and the folder browser.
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
    // The folder the user chose, the browser starting at initial_folder when that is not
    // empty; nothing when the browser was cancelled or gave no path.
    virtual std::optional<std::string> browse_folder(const std::string& title, const std::string& initial_folder) = 0;
};
