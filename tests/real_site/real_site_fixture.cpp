/*
 * Implements the real-site fixture and its free helpers. start_site launches the demo site with
 * its web root, data folder and a statistics log in site_dir, so it must run before play,
 * site_address or expand, which all read the site's port. play aims the program at one section of
 * that address. expand fills placeholders in expected lines, and statistics_log reads the log
 * back. The helpers collapse repeated lines, read whole files and reproduce the pages' percent
 * escaping.
 */
#include "tests/real_site/real_site_fixture.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

void RealSiteTest::start_site(const std::vector<std::string>& switches) {
    // The fixed options come first and the caller's switches follow them.
    std::vector<std::string> options = {"--root", DEMO_SITE_WWW, "--data", SITE_DATA_DIR, "--log",
                                        site_dir.file("stats.log")};
    options.insert(options.end(), switches.begin(), switches.end());
    site = std::make_unique<DemoSiteProcess>(options);
    // An empty failure text means the site came up; this fatal assertion returns only from
    // start_site, not from the calling test.
    ASSERT_EQ(site->failure(), "");
}

// Dereferences site, so it is valid only after start_site.
std::string RealSiteTest::site_address() const { return "http://127.0.0.1:" + std::to_string(site->port()) + "/"; }

PlayResult RealSiteTest::play(const std::string& program, const std::string& section, const std::string& script) const {
    return run_play(program, program_dir.path(), site_address() + section, runtime_dir.path(), script);
}

std::vector<std::string> RealSiteTest::expand(const std::vector<std::string>& lines) const {
    std::vector<std::string> out;
    for (std::string line : lines) {
        for (const auto& [mark, value] : {std::pair{std::string("$S"), site_address()},
                                          {"$E", js_escape(site_address())},
                                          {"$P", program_dir.path()}})
            for (std::size_t at; (at = line.find(mark)) != std::string::npos;) line.replace(at, mark.size(), value);
        out.push_back(line);
    }
    return out;
}

std::vector<std::string> RealSiteTest::statistics_log() const {
    std::istringstream text(file_bytes(site_dir.file("stats.log")));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> without_repeats(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines)
        if (out.empty() || out.back() != line) out.push_back(line);
    return out;
}

std::string file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<none>";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string js_escape(const std::string& utf8) {
    static const std::string kept = "@*_+-./";
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        // The lead byte keeps its low 5, 4 or 3 bits for lengths 2, 3 and 4. For example, "é" is
        // C3 A9: 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        unsigned code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // A sequence cut short by the end of the text keeps the bits gathered so far, and i still
        // jumps past the full length.
        for (int k = 1; k < length && i + k < utf8.size(); ++k) code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<std::size_t>(length);
        if (code < 0x80 && (std::isalnum(static_cast<int>(code)) || kept.find(static_cast<char>(code)) != std::string::npos)) {
            out += static_cast<char>(code);
            continue;
        }
        char buffer[8];
        // Codes below 0x100 take two hex digits: ':' gives "%3A" and 0xE9 gives "%E9". Larger
        // codes take "%u" and at least four digits.
        std::snprintf(buffer, sizeof buffer, code < 0x100 ? "%%%02X" : "%%u%04X", code);
        out += buffer;
    }
    return out;
}
