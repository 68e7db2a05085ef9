#pragma once
// Message boxes answered from a queue that the scenario fills. With none queued an
// OK box is answered "ok", an OK/Cancel box "cancel" and a yes/no box "no". File
// dialogs take their choices from a queue of their own; with none queued they are
// cancelled.
#include <deque>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/headless/effect_log.h"

namespace headless {

class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(EffectLog& log) : log_(log) {}
    void queue(Answer answer) { answers_.push_back(answer); }
    // A path for the next file dialog or folder browser, or nothing to cancel it.
    void queue_pick(std::optional<std::string> path) { picks_.push_back(std::move(path)); }
    Answer message_box(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;
    std::optional<std::string> open_file(const std::string& filter, const std::string& title) override;
    std::optional<std::string> browse_folder(const std::string& title, const std::string& initial_folder) override;

private:
    std::optional<std::string> next_pick();

    EffectLog& log_;
    std::deque<Answer> answers_;
    std::deque<std::optional<std::string>> picks_;
};

}  // namespace headless
