#pragma once
// Message boxes answered from a queue that the scenario fills. With none queued an
// OK box is answered "ok", an OK/Cancel box "cancel" and a yes/no box "no".
#include <deque>

#include "platform/dialogs.h"
#include "platform/headless/effect_log.h"

namespace headless {

class ScriptedDialogs : public Dialogs {
public:
    explicit ScriptedDialogs(EffectLog& log) : log_(log) {}
    void queue(Answer answer) { answers_.push_back(answer); }
    Answer message_box(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override;

private:
    EffectLog& log_;
    std::deque<Answer> answers_;
};

}  // namespace headless
