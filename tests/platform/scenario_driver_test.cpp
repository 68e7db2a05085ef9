// The driver's answer to commands it cannot carry out: one line that names the command
// and what is wrong, and the script goes on. With real services, its tick lets real time
// pass.
#include "platform/headless/scenario_driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/forms/web_pane.h"
#include "platform/headless/world.h"
#include "tests/support/temp_folder.h"

namespace {

// Answers every bitmap request with nothing, so the world runs without any images.
class NoResources : public Resources {
public:
    std::optional<forms::Image> bitmap(int) const override { return std::nullopt; }
};

// A program of one window with a browser pane, which a click on the window closes, and
// so does a timer when it has one. A second instance of it ends at once, unless told not to.
class OneWindowProgram : public headless::Program {
public:
    // The pane registers under the name pane in the world's browser set; a click on the window
    // unloads it, which the driver records as the program's end.
    OneWindowProgram(BrowserFactory& browsers, EventLoop& loop) : pane(browsers, "pane"), loop_(loop) {
        window.Click = [this] { window.Unload(); };
    }
    void start(const std::string&) override {
        window.Show();
        // Only with a positive closes_after_ms does start arm a loop timer that unloads the
        // window; the real-time test sets 2000.
        if (closes_after_ms > 0) loop_.start_timer(closes_after_ms, [this] { window.Unload(); });
    }
    // true makes a second instance end at once; false leaves it running, which the driver reports
    // as a failure.
    bool second(const std::string&) override { return second_ends; }
    // The forms the driver can reach by name, such as main in click main.
    std::vector<forms::Form*> forms() override { return {&window}; }

    forms::Form window{"main"};
    forms::WebPane pane;
    bool second_ends = true;
    int closes_after_ms = 0;

private:
    EventLoop& loop_;
};

struct Outcome {
    bool ok;
    std::string out, err;
};

// Builds a fresh world, program and driver for each call, so runs share nothing but the folder
// passed in; ok is what run returns, and out and err are the driver's captured streams.
Outcome run_script(const TempFolder& folder, const std::string& script, bool second_ends = true) {
    const NoResources resources;
    headless::World world(folder.path(), "http://site.invalid/", resources);
    OneWindowProgram program(world.browsers, world.platform.loop);
    program.second_ends = second_ends;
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
        // After the bad command, put decodes \x21 to '!' and file prints b.txt, so ok! in out
        // shows the script went on; a.txt is never written.
        const Outcome run = run_script(folder, c.command + "\nput b.txt ok\\x21\nfile b.txt\n");
        EXPECT_FALSE(run.ok);
        EXPECT_EQ(run.err, c.problem);
        EXPECT_EQ(run.out, "ok!\n");
        EXPECT_EQ(folder.get("a.txt"), "<none>");
    }
}

TEST(ScenarioDriver, RecordsEachEndOfTheProgramAndRefusesWhatNeedsItRunningOrNot) {
    TempFolder folder;
    const Outcome run = run_script(folder,
                                   "second x\n"
                                   "click main\n"
                                   "hotkey\n"
                                   "start\n"
                                   "start\n"
                                   "hotkey taken\n"
                                   "hotkey twice\n"
                                   "second x\n"
                                   "log\n"
                                   "click main\n"
                                   "log\n"
                                   "menu qsoft\n"
                                   "start\n"
                                   "log\n");
    EXPECT_FALSE(run.ok);
    // Trace: before start, second, click and hotkey are refused; the second start is refused, as
    // are hotkey taken while the program runs and the unknown hotkey twice; second x then succeeds
    // and its end is logged; click main unloads the window and logs the program's end, after which
    // menu qsoft is refused again.
    EXPECT_EQ(run.err,
              "cannot do: second x (no instance runs to hand over to; start one first)\n"
              "cannot do: click main (the program is not running)\n"
              "cannot do: hotkey (the program is not running)\n"
              "cannot do: start (the program runs already; a second instance starts with second)\n"
              "cannot do: hotkey taken (another program takes the key before start, not while the program runs)\n"
              "cannot do: hotkey twice (not a command or wrong arguments)\n"
              "cannot do: menu qsoft (the program is not running)\n");
    EXPECT_EQ(run.out, "exit\nexit\n") << "the second instance's end, then the program's; a new start ends nothing";

    TempFolder other;
    // With second_ends false the handover is refused and nothing ends, so out stays empty.
    const Outcome stuck = run_script(other, "start\nsecond x\nlog\n", false);
    EXPECT_EQ(stuck.err, "cannot do: second x (the second instance did not end)\n");
    EXPECT_EQ(stuck.out, "");
}

TEST(ScenarioDriver, ARightClickInAFrameNeedsTheFrameAndDirListsAFolderTree) {
    TempFolder folder;
    const Outcome run = run_script(folder,
                                   "start\n"
                                   "rclick pane:0\n"
                                   "frames pane top kelumain\n"
                                   "rclick pane:2\n"
                                   "rclick pane:1 open://2\n"
                                   "log\n"
                                   "put app/n.htm x\n"
                                   "put a.txt y\n"
                                   "dir .\n"
                                   "dir app/none\n");
    EXPECT_EQ(run.err,
              "cannot do: rclick pane:0 (the document in pane has no frame 0)\n"
              "cannot do: rclick pane:2 (the document in pane has no frame 2)\n");
    // After the frames command only frame 1 exists, so frames 0 and 2 are refused and the right
    // click in frame 1 is logged; dir lists the tree with folders ending in /, and a missing
    // folder prints no folder.
    EXPECT_EQ(run.out, "contextmenu pane:1\na.txt\napp/\napp/n.htm\nno folder\n");
}

TEST(ScenarioDriver, WithRealServicesTickLetsRealTimePassAndScriptingARealServiceIsRefused) {
    TempFolder folder, runtime;
    const NoResources resources;
    // RealServices make this world run in real time: tick lets real time pass, and commands that
    // would script a service are refused.
    headless::World world(folder.path(), "http://site.invalid/", resources,
                          std::make_unique<headless::RealServices>("driver-test", runtime.path()));
    OneWindowProgram program(world.browsers, world.platform.loop);
    program.closes_after_ms = 2000;
    std::ostringstream out, err;
    headless::ScenarioDriver driver(world, program, out, err);
    std::istringstream script("start\n"
                              "tick 50\n"
                              "log\n"
                              "second x\n"
                              "read http://site.invalid/f begin:3\n"
                              "http http://site.invalid/a ok\n"
                              "proc QvodTerminal.exe /opt/qvod/QvodTerminal.exe\n"
                              "adapter 00:1A:2B:3C:4D:5E\n"
                              "tick 2500\n"
                              "log\n");
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(driver.run(script));
    // The two ticks add up to 50 + 2500 = 2550 ms of real time.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(2550));
    // The 2000 ms close timer armed at start cannot fire within the 50 ms tick, only within the
    // 2500 ms one, so exactly one exit appears.
    EXPECT_EQ(out.str(), "exit\n") << "the timer fires in the second tick, not the first";
    EXPECT_EQ(err.str(),
              "cannot do: second x (a second instance is a program of its own in this run: start another play)\n"
              "cannot do: read http://site.invalid/f begin:3 (reads of whole files are real in this run)\n"
              "cannot do: http http://site.invalid/a ok (site requests are real in this run)\n"
              "cannot do: proc QvodTerminal.exe /opt/qvod/QvodTerminal.exe (processes are real in this run)\n"
              "cannot do: adapter 00:1A:2B:3C:4D:5E (network adapters are real in this run)\n");
}

}  // namespace
