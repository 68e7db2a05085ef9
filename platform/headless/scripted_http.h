#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/headless/effect_log.h"
#include "platform/http.h"

namespace headless {

// The site as a scenario sets it up: each address has an answer or fails; an
// address without one fails.
class ScriptedHttp : public Http {
public:
    explicit ScriptedHttp(EffectLog& log) : log_(log) {}
    std::optional<std::string> get(const std::string& url) override {
        log_.add("get " + url);
        const auto it = answers.find(url);
        return it == answers.end() ? std::nullopt : it->second;
    }
    // Every answer comes at once, so no request is ever left waiting.
    void cancel() override {}
    std::map<std::string, std::optional<std::string>> answers;

private:
    EffectLog& log_;
};

}  // namespace headless
