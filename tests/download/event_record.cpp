/*
 * Turns each event of a bkDLControl into a text line. The constructor installs a handler on every
 * event member, and each handler formats its arguments and passes the line to add. add appends the
 * line and then runs the optional then hook. DLProgress also keeps its byte count, and DLComplete
 * and DLCanceled set the ended flag. The handlers capture the record's address, so the record must
 * stay in place while the control can raise events.
 */
#include "tests/download/event_record.h"

#include <cstdio>

namespace {

// %g drops trailing zeros, so 0.5 prints as "0.5" and 1.0 as "1", matching the expected lines.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

bool is_progress(const std::string& line) { return line.rfind("DLProgress ", 0) == 0; }

}  // namespace

EventRecord::EventRecord(bkDLControl& control) {
    control.DLProgress = [this](float percent, std::int32_t bytes_read, std::int32_t total) {
        progress_bytes_.push_back(bytes_read);
        add("DLProgress " + number(percent) + " " + std::to_string(bytes_read) + " " + std::to_string(total));
    };
    control.DLCanceled = [this] {
        ended_ = true;
        add("DLCanceled");
    };
    control.DLError = [this](std::int32_t code, const std::string& text) {
        add("DLError " + std::to_string(code) + " " + text);
    };
    control.DLComplete = [this](std::int32_t bytes) {
        ended_ = true;
        add("DLComplete " + std::to_string(bytes));
    };
    control.DLConnected = [this](const std::string& address) { add("DLConnected " + address); };
    control.DLRedirect = [this](const std::string& address) { add("DLRedirect " + address); };
    control.DLCacheFile = [this](const std::string& name) { add("DLCacheFile " + name); };
    control.DLMIMEType = [this](const std::string& type) { add("DLMIMEType " + type); };
    control.DLFileSize = [this](std::int32_t bytes) { add("DLFileSize " + std::to_string(bytes)); };
    control.DLBeginDownload = [this] { add("DLBeginDownload"); };
}

void EventRecord::add(std::string line) {
    lines_.push_back(line);
    // The hook runs after the line is appended, so it already sees that line in lines().
    if (then) then(line);
}

std::vector<std::string> EventRecord::with_progress_collapsed() const {
    std::vector<std::string> out;
    for (const auto& line : lines_) {
        // Inside a run of progress lines, each later one replaces the last kept one, so only the
        // final line of the run stays.
        if (is_progress(line) && !out.empty() && is_progress(out.back())) out.back() = line;
        else out.push_back(line);
    }
    return out;
}
