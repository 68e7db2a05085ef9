#pragma once
// Answers the behaviour asks for synchronously (a script's result, a snapshot) arrive
// later on the main loop: run the loop's events meanwhile, up to a time limit.
#include <chrono>
#include <functional>

namespace desktop {

// Runs iterations of the default main context until done() or until limit has passed;
// returns done().
bool wait_until(const std::function<bool()>& done, std::chrono::milliseconds limit);

}  // namespace desktop
