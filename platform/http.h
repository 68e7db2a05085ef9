#pragma once
// Text requests to the site, answered while the window waits.
#include <optional>
#include <string>

class Http {
public:
    virtual ~Http() = default;
    // The answer's text (decoded from the ANSI code page), or nothing when the request failed.
    virtual std::optional<std::string> get(const std::string& url) = 0;
    // Abandons a request still waiting for its answer, if there is one: while the window
    // waits, its events still run, and one of them may end the program.
    virtual void cancel() = 0;
};
