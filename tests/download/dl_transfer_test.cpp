// The download control's transfers over a scripted reader: the events of each path
// through a transfer, the file it leaves, and starting, waiting, cancelling and
// destroying around a running transfer.
#include <gtest/gtest.h>


#include "tests/download/event_record.h"
#include "tests/download/headless_host.h"
#include "tests/support/temp_folder.h"

namespace {

using headless::complete;
using headless::notify;
using headless::ReadStep;
namespace rs = read_status;

// The last segment of each address is the file name a transfer can save under: abc.swf normally,
// other.swf after a followed redirect with renaming on.
const std::string url = "http://site/game/abc.swf";
const std::string mirror = "http://mirror/files/other.swf";

// Member order matters. folder and host are declared before dl because dl's initializer calls host
// and the constructor body uses folder. events comes after dl because it binds to *dl. Reverse
// destruction then removes the recorder and the control before the host they refer to.
class DLTransfer : public ::testing::Test {
protected:
    DLTransfer() {
        dl->set_FileURL(url);
        dl->set_SaveFilePath(target());
        dl->Width = 70;
        dl->Height = 7;
    }
    // The target path inside this test's temporary folder; the folder's / operator yields the path
    // as a string.
    std::string target() const { return folder / "abc.swf"; }

    TempFolder folder;
    HeadlessHost host;
    std::unique_ptr<bkDLControl> dl = host.make_control();
    EventRecord events{*dl};
};

// One path through a transfer: the flags, the steps the reader plays for the address, and the
// events expected in order.
struct TransferCase {
    std::string name;
    bool fail_on_redirect;
    bool rename_on_redirect;
    std::vector<ReadStep> script;
    std::vector<std::string> events;
    // The one file the folder holds afterwards, with its bytes; none when empty.
    std::string file;
    std::string bytes;
};

// Progress percent is bytes read over the announced total, so 3 of 6 gives 0.5. With no total the
// percent stays 0. A begin_data step raises DLFileSize and then DLBeginDownload.
std::vector<TransferCase> transfer_cases() {
    // A refused redirect raises error 2 with "Redirected to " and the address, and a reader error
    // raises 99 with the reader's text. An empty file gives error 3. Stage numbers 1, 10 and 11
    // raise nothing. Each failing path ends in DLComplete 0 and leaves no file.
    return {
        {"success with every stage",
         true,
         true,
         {notify(rs::connecting, "10.0.0.1"), notify(rs::mime_type, "application/x-shockwave-flash"),
          notify(rs::cache_file, "abc[1].swf"), notify(rs::begin_data, {}, 0, 6), notify(rs::data_arriving, {}, 3, 6),
          notify(rs::data_ended, {}, 6, 6), complete("abcdef")},
         {"DLConnected 10.0.0.1", "DLMIMEType application/x-shockwave-flash", "DLCacheFile abc[1].swf",
          "DLFileSize 6", "DLBeginDownload", "DLProgress 0.5 3 6", "DLProgress 1 6 6", "DLComplete 6"},
         "abc.swf",
         "abcdef"},
        {"redirect followed and the file named after it",
         false,
         true,
         {notify(rs::connecting, "10.0.0.1"), notify(rs::redirecting, mirror), notify(rs::connecting, "10.0.0.2"),
          notify(rs::begin_data, {}, 0, 4), notify(rs::data_ended, {}, 4, 4), complete("wxyz")},
         {"DLConnected 10.0.0.1", "DLRedirect " + mirror, "DLConnected 10.0.0.2", "DLFileSize 4", "DLBeginDownload",
          "DLProgress 1 4 4", "DLComplete 4"},
         "other.swf",
         "wxyz"},
        {"redirect followed keeping the name",
         false,
         false,
         {notify(rs::redirecting, mirror), notify(rs::begin_data, {}, 0, 4), notify(rs::data_ended, {}, 4, 4),
          complete("wxyz")},
         {"DLRedirect " + mirror, "DLFileSize 4", "DLBeginDownload", "DLProgress 1 4 4", "DLComplete 4"},
         "abc.swf",
         "wxyz"},
        {"redirect refused",
         true,
         true,
         {notify(rs::connecting, "10.0.0.1"), notify(rs::redirecting, mirror), notify(rs::begin_data, {}, 0, 4),
          notify(rs::data_ended, {}, 4, 4), complete("wxyz")},
         {"DLConnected 10.0.0.1", "DLError 2 " "Redirected to " + mirror, "DLComplete 0"},
         {},
         {}},
        {"error stage",
         true,
         true,
         {notify(rs::connecting, "10.0.0.1"), notify(rs::error, {}, 0, 0, "HTTP/1.1 404 Not Found")},
         {"DLConnected 10.0.0.1", "DLError 99 HTTP/1.1 404 Not Found", "DLComplete 0"},
         {},
         {}},
        {"zero bytes",
         true,
         true,
         {notify(rs::begin_data, {}, 0, 0), notify(rs::data_ended, {}, 0, 0), complete("")},
         {"DLFileSize 0", "DLBeginDownload", "DLProgress 0 0 0", "DLError 3 " "Zero bytes retrieved", "DLComplete 0"},
         {},
         {}},
        {"no total announced",
         true,
         true,
         {notify(rs::begin_data, {}, 0, 0), notify(rs::data_arriving, {}, 2, 0), notify(rs::data_ended, {}, 5, 0),
          complete("12345")},
         {"DLFileSize 0", "DLBeginDownload", "DLProgress 0 2 0", "DLProgress 0 5 0", "DLComplete 5"},
         "abc.swf",
         "12345"},
        {"stages the control does not handle",
         true,
         true,
         {notify(1, "finding"), notify(10, "cached"), notify(11, "sending"), notify(rs::data_ended, {}, 2, 2),
          complete("ok")},
         {"DLProgress 1 2 2", "DLComplete 2"},
         "abc.swf",
         "ok"},
    };
}

// Each case builds its own folder, host, control and recorder, so no case sees another's files,
// script or flags.
TEST_F(DLTransfer, EventsAndFileOfEachPath) {
    for (const auto& c : transfer_cases()) {
        SCOPED_TRACE(c.name);
        TempFolder each;
        HeadlessHost h;
        auto control = h.make_control();
        EventRecord record(*control);
        control->set_FailOnRedirect(c.fail_on_redirect);
        control->set_RenameOnRedirect(c.rename_on_redirect);
        control->set_FileURL(url);
        control->set_SaveFilePath(each / "abc.swf");
        h.reader.script(url, c.script);

        ASSERT_TRUE(control->BeginDownload());
        h.loop.pump();

        EXPECT_EQ(record.lines(), c.events);
        EXPECT_TRUE(record.ended());
        // The reader's reads are keyed by the target path, and this checks that none is left
        // running once the events have ended.
        EXPECT_FALSE(h.reader.running(each / "abc.swf"));
        if (c.file.empty()) {
            EXPECT_TRUE(each.entries().empty());
        } else {
            EXPECT_EQ(each.entries(), std::vector<std::string>{c.file});
            EXPECT_EQ(each.get(c.file), c.bytes);
        }
        // Idle again: a new transfer starts.
        EXPECT_TRUE(control->BeginDownload());
    }
}

// One start request: the key is the target path, then the address, then the force flag.
TEST_F(DLTransfer, ReadIsKeyedByTargetAndForcesUpdate) {
    dl->BeginDownload();
    EXPECT_EQ(host.reader.requests(), std::vector<std::string>{"start " + target() + " " + url + " force"});
}

// FailOnRedirect is on by default, so the redirect cancels the read under its target key. The
// scripted completion then produces nothing, while RedirectFile keeps the address that was
// refused.
TEST_F(DLTransfer, RefusedRedirectCancelsTheRead) {
    host.reader.script(url, {notify(rs::redirecting, mirror), complete("late")});
    dl->BeginDownload();
    host.loop.pump();
    EXPECT_EQ(host.reader.requests().back(), "cancel " + target());
    EXPECT_EQ(dl->RedirectFile(), mirror);
}

// The cancel is needed first, since a start while a transfer runs returns false. The new start
// then resets every stage value to empty or zero.
TEST_F(DLTransfer, StagesFillTheTransferInformationAndANewStartClearsIt) {
    host.reader.script(url, {notify(rs::connecting, "10.0.0.1"), notify(rs::mime_type, "text/plain"),
                             notify(rs::cache_file, "c.tmp"), notify(rs::begin_data, {}, 0, 9),
                             notify(rs::data_arriving, {}, 4, 9)});
    dl->BeginDownload();
    host.loop.pump();
    EXPECT_EQ(dl->ConnectionAddress(), "10.0.0.1");
    EXPECT_EQ(dl->MIMEType(), "text/plain");
    EXPECT_EQ(dl->CacheFile(), "c.tmp");
    EXPECT_EQ(dl->FileSize(), 9);
    EXPECT_EQ(dl->BytesRead(), 4);

    dl->CancelDownload();
    ASSERT_TRUE(dl->BeginDownload());
    EXPECT_EQ(dl->ConnectionAddress(), "");
    EXPECT_EQ(dl->MIMEType(), "");
    EXPECT_EQ(dl->CacheFile(), "");
    EXPECT_EQ(dl->FileSize(), 0);
    EXPECT_EQ(dl->BytesRead(), 0);
}

// The three cases are no address, no path, and a path with no folder part, which yields an empty
// folder as in the property tests. Plain and waiting starts both return false, raise no event and
// send the reader no request.
TEST_F(DLTransfer, StartWithoutAddressOrFolderDoesNothing) {
    struct Missing {
        std::string url;
        std::string path;
    };
    for (const auto& m : {Missing{"", folder / "abc.swf"}, Missing{url, ""}, Missing{url, "abc.swf"}}) {
        HeadlessHost h;
        auto control = h.make_control();
        EventRecord record(*control);
        control->set_FileURL(m.url);
        control->set_SaveFilePath(m.path);
        EXPECT_FALSE(control->BeginDownload());
        EXPECT_FALSE(control->BeginDownload(true));
        h.loop.pump();
        EXPECT_TRUE(record.lines().empty());
        EXPECT_TRUE(h.reader.requests().empty());
    }
}

// When the reader refuses to start, BeginDownload returns false and raises DLError 1 with the
// reader's text, then DLComplete 0. An error box showing the reader's number 7 is logged. The
// control is idle afterwards, so the next start succeeds.
TEST_F(DLTransfer, StartFailureReportsAndShowsItsNumber) {
    host.reader.fail_next_start(ReadStartFailure{7, "No route"});
    EXPECT_FALSE(dl->BeginDownload());
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"DLError 1 No route", "DLComplete 0"}));
    EXPECT_EQ(host.log.take(), std::vector<std::string>{"msgbox ok error " "bkDLControl Internal Error: " "7 | 7" "Error: "
                                                         "\\nNo route"});
    EXPECT_TRUE(dl->BeginDownload());
}

// Three steps of 100 ms each put the virtual clock at 300 when the waiting start returns. It
// returns true once the file is written and false after an error.
TEST_F(DLTransfer, WaitingStartReturnsWhetherTheFileWasWritten) {
    // The steps take time: a waiting start lets the clock run until the transfer ends.
    host.reader.script(url, {notify(rs::begin_data, {}, 0, 2, {}, 100), notify(rs::data_ended, {}, 2, 2, {}, 100),
                             complete("ok", 100)});
    EXPECT_TRUE(dl->BeginDownload(true));
    EXPECT_EQ(host.loop.now_ms(), 300);
    EXPECT_EQ(events.lines().back(), "DLComplete 2");
    EXPECT_EQ(folder.get("abc.swf"), "ok");

    host.reader.script(url, {notify(rs::error, {}, 0, 0, "gone")});
    EXPECT_FALSE(dl->BeginDownload(true));
    EXPECT_EQ(events.lines().back(), "DLComplete 0");
}

// A handler cancels inside DLBeginDownload. The waiting start returns false, DLCanceled is the
// last event with no DLComplete after it, and no file is left.
TEST_F(DLTransfer, WaitingStartEndsWhenAHandlerCancels) {
    host.reader.script(url, {notify(rs::begin_data, {}, 0, 2), notify(rs::data_ended, {}, 2, 2), complete("ok")});
    events.then = [this](const std::string& line) {
        if (line == "DLBeginDownload") dl->CancelDownload();
    };
    EXPECT_FALSE(dl->BeginDownload(true));
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"DLFileSize 2", "DLBeginDownload", "DLCanceled"}));
    EXPECT_TRUE(folder.entries().empty());
}

// Both later starts return false without a second reader request. Advancing 200 ms delivers the
// two 100 ms steps of the one running read.
TEST_F(DLTransfer, StartWhileRunningLeavesTheRunningTransferAlone) {
    host.reader.script(url, {notify(rs::begin_data, {}, 0, 2, {}, 100), complete("ok", 100)});
    ASSERT_TRUE(dl->BeginDownload());
    EXPECT_FALSE(dl->BeginDownload());
    EXPECT_FALSE(dl->BeginDownload(true));
    host.loop.advance(200);
    EXPECT_EQ(host.reader.requests().size(), 1u);
    EXPECT_EQ(events.lines(), (std::vector<std::string>{"DLFileSize 2", "DLBeginDownload", "DLComplete 2"}));
    EXPECT_EQ(folder.get("abc.swf"), "ok");
}

// With 10 ms steps, advancing 20 ms delivers begin_data and the half-way progress. After the
// cancel, the remaining steps raise nothing and write nothing, and the control is idle again.
TEST_F(DLTransfer, CancelStopsTheReadAndNothingFollows) {
    host.reader.script(url, {notify(rs::begin_data, {}, 0, 4, {}, 10), notify(rs::data_arriving, {}, 2, 4, {}, 10),
                             notify(rs::data_ended, {}, 4, 4, {}, 10), complete("abcd", 10)});
    dl->BeginDownload();
    host.loop.advance(20);
    dl->CancelDownload();
    host.loop.advance(100);
    EXPECT_EQ(events.lines(),
              (std::vector<std::string>{"DLFileSize 4", "DLBeginDownload", "DLProgress 0.5 2 4", "DLCanceled"}));
    EXPECT_EQ(host.reader.requests().back(), "cancel " + target());
    EXPECT_TRUE(folder.entries().empty());
    EXPECT_TRUE(dl->BeginDownload());
}

// With no transfer running, a cancel raises no event and sends the reader no request.
TEST_F(DLTransfer, CancelWhenIdleDoesNothing) {
    dl->CancelDownload();
    EXPECT_TRUE(events.lines().empty());
    EXPECT_TRUE(host.reader.requests().empty());
}

// The cancel names the target the read started under, not the path assigned since. The new path is
// not written either.
TEST_F(DLTransfer, CancelNamesTheRunningReadAfterTheTargetChanged) {
    host.reader.script(url, {notify(rs::begin_data, {}, 0, 4, {}, 10), complete("abcd", 10)});
    dl->BeginDownload();
    dl->set_SaveFilePath(folder / "other.swf");
    dl->CancelDownload();
    EXPECT_EQ(host.reader.requests().back(), "cancel " + target());
    host.loop.advance(100);
    EXPECT_EQ(events.lines(), std::vector<std::string>{"DLCanceled"});
    EXPECT_TRUE(folder.entries().empty());
}

// Destroying the control sends the reader a cancel but raises no event, not even DLCanceled, and
// leaves no file.
TEST_F(DLTransfer, DestroyedWhileRunningCancelsSilently) {
    host.reader.script(url, {notify(rs::begin_data, {}, 0, 4, {}, 10), complete("abcd", 10)});
    dl->BeginDownload();
    dl.reset();
    host.loop.advance(100);
    EXPECT_EQ(host.reader.requests().back(), "cancel " + target());
    EXPECT_TRUE(events.lines().empty());
    EXPECT_TRUE(folder.entries().empty());
}

// Inside the DLComplete handler of a success the control still counts as downloading, so a start
// there returns false. A bare completion of "ok" reports 2 bytes.
TEST_F(DLTransfer, StillDownloadingInsideTheCompleteEventOfASuccess) {
    std::vector<bool> restarted;
    events.then = [&](const std::string& line) {
        if (line == "DLComplete 2") restarted.push_back(dl->BeginDownload());
    };
    host.reader.script(url, {complete("ok")});
    dl->BeginDownload();
    host.loop.pump();
    EXPECT_EQ(restarted, std::vector<bool>{false});
}

// Inside DLError the control is already idle, so a start there returns true. The empty() guard
// records only the first DLError, in case the restarted transfer raises another.
TEST_F(DLTransfer, IdleAlreadyInsideTheErrorEvent) {
    std::vector<bool> restarted;
    events.then = [&](const std::string& line) {
        if (line.rfind("DLError", 0) == 0 && restarted.empty()) restarted.push_back(dl->BeginDownload());
    };
    host.reader.script(url, {notify(rs::error, {}, 0, 0, "gone")});
    dl->BeginDownload();
    host.loop.pump();
    EXPECT_EQ(restarted, std::vector<bool>{true});
}

// A plain file stands where the target's folder should be, so the write fails. The three events
// are the progress line, DLError 4 ending in the bracketed target, and DLComplete 0. The folder
// still holds only that file.
TEST_F(DLTransfer, TargetThatCannotBeWrittenIsAnError) {
    folder.put("plain", "x");
    const std::string blocked = folder / "plain/abc.swf";
    dl->set_SaveFilePath(blocked);
    host.reader.script(url, {notify(rs::data_ended, {}, 2, 2), complete("ok")});
    dl->BeginDownload();
    host.loop.pump();
    ASSERT_EQ(events.lines().size(), 3u);
    const std::string& error = events.lines()[1];
    EXPECT_EQ(error.rfind("DLError 4 ", 0), 0u) << error;
    const std::string tail = " [" + blocked + "]";
    EXPECT_EQ(error.substr(error.size() - tail.size()), tail);
    EXPECT_EQ(events.lines()[2], "DLComplete 0");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"plain"});
}

// The old file is longer than the new bytes, so any leftover tail would show; the target must hold
// exactly "new".
TEST_F(DLTransfer, ExistingTargetIsReplacedWhole) {
    folder.put("abc.swf", "a much longer old file");
    host.reader.script(url, {notify(rs::data_ended, {}, 3, 3), complete("new")});
    dl->BeginDownload();
    host.loop.pump();
    EXPECT_EQ(folder.get("abc.swf"), "new");
}

}  // namespace
