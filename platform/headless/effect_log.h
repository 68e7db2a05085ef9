#pragma once
// The record of effects on the world outside the behaviour, in order.
#include <string>
#include <utility>
#include <vector>

namespace headless {

class EffectLog {
public:
    void add(std::string effect) { entries_.push_back(std::move(effect)); }
    std::vector<std::string> take() { return std::exchange(entries_, {}); }

private:
    std::vector<std::string> entries_;
};

// Line breaks inside a recorded text are shown as "\n".
std::string visible_breaks(const std::string& text);

}  // namespace headless
