/*
 * Tests process lookups over a list of running processes, each a name, a path and a pid.
 * processes_named keeps whole-name matches regardless of letter case; find_process_id gives the
 * pid of the first name that contains the text, with case counting, or 0; end_process_by_name ends
 * only the first match through a headless process list that logs each effect; and folder_of strips
 * a trailing executable name from a path.
 */
#include "videobox/process_lookup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/effect_log.h"
#include "platform/headless/listed_processes.h"

namespace {

using videobox::end_process_by_name;
using videobox::find_process_id;
using videobox::folder_of;
using videobox::processes_named;

// The order matters: the name that merely contains "QvodTerminal.exe" comes before the exact one,
// so a containment search finds pid 8 first.
const std::vector<ProcessInfo> running = {
    {"notepad.exe", "/usr/bin/notepad.exe", 7},
    {"MyQvodTerminal.exe", "/opt/other/MyQvodTerminal.exe", 8},
    {"QvodTerminal.exe", "/opt/qvod/QvodTerminal.exe", 9},
    {"QVODPLAYER.EXE", "/OPT/QVOD/QVODPLAYER.EXE", 10},
    {"QvodPlayer.exe", "/opt/qvod/QvodPlayer.exe", 11},
};

// Pids in list order, so the tests also check the order of matches.
std::vector<int> ids(const std::vector<ProcessInfo>& processes) {
    std::vector<int> out;
    for (const ProcessInfo& process : processes) out.push_back(process.pid);
    return out;
}

TEST(ProcessesNamed, MatchesTheWholeNameWithoutRegardToCase) {
    // Both spellings match, in list order; a prefix alone matches nothing, because the whole name
    // must be equal.
    EXPECT_EQ(ids(processes_named(running, "QvodPlayer.exe")), (std::vector<int>{10, 11}));
    EXPECT_EQ(ids(processes_named(running, "QvodTerminal.exe")), (std::vector<int>{9}));
    EXPECT_TRUE(processes_named(running, "Qvod").empty());
}

TEST(FindProcessId, TakesTheFirstNameHoldingTheTextWithLetterCaseCounting) {
    const std::pair<const char*, int> cases[] = {
        {"QvodTerminal.exe", 8},  // a name that merely contains the text comes first
        {"QvodPlayer.exe", 11},
        {"qvodplayer.exe", 0},
        {"vlc.exe", 0},
    };
    for (const auto& [text, id] : cases) EXPECT_EQ(find_process_id(running, text), id) << text;
    // An empty list gives 0.
    EXPECT_EQ(find_process_id({}, "QvodPlayer.exe"), 0);
}

TEST(EndProcessByName, EndsTheFirstMatchOnlyAndNothingWithoutOne) {
    headless::EffectLog log;
    headless::ListedProcesses processes(log);
    processes.add("QvodPlayer.exe", "/a/QvodPlayer.exe");
    processes.add("QvodPlayer.exe", "/b/QvodPlayer.exe");
    end_process_by_name(processes, "QvodPlayer.exe");
    end_process_by_name(processes, "QvodTerminal.exe");
    // The headless list numbers added processes from 1000, so only the first one was killed; the
    // call with no match logged nothing.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"kill QvodPlayer.exe 1000"}));
    EXPECT_EQ(ids(processes.list()), (std::vector<int>{1001}));
}

TEST(FolderOf, DropsTheExecutablesNameAtTheEndInAnyLetterCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Program Files\\Qvod\\QvodPlayer.exe", "C:\\Program Files\\Qvod\\"},
        {"/OPT/QVOD/QVODPLAYER.EXE", "/OPT/QVOD/"},
        {"QvodPlayer.exe", ""},
        {"/opt/qvod/MyQvodPlayer.exe", "/opt/qvod/MyQvodPlayer.exe"},  // another program
        {"/opt/QvodPlayer.exe/other", "/opt/QvodPlayer.exe/other"},
        {"", ""},
    };
    // The name is removed only as the path's last component, in any letter case, and the trailing
    // separator is kept; otherwise the path comes back unchanged, and a bare name gives "".
    for (const auto& [path, folder] : cases) EXPECT_EQ(folder_of(path, "QvodPlayer.exe"), folder) << path;
}

}  // namespace
