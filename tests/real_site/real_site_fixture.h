#pragma once
// A test against the demo site of the build: the site runs on a free loopback port with
// a statistics log of its own, and the programs run headless on real services against
// it, each on a fresh program folder and with a single-instance channel of the test's
// own. The site, the programs and the folders are gone when the test ends, also when it
// fails.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/real_site/play_run.h"
#include "tests/site/demo_site_process.h"
#include "tests/support/temp_folder.h"

class RealSiteTest : public ::testing::Test {
protected:
    // Starts the site with the given switches (--ads, --offer-upgrade) added.
    void start_site(const std::vector<std::string>& switches = {});

    // The site's root address, "http://127.0.0.1:PORT/".
    std::string site_address() const;
    // Runs the program on the program folder against section ("video/", "game/") of the site.
    PlayResult play(const std::string& program, const std::string& section, const std::string& script) const;
    // Expected printout lines with "$S" standing for the site's root address, "$E" for
    // that address as escape() writes it, and "$P" for the program folder.
    std::vector<std::string> expand(const std::vector<std::string>& lines) const;
    // The lines of the site's statistics log.
    std::vector<std::string> statistics_log() const;

    TempFolder program_dir;
    TempFolder runtime_dir;
    TempFolder site_dir;
    std::unique_ptr<DemoSiteProcess> site;
};

// The lines with every run of equal lines cut to one: a message repeated once a second
// shows as often as real seconds happened to pass.
std::vector<std::string> without_repeats(const std::vector<std::string>& lines);
// A file's bytes, or "<none>" when there is none.
std::string file_bytes(const std::string& path);
// What the pages' escape() makes of a UTF-8 text: "%uXXXX" for every character past
// Latin-1, "%XX" for the other bytes outside the few it keeps.
std::string js_escape(const std::string& utf8);
