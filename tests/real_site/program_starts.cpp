/*
 * Builds the lines each program is expected to print on start, with the $S and $P placeholders
 * left for expand, and pulls each program's identity out of its configuration text by regular
 * expression, so that a test can build the expected lines once it has read the identity back.
 */
#include "tests/real_site/program_starts.h"

#include <regex>

namespace {

// The first capture group of the first match, or an empty string when nothing matches.
std::string first_group(const std::string& text, const std::regex& pattern) {
    std::smatch match;
    return std::regex_search(text, match, pattern) ? match[1].str() : "";
}

}  // namespace

std::vector<std::string> videobox_start_lines(const std::string& identity) {
    return {"nav Web1 $Svideo/",
            "nav Web2 about:blank",
            "nav Web3 $P/c.htm",
            "nav Web4 $P/f.htm",
            "nav Web5 about:blank",
            "write Web5",
            "nav Web6 $Svideo/tj/tj.asp?id=" + identity,
            "nav Web9 about:blank",
            "nav Web7 $Svideo/js/ads/qvodad.html",
            "nav Web10 $Svideo/zx/",
            "nav Web11 $Svideo/yy/",
            "nav adweb $Svideo/js/ads/topad.html",
            "tray add",
            "nav Web3 $P/c.htm",
            "nav Web4 $P/f.htm"};
}

std::vector<std::string> gamebox_start_lines(const std::string& identity, bool first) {
    std::vector<std::string> lines = {"nav Web3 $P/app/n.htm",
                                      "nav Web1 $Sgame/",
                                      "nav Web2 about:blank",
                                      "nav Webr about:blank",
                                      "nav Web3 $P/app/n.htm",
                                      "nav Web4 $Sgame/yy/",
                                      "nav Web5 $Sgame/music/",
                                      "nav adweb $Sgame/js/ads/topad.html",
                                      "nav Web6 $Sgame/tj/tj.asp?id=" + identity,
                                      "tray add",
                                      "hotkey ok"};
    // Three refreshes of Web3 follow the panes on a first start only.
    if (first) lines.insert(lines.end(), 3, "refresh Web3");
    return lines;
}

std::string videobox_identity(const std::string& config_text) {
    // Name must be on the line right after [User], and both lines must end in CRLF.
    return first_group(config_text, std::regex("\\[User\\]\r\nName=([^\r\n]*)\r\n"));
}

std::string gamebox_identity(const std::string& config_text) {
    // [^\[]* lets other lines stand between [main] and user= but no other section header, so
    // "[main]\r\nx=1\r\nuser=abc\r\n" gives "abc".
    return first_group(config_text, std::regex("\\[main\\][^\\[]*\r\nuser=([^\r\n]*)\r\n"));
}
