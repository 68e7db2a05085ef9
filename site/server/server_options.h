#pragma once
// The demo site's command line: --port N (0 picks a free one), --root DIR (the site
// folder), --data DIR (the catalogues), --log FILE (the statistics log), --ads and
// --offer-upgrade (what the manifest tells the programs).
#include <string>
#include <variant>
#include <vector>

#include "site/server/answers.h"

namespace site {

struct ServerOptions {
    int port = 18960;
    std::string root;
    std::string data;
    std::string log;
    ManifestSwitches manifest;
};

// The options given, the rest taken from defaults; or why the command line is wrong.
std::variant<ServerOptions, std::string> parse_options(const std::vector<std::string>& args, ServerOptions defaults);

}  // namespace site
