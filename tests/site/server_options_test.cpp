/*
 * Checks parse_options, which returns either a ServerOptions built on the given defaults or a text
 * saying why it refused. Options not given keep their defaults, while --ads and --offer-upgrade
 * turn on the two manifest switches. A missing, empty, out-of-range or unknown argument yields the
 * error text instead.
 */
#include "site/server/server_options.h"

#include <gtest/gtest.h>

namespace site {
namespace {

const ServerOptions defaults{18960, "/b/www", "/b/data", "/b/stats.log", {}};

TEST(ParseOptions, GivenOptionsReplaceTheDefaults) {
    const auto parsed = parse_options({"--port", "0", "--root", "/r", "--data", "/d", "--log", "/l", "--ads"}, defaults);
    const auto* options = std::get_if<ServerOptions>(&parsed);
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->port, 0);
    EXPECT_EQ(options->root, "/r");
    EXPECT_EQ(options->data, "/d");
    EXPECT_EQ(options->log, "/l");
    EXPECT_TRUE(options->manifest.ads);
    EXPECT_FALSE(options->manifest.upgrade);

    const auto plain = std::get<ServerOptions>(parse_options({"--offer-upgrade"}, defaults));
    EXPECT_EQ(plain.port, 18960);
    EXPECT_EQ(plain.root, "/b/www");
    EXPECT_TRUE(plain.manifest.upgrade);
}

TEST(ParseOptions, RefusesWhatItCannotUse) {
    // Ports must be whole numbers from 0 to 65535. Trailing letters, overflow, and a bare value
    // without an option are all refused.
    const std::vector<std::vector<std::string>> bad = {
        {"--port"}, {"--port", "65536"}, {"--port", "-1"}, {"--port", "99999999999999999999"},
        {"--port", "80x"}, {"--root"}, {"--root", ""}, {"--verbose"}, {"18960"},
    };
    for (const auto& args : bad)
        EXPECT_TRUE(std::holds_alternative<std::string>(parse_options(args, defaults))) << args[0];
}

}  // namespace
}  // namespace site
