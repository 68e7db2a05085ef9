/*
 * Each dialog call first writes one line to the effect log, giving the dialog kind, then for
 * message boxes the button and icon names, and the title and text or filter passed through
 * visible_breaks. It then takes the front of its own queue: message boxes read answers_, while
 * file and folder dialogs share picks_, so one queued pick serves whichever of the two comes next.
 * The log line is written even when nothing is queued.
 */
#include "platform/headless/scripted_dialogs.h"

namespace headless {
namespace {

// The return after the switch covers a value outside the listed cases.
const char* buttons_name(Buttons buttons) {
    switch (buttons) {
        case Buttons::ok: return "ok";
        case Buttons::ok_cancel: return "okcancel";
        case Buttons::yes_no: return "yesno";
    }
    return "ok";
}

const char* icon_name(Icon icon) {
    switch (icon) {
        case Icon::none: return "none";
        case Icon::question: return "question";
        case Icon::error: return "error";
        case Icon::info: return "info";
    }
    return "none";
}

// Gives the answer used when the answer queue is empty.
Answer unanswered(Buttons buttons) {
    switch (buttons) {
        case Buttons::ok: return Answer::ok;
        case Buttons::ok_cancel: return Answer::cancel;
        case Buttons::yes_no: return Answer::no;
    }
    return Answer::ok;
}

}  // namespace

// Each call uses up at most one queued answer, in the order they were queued.
Answer ScriptedDialogs::message_box(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
    log_.add(std::string("msgbox ") + buttons_name(buttons) + " " + icon_name(icon) + " " + visible_breaks(title) + " | " +
             visible_breaks(text));
    if (answers_.empty()) return unanswered(buttons);
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDialogs::open_file(const std::string& filter, const std::string& title) {
    log_.add("filedialog " + visible_breaks(title) + " | " + visible_breaks(filter));
    return next_pick();
}

std::optional<std::string> ScriptedDialogs::browse_folder(const std::string& title, const std::string& initial_folder) {
    log_.add("folderdialog " + visible_breaks(title) + " | " + visible_breaks(initial_folder));
    return next_pick();
}

// A queued empty pick cancels the dialog, as an empty queue does, but it also uses up its place in
// the queue.
std::optional<std::string> ScriptedDialogs::next_pick() {
    if (picks_.empty()) return std::nullopt;
    std::optional<std::string> path = std::move(picks_.front());
    picks_.pop_front();
    return path;
}

}  // namespace headless
