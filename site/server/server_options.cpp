/*
 * Walks the arguments once, overriding fields of the given defaults. --ads and --offer-upgrade
 * take no value; the four other options take the next argument. The first error ends parsing and
 * is returned as text. An option given twice keeps its last value.
 */
#include "site/server/server_options.h"

#include "site/server/site_data.h"

namespace site {

std::variant<ServerOptions, std::string> parse_options(const std::vector<std::string>& args, ServerOptions options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--ads") {
            options.manifest.ads = true;
            continue;
        }
        if (name == "--offer-upgrade") {
            options.manifest.upgrade = true;
            continue;
        }
        if (name != "--port" && name != "--root" && name != "--data" && name != "--log")
            return "unknown option " + name;
        // A missing or empty next argument is an error, so "--root ''" cannot clear the root.
        if (i + 1 == args.size() || args[i + 1].empty()) return name + " needs a value";
        const std::string& value = args[++i];
        if (name == "--port") {
            const auto port = small_number(value);
            // small_number already refuses negatives, e.g. "70000" fails this bound while "0"
            // passes and means any free port.
            if (!port || *port > 65535) return "--port takes a number from 0 to 65535";
            options.port = *port;
        } else if (name == "--root") {
            options.root = value;
        } else if (name == "--data") {
            options.data = value;
        } else {
            options.log = value;
        }
    }
    return options;
}

}  // namespace site
