// The driver's answer to commands it cannot carry out: one line that names the command
// and what is wrong, and the script goes on.
#include "platform/headless/scenario_driver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/world.h"
#include "tests/support/temp_folder.h"

namespace {

class NoResources : public Resources {
public:
    std::optional<forms::Image> bitmap(int) const override { return std::nullopt; }
};

// A program of one window, which a click on it closes.
class OneWindowProgram : public headless::Program {
public:
    OneWindowProgram() {
        window.Click = [this] { window.Unload(); };
    }
    void start(const std::string&) override { window.Show(); }
    std::vector<forms::Form*> forms() override { return {&window}; }

    forms::Form window{"main"};
};

struct Outcome {
    bool ok;
    std::string out, err;
};

Outcome run_script(const TempFolder& folder, const std::string& script) {
    const NoResources resources;
    headless::World world(folder.path(), "http://site.invalid/", resources);
    OneWindowProgram program;
    std::ostringstream out, err;
    headless::ScenarioDriver driver(world, program, out, err);
    std::istringstream in(script);
    const bool ok = driver.run(in);
    return {ok, out.str(), err.str()};
}

TEST(ScenarioDriver, ReportsAMalformedCommandInOneLineAndGoesOn) {
    struct Case {
        std::string command, problem;
    };
    const std::vector<Case> cases = {
        {"put a.txt \\xZZ", "cannot do: put a.txt \\xZZ (\\xZZ is not \\x followed by two hex digits)\n"},
        {"put a.txt ab\\x4", "cannot do: put a.txt ab\\x4 (\\x4 is not \\x followed by two hex digits)\n"},
        {"http http://site.invalid/h.asp \\x", "cannot do: http http://site.invalid/h.asp \\x (\\x is not \\x followed by two hex digits)\n"},
        {"tick soon", "cannot do: tick soon (not a command or wrong arguments)\n"},
        {"jump", "cannot do: jump (not a command or wrong arguments)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TempFolder folder;
        const Outcome run = run_script(folder, c.command + "\nput b.txt ok\\x21\nfile b.txt\n");
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.err, c.problem);
        EXPECT_EQ(run.out, "ok!\n");
        EXPECT_EQ(folder.get("a.txt"), "<none>");
    }
}

TEST(ScenarioDriver, RecordsTheEndOfTheProgramAndRefusesAStartWhileItRuns) {
    TempFolder folder;
    const Outcome run = run_script(folder,
                                   "start\n"
                                   "start\n"
                                   "log\n"
                                   "click main\n"
                                   "log\n"
                                   "start\n"
                                   "log\n");
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(run.err, "cannot do: start (the program runs already; a second instance starts with second)\n");
    EXPECT_EQ(run.out, "exit\n") << "the program's end is recorded once; a new start ends nothing";
}

}  // namespace
