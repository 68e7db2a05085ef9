/*
 * Checks that XdgAutostart writes an entry whose Exec value, read back the way a launcher reads
 * it, runs the given program even when its path holds spaces, quotes, backslashes, dollar signs,
 * backticks, percent signs, newlines, tabs or non-ASCII text, and that removing the entry leaves
 * other entries alone. To read an entry back, entry_value first undoes the key-file string
 * escapes, exec_arguments then splits and unquotes the result, and run starts the first argument
 * directly. Further tests cover making a missing folder, replacing an entry, failing where no
 * folder can be made, and how xdg_autostart_folder picks its folder from XDG_CONFIG_HOME and HOME.
 */
#include "platform/posix/xdg_autostart.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

// Declared so that run can hand this process's own environment to posix_spawn unchanged.
extern char** environ;

namespace {

// Gives the file's bytes untranslated, or an empty string when the file cannot be opened.
std::string read_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of key in the entry's [Desktop Entry] group, its string escapes undone.
std::string entry_value(const std::string& entry, const std::string& key) {
    std::istringstream lines(entry);
    for (std::string line; std::getline(lines, line);) {
        // A position of 0 makes rfind match only at the start of the line, so the first line
        // anywhere in the text that begins with key= gives the value.
        if (line.rfind(key + "=", 0) != 0) continue;
        std::string value;
        for (std::size_t i = key.size() + 1; i < line.size(); ++i) {
            // A backslash that ends the line is kept as it is, like every character that is not a
            // backslash.
            if (line[i] != '\\' || i + 1 == line.size()) {
                value += line[i];
                continue;
            }
            const char c = line[++i];
            // \n, \t, \r and \s become newline, tab, carriage return and space, and any other
            // escaped character stands for itself: "a\sb" gives "a b", and "a\\b" gives "a\b".
            value += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c == 's' ? ' ' : c;
        }
        return value;
    }
    // A missing key gives an empty string, which every comparison in these tests then rejects.
    return {};
}

// The arguments of an Exec value, as a launcher splits and unquotes them; "%%" is a percent sign.
std::vector<std::string> exec_arguments(const std::string& exec) {
    std::vector<std::string> arguments;
    std::string current;
    // quoted tracks being inside double quotes; any marks that the current argument has begun, so
    // "" yields one empty argument while a run of spaces yields none.
    bool quoted = false, any = false;
    // "100%%" gives "100%"; a lone percent sign is kept as it is, and a `$` or backtick inside
    // quotes gives an empty list, which then fails the test's comparison.
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        // Only inside quotes does a backslash take the next character literally, so "a\"b" in
        // quotes gives a"b; outside quotes the backslash is kept.
        if (quoted && c == '\\' && i + 1 < exec.size()) current += exec[++i];
        // Left bare inside quotes, these would reach a shell that some launchers use.
        else if (quoted && (c == '`' || c == '$')) return {};
        else if (c == '"') quoted = !quoted, any = true;
        else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') current += exec[++i];
        else if (c == ' ' && !quoted) {
            // An unquoted space ends an argument, but only one that has begun is kept: "a  b"
            // gives {"a", "b"}.
            if (any) arguments.push_back(current);
            current.clear();
            any = false;
        } else current += c, any = true;
    }
    // The last argument has no space after it, so it is kept here.
    if (any) arguments.push_back(current);
    return arguments;
}

// Runs the arguments as a command and waits for it; its exit status, or -1.
int run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must be a path to the program; a failed start
    // gives -1.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // A failed wait, or a child ended by a signal, also gives -1, which never equals the 0 the
    // test expects.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(XdgAutostart, TheEntryRunsTheProgramWhateverItsPathHoldsAndGoesWithoutTouchingOthers) {
    const char* names[] = {"play", "my games/play", "a\"b", "back\\slash", "$HOME", "tick`s", "100%", "two\nlines",
                           "tab\there", "单机游戏/play"};
    for (const char* name : names) {
        // Each name gets its own folder, so a mark or entry left by one name cannot satisfy the
        // next.
        TempFolder folder;
        const std::string autostart = folder / "config/autostart";
        const std::string program = folder / name;
        // Names holding "/" put the program in a subfolder, which must exist before the script is
        // written.
        std::filesystem::create_directories(std::filesystem::path(program).parent_path());
        // The program leaves a mark beside itself, so that the test sees it ran.
        {
            std::ofstream script(program);
            // $0 and dirname's result are quoted so that spaces in the path survive inside the
            // script's shell.
            script << "#!/bin/sh\necho ran > \"$(dirname \"$0\")/mark\"\n";
        }
        ::chmod(program.c_str(), 0700);
        std::filesystem::create_directories(autostart);
        { std::ofstream(autostart + "/other.desktop") << "[Desktop Entry]\nExec=other\n"; }

        XdgAutostart entries(autostart);
        ASSERT_TRUE(entries.set("Tornavi", program)) << name;
        const std::string entry = read_text(autostart + "/Tornavi.desktop");
        EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u) << entry;
        EXPECT_EQ(entry_value(entry, "Type"), "Application");
        EXPECT_EQ(entry_value(entry, "Name"), "Tornavi");
        const auto arguments = exec_arguments(entry_value(entry, "Exec"));
        // Exactly one argument, equal to the path, shows the path was neither split at spaces nor
        // altered by escaping.
        ASSERT_EQ(arguments, std::vector<std::string>{program}) << entry;
        EXPECT_EQ(run(arguments), 0) << name;
        EXPECT_EQ(read_text(std::filesystem::path(program).parent_path() / "mark"), "ran\n") << name;

        ASSERT_TRUE(entries.remove("Tornavi"));
        EXPECT_FALSE(std::filesystem::exists(autostart + "/Tornavi.desktop"));
        // Removing twice must succeed both times.
        EXPECT_TRUE(entries.remove("Tornavi")) << "an entry already gone is no failure";
        EXPECT_EQ(read_text(autostart + "/other.desktop"), "[Desktop Entry]\nExec=other\n");
        std::vector<std::string> left;
        for (const auto& item : std::filesystem::directory_iterator(autostart)) left.push_back(item.path().filename());
        // Only the other entry may remain, so no temporary or extra file is left in the folder.
        EXPECT_EQ(left, std::vector<std::string>{"other.desktop"}) << "nothing else is made or left in the folder";
    }
}

TEST(XdgAutostart, MakesAMissingFolderAndReplacesAnEntryOfTheSameName) {
    TempFolder folder;
    const std::string autostart = folder / "none/autostart";
    XdgAutostart entries(autostart);
    // The folder "none" does not exist, so set must create the missing folders; the second set
    // must then overwrite the first entry.
    ASSERT_TRUE(entries.set("Tornavi", "/old/play"));
    ASSERT_TRUE(entries.set("Tornavi", "/new/play"));
    EXPECT_EQ(exec_arguments(entry_value(read_text(autostart + "/Tornavi.desktop"), "Exec")),
              std::vector<std::string>{"/new/play"});
}

TEST(XdgAutostart, FailsWhereNoFolderCanBeMade) {
    TempFolder folder;
    { std::ofstream(folder / "file") << "x"; }
    // A regular file stands where a folder would go, so the autostart folder cannot be made; an
    // empty folder path must fail too.
    XdgAutostart entries(folder / "file/autostart");
    EXPECT_FALSE(entries.set("Tornavi", "/p/play"));
    EXPECT_FALSE(XdgAutostart("").set("Tornavi", "/p/play"));
}

TEST(XdgAutostart, TheFolderIsTheConfigurationHomesOrTheHomeFoldersAndNeverRelative) {
    const char* saved_config = std::getenv("XDG_CONFIG_HOME");
    const char* saved_home = std::getenv("HOME");
    // Copied before any setenv, since a pointer getenv gave may not stay valid once the
    // environment changes.
    const std::string config = saved_config ? saved_config : "", home = saved_home ? saved_home : "";
    struct Case {
        const char *config, *home, *expected;
    };
    // A relative or empty XDG_CONFIG_HOME is passed over for HOME/.config; with no HOME, or a
    // relative one, the answer is an empty string.
    const Case cases[] = {{"/c", "/h", "/c/autostart"},
                          {nullptr, "/h", "/h/.config/autostart"},
                          {"relative", "/h", "/h/.config/autostart"},
                          {"", "/h", "/h/.config/autostart"},
                          {nullptr, nullptr, ""},
                          {nullptr, "relative", ""}};
    for (const Case& c : cases) {
        if (c.config) ::setenv("XDG_CONFIG_HOME", c.config, 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        if (c.home) ::setenv("HOME", c.home, 1);
        else ::unsetenv("HOME");
        EXPECT_EQ(xdg_autostart_folder(), c.expected) << (c.config ? c.config : "-") << " " << (c.home ? c.home : "-");
    }
    // Puts both variables back as they were, unset included, so later tests see the environment
    // unchanged.
    if (saved_config) ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
    if (saved_home) ::setenv("HOME", home.c_str(), 1);
    else ::unsetenv("HOME");
}

}  // namespace
