// Panes on WebKitGTK under a virtual display: what the page does reaches the pane's model
// as its events, and what the model asks of the browser happens in the page.
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "platform/codepage.h"
#include "tests/webkit/pane_fixture.h"

namespace {

// Each link is a 200 by 40 block at left 10, and the page appends its top. The bands are then
// 10–50 next, 60–100 film, 110–150 blank and 160–200 entry. The clicks below rely on these bands,
// so moving a link moves the points the tests must click.
const std::string link_style = "position:absolute;left:10px;width:200px;height:40px;display:block;";

// The four link texts joined with no separator give "nextfilmnewentry", which the tests read back
// as the index page's text. The zero body margin keeps the link bands at the page coordinates
// given in link_style.
std::string index_page() {
    return "<html><body style='margin:0'>"
           "<a id='next' href='next.htm' style='" + link_style + "top:10px'>next</a>"
           "<a id='film' href='eebovod://12' style='" + link_style + "top:60px'>film</a>"
           "<a id='blank' href='next.htm' target='_blank' style='" + link_style + "top:110px'>new</a>"
           "<a id='entry' href='open://7' style='" + link_style + "top:160px'>entry</a>"
           "</body></html>";
}

// The constructor writes the four pages into folder_ for every test, and each test loads them by
// folder_ / name.
class WebPaneTest : public PaneTest {
protected:
    WebPaneTest() {
        folder_.put("index.htm", index_page());
        folder_.put("next.htm", "<html><body>next page</body></html>");
        folder_.put("colour.htm", "<html><body style='background:#3366cc'></body></html>");
        // The frameset has two equal columns, with 'menu' showing next.htm on the left and 'main'
        // showing index.htm on the right. In a 600-pixel pane the main frame starts near x 300, so
        // a click at 300 + 50 falls on index.htm's links in that frame.
        folder_.put("frames.htm",
                    "<html><frameset cols='50%,50%'><frame name='menu' src='next.htm'>"
                    "<frame name='main' src='index.htm'></frameset></html>");
    }

    std::string index() const { return folder_ / "index.htm"; }
    // The expression yields '' rather than failing while the document has no body yet. This lets
    // run_until poll it before a page exists.
    std::string text(Browser& browser) { return eval(browser, "document.body ? document.body.innerText : ''"); }
};

// The program's own loads were offered already: the pane hears only that the document
// began and completed, and the page is read from the loopback server.
TEST_F(WebPaneTest, OwnLoadIsNotOfferedAgain) {
    RecordedEvents events;
    Browser& browser = pane(events);
    ASSERT_TRUE(load_and_wait(browser, events, index()));
    // Only the begin and complete entries appear, with no "navigates" entry, so a load the program
    // starts itself is not offered to the model.
    EXPECT_EQ(events.log, (std::vector<std::string>{"begin", "complete"}));
    // The shown address is the loopback server's, not the folder path that was loaded.
    EXPECT_TRUE(shown_uri(browser).starts_with(browsers_.served_base()));
    EXPECT_EQ(eval(browser, "document.getElementById('next').innerText"), "next");
    // Flash content through Ruffle needs a valid language tag, which the process locale is not.
    EXPECT_EQ(eval(browser, "navigator.language"), "zh-CN");
}

// A site that sends every request on to one address.
class Redirector {
public:
    explicit Redirector(std::string target) : target_(std::move(target)) {
        // A null path registers the handler for every request, so any path on this server answers
        // 302 Found with target_.
        soup_server_add_handler(
            server_, nullptr,
            [](SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer self) {
                soup_server_message_set_redirect(message, SOUP_STATUS_FOUND, static_cast<Redirector*>(self)->target_.c_str());
            },
            this, nullptr);
        soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, nullptr);
        GSList* uris = soup_server_get_uris(server_);
        // The port comes from the first listening URI. The path "moved.htm" is arbitrary, since
        // the handler redirects every path.
        address_ = "http://127.0.0.1:" + std::to_string(g_uri_get_port(static_cast<GUri*>(uris->data))) + "/moved.htm";
        // This frees both the list and each GUri in it.
        g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    }
    ~Redirector() {
        soup_server_disconnect(server_);
        g_object_unref(server_);
    }
    const std::string& address() const { return address_; }

private:
    std::string target_;
    std::string address_;
    // Members are initialised before the constructor body runs, so the server already exists when
    // the body adds the handler. The handler keeps `this`, so a Redirector must stay where it was
    // built.
    SoupServer* server_ = soup_server_new(nullptr, nullptr);
};

// A site's redirect belongs to the navigation already offered: the pane hears of the
// address it asked for, or the link that was followed, once.
TEST_F(WebPaneTest, RedirectsAreNotOfferedAgain) {
    const Redirector redirector(browsers_.served_base() + "next.htm");
    // The link on moved.htm leads to the redirector, so clicking it follows a redirect to
    // next.htm.
    folder_.put("moved.htm", "<html><body><a id='moved' href='" + redirector.address() + "'>moved</a></body></html>");
    RecordedEvents& events = fresh_events();
    Browser& browser = pane(events);
    // A direct load of the redirector ends on next.htm through the 302.
    ASSERT_TRUE(load_and_wait(browser, events, redirector.address()));
    EXPECT_EQ(text(browser), "next page");
    ASSERT_TRUE(load_and_wait(browser, events, folder_ / "moved.htm"));
    events.log.clear();
    eval(browser, "document.getElementById('moved').click()");
    ASSERT_TRUE(run_until([&] { return events.has("complete"); }));
    // The offer carries the link's own address, not the redirect target, and no second offer
    // follows for next.htm.
    EXPECT_EQ(events.log, (std::vector<std::string>{"navigates " + redirector.address(), "begin", "complete"}));
    EXPECT_EQ(text(browser), "next page");
}

// A link the user follows is offered with the behaviour's own address of the page; the
// answer decides whether the page changes. A private link is cancelled without an error.
TEST_F(WebPaneTest, LinkClicksAreOfferedAndFollowTheAnswer) {
    struct Case {
        const char* link;
        bool allow;
        std::string offered;
        const char* text_after;
    };
    // This is the index page's text, expected whenever a click was cancelled and the page stayed.
    const char* index_text = "nextfilmnewentry";
    const Case cases[] = {
        {"next", true, folder_ / "next.htm", "next page"},
        {"next", false, folder_ / "next.htm", index_text},
        {"film", false, "eebovod://12", index_text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + (c.allow ? " allowed" : " cancelled"));
        RecordedEvents& events = fresh_events();
        Browser& browser = pane(events);
        ASSERT_TRUE(load_and_wait(browser, events, index()));
        events.log.clear();
        // This is set before the click, so the model's answer to the offer is already fixed when
        // the offer comes.
        events.allow_navigation = c.allow;
        eval(browser, std::string("document.getElementById('") + c.link + "').click()");
        // The first entry is the offer itself.
        ASSERT_TRUE(run_until([&] { return !events.log.empty(); }));
        if (c.allow) {
            // Only an allowed navigation ends with a complete entry to wait for.
            ASSERT_TRUE(run_until([&] { return events.has("complete"); }));
        }
        // The predicate is never true, so the loop runs for the whole 300 limit. This lets a late
        // entry, such as an error after a cancel, reach the log before the checks.
        run_until([] { return false; }, 300);
        // The offered address is the folder path, not the served one. For the private film link it
        // is the link as written.
        EXPECT_EQ(events.log.front(), "navigates " + c.offered);
        EXPECT_EQ(text(browser), c.text_after);
        // The whole log is scanned, so a cancelled offer must raise no error entry either.
        for (const std::string& entry : events.log) EXPECT_FALSE(entry.starts_with("error")) << entry;
    }
}

TEST_F(WebPaneTest, GoingBackForwardAndReloadingAreNotOffered) {
    RecordedEvents events;
    Browser& browser = pane(events);
    ASSERT_TRUE(load_and_wait(browser, events, index()));
    ASSERT_TRUE(load_and_wait(browser, events, folder_ / "next.htm"));
    browser.go_back();
    // Back and forward are awaited through the page text, since they are expected to add no offer.
    ASSERT_TRUE(run_until([&] { return text(browser) == "nextfilmnewentry"; }));
    browser.go_forward();
    ASSERT_TRUE(run_until([&] { return text(browser) == "next page"; }));
    const std::size_t before = events.log.size();
    browser.refresh();
    // The reload is taken as done once at least two new entries arrived after the count taken
    // before it.
    ASSERT_TRUE(run_until([&] { return events.log.size() >= before + 2; }));
    // The scan covers the whole log, including both loads, which the first test shows raise no
    // offer.
    for (const std::string& entry : events.log) EXPECT_FALSE(entry.starts_with("navigates")) << entry;
}

// Written documents are the program's text; pages of the program folder without a charset
// are in its code page.
TEST_F(WebPaneTest, ChineseShowsInWrittenDocumentsAndCodePagePages) {
    const std::string words = "没有正在播放的网络影片";
    // The page is stored in the code page with no charset declared, so it shows right only if the
    // pane decodes it in that code page.
    folder_.put("list.htm", codepage::to_ansi("<html><body>" + words + "</body></html>"));
    RecordedEvents events;
    Browser& written = pane(events, 0, 0);
    // The written document raises no event, as the last check expects, so its text is polled.
    written.write("<html><body>" + words + "</body></html>");
    EXPECT_TRUE(run_until([&] { return text(written) == words; }));
    RecordedEvents list_events;
    // At x 410 the second pane sits beside the first, so the screenshot shows both.
    Browser& list = pane(list_events, 410, 0);
    ASSERT_TRUE(load_and_wait(list, list_events, folder_ / "list.htm"));
    EXPECT_EQ(text(list), words);
    screenshot("chinese");
    EXPECT_TRUE(events.log.empty()) << "a written document raises no events";
}

TEST_F(WebPaneTest, NewWindowsAreOfferedAndOpenOnlyWhenAllowed) {
    // The loops make four runs: each opener, a target _blank link and window.open, both cancelled
    // and allowed.
    for (const bool allow : {false, true}) {
        for (const char* opener : {"document.getElementById('blank').click()", "window.open('next.htm')"}) {
            SCOPED_TRACE(std::string(opener) + (allow ? " allowed" : " cancelled"));
            RecordedEvents& events = fresh_events();
            Browser& browser = pane(events);
            ASSERT_TRUE(load_and_wait(browser, events, index()));
            events.allow_window = allow;
            // Counting toplevels before the click gives the base that the answer may raise by one.
            GList* before = gtk_window_list_toplevels();
            const guint windows = g_list_length(before);
            g_list_free(before);
            eval(browser, opener);
            // The offer arrives whatever the answer is.
            ASSERT_TRUE(run_until([&] { return events.has("new window"); }));
            const auto toplevels = [] {
                GList* list = gtk_window_list_toplevels();
                const guint count = g_list_length(list);
                g_list_free(list);
                return count;
            };
            // An allowed window gets up to 10000 to appear. A cancelled one gets 500, only long
            // enough for a wrongly opened window to show up.
            run_until([&] { return toplevels() > windows; }, allow ? 10000 : 500);
            EXPECT_EQ(toplevels(), windows + (allow ? 1 : 0));
            if (allow) screenshot("new_window");
            // Every visible toplevel but the fixture's window_ is destroyed, so the next run
            // counts from the same base. Hidden toplevels stay and remain part of the base.
            GList* list = gtk_window_list_toplevels();
            for (GList* item = list; item; item = item->next)
                if (item->data != window_ && gtk_widget_get_visible(GTK_WIDGET(item->data)))
                    gtk_widget_destroy(GTK_WIDGET(item->data));
            g_list_free(list);
        }
    }
}

// A port nobody listens on.
int closed_port() {
    // Binding to port 0 on loopback makes the system assign a port. Closing the socket without
    // listening leaves that port with no listener, so a load from it is refused.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(s, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &size);
    close(s);
    return ntohs(address.sin_port);
}

TEST_F(WebPaneTest, FailuresReachNavigateErrorWithTheAddress) {
    const std::string refused = "http://127.0.0.1:" + std::to_string(closed_port()) + "/page.htm";
    struct Case {
        std::string address;
        std::string expected;
    };
    const Case cases[] = {
        {refused, "error " + refused + " "},
        {folder_ / "missing.htm", "error " + (folder_ / "missing.htm") + " 404"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        RecordedEvents& events = fresh_events();
        Browser& browser = pane(events);
        browser.load(c.address);
        ASSERT_TRUE(run_until([&] { return events.has("complete"); }));
        // Exactly three entries are expected: the failure is reported between begin and complete,
        // and complete still comes.
        ASSERT_EQ(events.log.size(), 3u) << testing::PrintToString(events.log);
        EXPECT_EQ(events.log[0], "begin");
        EXPECT_TRUE(events.log[1].starts_with(c.expected)) << events.log[1];
        EXPECT_EQ(events.log[2], "complete");
    }
}

// Right clicks: the handler's answer suppresses the browser's menu, and the link under the
// pointer is the active element's href; in a frame the click goes to that frame's handler.
TEST_F(WebPaneTest, RightClicksReachTheMenuHandlersWithTheLink) {
    RecordedEvents events;
    Browser& browser = pane(events, 0, 0, 600, 400);
    ASSERT_TRUE(load_and_wait(browser, events, index()));
    events.log.clear();
    // Button 3 is a right click. (50, 180) lies in the entry link's band, 160 to 200 high, so its
    // href becomes the active one.
    click(50, 180, 3);
    ASSERT_TRUE(run_until([&] { return events.has("menu"); }));
    EXPECT_EQ(browser.active_href(), "open://7");
    screenshot("menu_suppressed");
    // (300, 300) is right of every link, which end at x 210, and below them, which end at 200, so
    // no link is active.
    click(300, 300, 3);
    ASSERT_TRUE(run_until([&] { return events.log.size() == 2; }));
    EXPECT_EQ(browser.active_href(), "");

    // The behaviour asks for the frames when the document has completed.
    std::vector<std::string> frames;
    // The names are read when the document completes. on_complete is cleared right after, so later
    // loads do not overwrite frames through this lambda.
    events.on_complete = [&] { frames = browser.frame_names(); };
    ASSERT_TRUE(load_and_wait(browser, events, folder_ / "frames.htm"));
    events.on_complete = nullptr;
    EXPECT_EQ(frames, (std::vector<std::string>{"menu", "main"}));
    events.log.clear();
    // x 350 lies in the right frame, 'main', and y 30 in its next link's band, so the active href
    // is next.htm.
    click(300 + 50, 30, 3);
    ASSERT_TRUE(run_until([&] { return !events.log.empty(); }));
    EXPECT_EQ(events.log, (std::vector<std::string>{"frame menu 1"}));
    EXPECT_EQ(browser.active_href(), folder_ / "next.htm");
    // x 100 lies in the left frame, 'menu', on next.htm, which has no link. The expected entries
    // differ only in the number, 1 for the right frame and 0 for the left.
    click(100, 300, 3);
    ASSERT_TRUE(run_until([&] { return events.log.size() == 2; }));
    EXPECT_EQ(events.log.back(), "frame menu 0");
}

// The handler's true lets the browser's own menu open; false keeps it shut.
TEST_F(WebPaneTest, TheMenuHandlersAnswerDecidesWhetherTheMenuOpens) {
    for (const bool show : {true, false}) {
        SCOPED_TRACE(show ? "shown" : "suppressed");
        RecordedEvents& events = fresh_events();
        Browser& browser = pane(events, 0, 0, 600, 400);
        ASSERT_TRUE(load_and_wait(browser, events, index()));
        bool dismissed = false;
        // The swapped connection passes &dismissed as the handler's first argument.
        g_signal_connect_swapped(view(browser), "context-menu-dismissed",
                                 G_CALLBACK(+[](bool* flag) { *flag = true; }), &dismissed);
        events.show_menu = show;
        click(300, 300, 3);
        ASSERT_TRUE(run_until([&] { return events.has("menu"); }));
        if (show) screenshot("menu_shown");
        // The menu gets time to open before Escape is sent to the display.
        run_until([] { return false; }, 300);
        ASSERT_EQ(std::system("xdotool key Escape"), 0);
        // A shown menu gets up to 5000 to close. A suppressed one gets 500, only to catch a wrong
        // dismissal.
        run_until([&] { return dismissed; }, show ? 5000 : 500);
        EXPECT_EQ(dismissed, show);
        // The handler writes to a local flag, so it is disconnected before the flag goes out of
        // scope at the end of the iteration.
        g_signal_handlers_disconnect_by_data(view(browser), &dismissed);
        panes_.clear();
    }
}

// A private link in a frame of the site is offered like one in the top document.
TEST_F(WebPaneTest, LinksInFramesAreOffered) {
    RecordedEvents& events = fresh_events();
    Browser& browser = pane(events, 0, 0, 600, 400);
    ASSERT_TRUE(load_and_wait(browser, events, folder_ / "frames.htm"));
    events.log.clear();
    events.allow_navigation = false;
    // A left click at (350, 80) falls on the film link's band, 60 to 100, in the right frame.
    click(300 + 50, 80, 1);
    ASSERT_TRUE(run_until([&] { return !events.log.empty(); }));
    run_until([] { return false; }, 300);
    // Because the navigation was cancelled, the offer is the only entry, with no begin or complete
    // after it.
    EXPECT_EQ(events.log, (std::vector<std::string>{"navigates eebovod://12"}));
}

TEST_F(WebPaneTest, PrintDrawsThePageAsItShows) {
    RecordedEvents events;
    Browser& browser = pane(events, 0, 0, 300, 200);
    ASSERT_TRUE(load_and_wait(browser, events, folder_ / "colour.htm"));
    run_until([] { return false; }, 300);
    // The image is 20 pixels wider and 50 lower than the 300 by 200 pane, and it starts opaque
    // black.
    forms::Image image(320, 150, 0xFF000000);
    browser.print(image);
    // 0xFF3366CC is full alpha followed by the page's CSS background #3366cc.
    EXPECT_EQ(image.at(0, 0), 0xFF3366CCu);
    EXPECT_EQ(image.at(299, 149), 0xFF3366CCu);
    // x 310 is past the pane's 300-pixel width.
    EXPECT_EQ(image.at(310, 10), 0xFF000000u) << "beyond the pane the image stays as it was";
}

TEST_F(WebPaneTest, CopyAndPasteGoThroughTheClipboard) {
    // The value is stored in the code page like list.htm, so the copied text is also a check on
    // decoding.
    folder_.put("form.htm", codepage::to_ansi("<html><body><input id='from' value='剪贴板'><input id='to'></body></html>"));
    RecordedEvents events;
    Browser& browser = pane(events);
    ASSERT_TRUE(load_and_wait(browser, events, folder_ / "form.htm"));
    eval(browser, "document.getElementById('from').select()");
    gtk_widget_grab_focus(widget(browser));
    browser.copy();
    eval(browser, "document.getElementById('to').focus()");
    browser.paste();
    // The clipboard round trip is polled rather than read once.
    EXPECT_TRUE(run_until([&] { return eval(browser, "document.getElementById('to').value") == "剪贴板"; }));
}

TEST_F(WebPaneTest, SilentPanesSwallowScriptDialogs) {
    RecordedEvents events;
    Browser& browser = pane(events);
    ASSERT_TRUE(load_and_wait(browser, events, index()));
    browser.set_silent(true);
    // A silent pane returns from alert at once and answers confirm with false, so the expression
    // yields "no".
    EXPECT_EQ(eval(browser, "alert('x'); confirm('y') ? 'yes' : 'no'"), "no");
}

// This counts the web processes that are direct children of this program.
std::size_t web_processes() {
    std::size_t count = 0;
    const std::string parent = std::to_string(getpid());
    DIR* proc = opendir("/proc");
    while (dirent* entry = readdir(proc)) {
        // Entries that are not process directories have no stat file, so the extraction fails and
        // they are skipped.
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string pid, name, state, ppid;
        // The second field of stat is the process name in parentheses, cut by the kernel to 15
        // characters. That is why "WebKitWebProcess" appears here without its final letter.
        if (stat >> pid >> name >> state >> ppid && name == "(WebKitWebProces)" && ppid == parent) ++count;
    }
    closedir(proc);
    return count;
}

// Panes from different places still share the one web process.
TEST_F(WebPaneTest, ElevenPanesShareOneWebProcess) {
    // The vector is sized up front, so the references that pane() receives stay valid while panes
    // are added.
    std::vector<RecordedEvents> events(11);
    for (int i = 0; i < 11; ++i) {
        // Panes form rows of four, 250 apart across and 230 down. For example, i = 10 gives column
        // 2, row 2, at (500, 460).
        Browser& browser = pane(events[static_cast<std::size_t>(i)], (i % 4) * 250, (i / 4) * 230, 240, 220);
        const std::string address = i % 3 == 0   ? index()
                                    : i % 3 == 1 ? "file://" + (folder_ / "next.htm")
                                                 : "about:blank";
        ASSERT_TRUE(load_and_wait(browser, events[static_cast<std::size_t>(i)], address));
    }
    screenshot("eleven_panes");
    // All eleven panes, whatever their source, must leave exactly one web process under this
    // program.
    EXPECT_EQ(web_processes(), 1u);
}

}  // namespace
