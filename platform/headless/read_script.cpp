/*
 * Turns a blank-separated list of read steps into ReadStep values for the scripted URL reader, and
 * stops at the first word that does not parse. Each word is KIND:VALUE. Counts must be whole
 * non-negative decimals that fit 32 bits, with nothing after them.
 */
#include "platform/headless/read_script.h"

#include <charconv>
#include <sstream>

namespace headless {
namespace {

// A byte count as the reader reports it: 0 to the largest 32-bit number.
std::optional<std::int32_t> count(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a leading minus, so negative counts are refused here. "12x" fails the end
    // check, and "99999999999" fails as out of range.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

std::optional<ReadStep> step(const std::string& word) {
    // Only the first colon splits the word, so error text and done bytes may contain colons
    // themselves.
    const auto colon = word.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string kind = word.substr(0, colon);
    const std::string value = word.substr(colon + 1);
    if (kind == "done") return complete(value);
    if (kind == "error") return notify(read_status::error, {}, 0, 0, value);
    if (kind == "begin") {
        const auto total = count(value);
        if (total) return notify(read_status::begin_data, {}, 0, *total);
    } else if (kind == "ended") {
        const auto read = count(value);
        // An end reports its count as both the bytes read and the total, so ended:40 gives 40 of
        // 40.
        if (read) return notify(read_status::data_ended, {}, *read, *read);
    } else if (kind == "data") {
        const auto slash = value.find('/');
        if (slash == std::string::npos) return std::nullopt;
        const auto read = count(value.substr(0, slash));
        const auto total = count(value.substr(slash + 1));
        if (read && total) return notify(read_status::data_arriving, {}, *read, *total);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<ReadStep>> read_script(const std::string& words, std::string& problem) {
    // Empty words give an empty list of steps, not a failure.
    std::vector<ReadStep> steps;
    std::istringstream in(words);
    for (std::string word; in >> word;) {
        auto next = step(word);
        if (!next) {
            problem = "a read step is begin:TOTAL, data:READ/TOTAL, ended:READ, error:TEXT or done:BYTES: " + word;
            return std::nullopt;
        }
        steps.push_back(std::move(*next));
    }
    return steps;
}

}  // namespace headless
