#pragma once
// The steps of a scripted read as a scenario writes them, one word each:
// "begin:TOTAL", "data:READ/TOTAL", "ended:READ", "error:TEXT" and "done:BYTES".
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/scripted_url_reader.h"

namespace headless {

// The steps, or nothing with problem set when a word is none of these.
std::optional<std::vector<ReadStep>> read_script(const std::string& words, std::string& problem);

}  // namespace headless
