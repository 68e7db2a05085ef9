// Runs every scenario file through the program's headless driver and compares what
// it prints with the expected lines in the file. In a scenario file, a line starting
// with "> " is one expected output line (">" alone an empty one); every other line is
// a command of the script. Each scenario runs in a new, empty program folder.
// Scenarios in videobox/ run the video box's `play`, those in gamebox/ the game box's.
//
// The program folder's path reads "$P" in the output, since each run gets a new one.
//
// As root, the program runs as the unprivileged user "nobody", so that a folder made
// read-only really cannot be written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uid_t nobody = 65534;

struct Scenario {
    std::string name;
    fs::path program;
    fs::path file;
};

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A new folder of the scenario's own, removed with everything in it, parts the
// scenario made read-only included.
class WorkFolder {
public:
    WorkFolder() {
        std::string pattern = (fs::temp_directory_path() / "scenario.XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~WorkFolder() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        for (fs::recursive_directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

bool as_root() { return geteuid() == 0; }

// A copy of the program that "nobody" may run, wherever the build lives, in the
// scenario's own folder, so that it goes with the folder.
fs::path runnable_copy(const fs::path& program, const fs::path& work) {
    const fs::path copy = work / "play";
    fs::copy_file(program, copy);
    fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    return copy;
}

std::string run_program(const fs::path& program, const fs::path& program_dir, const fs::path& script, int& status) {
    std::string command;
    if (as_root()) command = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    command += program.string() + " --headless --program-dir '" + program_dir.string() + "' --script '" +
               script.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("popen failed");
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    status = pclose(pipe);
    return out;
}

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.file.string(); }

class ScenarioTest : public testing::TestWithParam<Scenario> {};

TEST_P(ScenarioTest, PrintsWhatTheScenarioExpects) {
    const Scenario& scenario = GetParam();
    std::istringstream lines(read_all(scenario.file));
    std::string script, expected;
    for (std::string line; std::getline(lines, line);) {
        if (line == ">") expected += "\n";
        else if (line.rfind("> ", 0) == 0) expected += line.substr(2) + "\n";
        else script += line + "\n";
    }
    const WorkFolder folder;
    const fs::path& work = folder.path();
    const fs::path program_dir = work / "program";
    fs::create_directory(program_dir);
    const fs::path script_file = work / "script";
    std::ofstream(script_file, std::ios::binary) << script;
    if (as_root()) {
        fs::permissions(work, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
        ASSERT_EQ(chown(program_dir.c_str(), nobody, nobody), 0);
        ASSERT_EQ(chmod(script_file.c_str(), 0644), 0);
    }
    int status = 0;
    const fs::path program = as_root() ? runnable_copy(scenario.program, work) : scenario.program;
    std::string output = run_program(program, program_dir, script_file, status);
    for (std::size_t at; (at = output.find(program_dir.string())) != std::string::npos;)
        output.replace(at, program_dir.string().size(), "$P");
    EXPECT_EQ(output, expected);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the driver rejected a command";
}

std::vector<Scenario> scenarios_in(const fs::path& folder, const fs::path& program) {
    std::vector<Scenario> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".scn") found.push_back({entry.path().stem().string(), program, entry.path()});
    std::sort(found.begin(), found.end(), [](const Scenario& a, const Scenario& b) { return a.name < b.name; });
    return found;
}

std::string scenario_name(const testing::TestParamInfo<Scenario>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(VideoBox, ScenarioTest,
                         testing::ValuesIn(scenarios_in(SCENARIO_DIR "/videobox", VIDEOBOX_PLAY)), scenario_name);
INSTANTIATE_TEST_SUITE_P(GameBox, ScenarioTest,
                         testing::ValuesIn(scenarios_in(SCENARIO_DIR "/gamebox", GAMEBOX_PLAY)), scenario_name);

}  // namespace
