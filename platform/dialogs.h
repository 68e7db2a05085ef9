#pragma once
// Modal message boxes.
#include <string>

enum class Buttons { ok, ok_cancel, yes_no };
enum class Icon { none, question, error, info };
enum class Answer { ok, cancel, yes, no };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer message_box(const std::string& text, Buttons buttons, Icon icon, const std::string& title) = 0;
};
