#pragma once
// Site requests that a real service carries out, recorded in the log as the scripted
// site records them, so that a run on real services shows what the program asked for.
#include <optional>
#include <string>

#include "platform/headless/effect_log.h"
#include "platform/http.h"

namespace headless {

class RecordedHttp : public Http {
public:
    RecordedHttp(EffectLog& log, Http* real) : log_(log), real_(real) {}
    std::optional<std::string> get(const std::string& url) override {
        log_.add("get " + url);
        return real_ ? real_->get(url) : std::nullopt;
    }
    void cancel() override {
        if (real_) real_->cancel();
    }

private:
    EffectLog& log_;
    Http* real_;
};

}  // namespace headless
