#pragma once
// Panes on a real window of the virtual display, a program folder of their own that the
// loopback server serves, and what the panes tell the pane's model, in order.
#include <gtest/gtest.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "platform/gtk/native_view.h"
#include "platform/webkit/nested_wait.h"
#include "platform/webkit/webkit_browsers.h"
#include "tests/support/temp_folder.h"

// Answers like the pane's handlers and records every event.
struct RecordedEvents : BrowserEvents {
    std::vector<std::string> log;
    bool allow_navigation = true;
    bool allow_window = true;
    bool show_menu = false;
    // Runs inside download_complete, as the behaviour's handlers do.
    std::function<void()> on_complete;

    bool page_navigates(const std::string& url) override {
        log.push_back("navigates " + url);
        return allow_navigation;
    }
    bool page_opens_window() override {
        log.push_back("new window");
        return allow_window;
    }
    void navigate_error(const std::string& url, int status) override {
        log.push_back("error " + url + " " + std::to_string(status));
    }
    void download_begin() override { log.push_back("begin"); }
    void download_complete() override {
        log.push_back("complete");
        if (on_complete) on_complete();
    }
    bool context_menu() override {
        log.push_back("menu");
        return show_menu;
    }
    bool frame_context_menu(std::size_t index) override {
        log.push_back("frame menu " + std::to_string(index));
        return show_menu;
    }
    bool has(const std::string& entry) const { return std::find(log.begin(), log.end(), entry) != log.end(); }
};

class PaneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(gtk_init_check(nullptr, nullptr)); }

    PaneTest() {
        window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
        gtk_window_move(GTK_WINDOW(window_), 0, 0);
        gtk_window_set_default_size(GTK_WINDOW(window_), 1000, 700);
        fixed_ = gtk_fixed_new();
        gtk_container_add(GTK_CONTAINER(window_), fixed_);
        gtk_widget_show_all(window_);
    }
    ~PaneTest() override {
        panes_.clear();
        gtk_widget_destroy(window_);
        desktop::wait_until([] { return false; }, std::chrono::milliseconds(50));
    }

    // Events that live as long as the panes.
    RecordedEvents& fresh_events() { return events_.emplace_back(); }
    // A pane at (x, y) of the window, w x h pixels.
    Browser& pane(RecordedEvents& events, int x = 0, int y = 0, int w = 400, int h = 300) {
        panes_.push_back(browsers_.create("Web1", events));
        GtkWidget* view = widget(*panes_.back());
        gtk_widget_set_size_request(view, w, h);
        gtk_fixed_put(GTK_FIXED(fixed_), view, x, y);
        gtk_widget_show(view);
        return *panes_.back();
    }
    static GtkWidget* widget(Browser& browser) { return dynamic_cast<desktop::NativeView&>(browser).widget(); }
    static WebKitWebView* view(Browser& browser) { return WEBKIT_WEB_VIEW(widget(browser)); }

    static bool run_until(const std::function<bool()>& done, int ms = 10000) {
        return desktop::wait_until(done, std::chrono::milliseconds(ms));
    }
    // Loads address and waits until the pane has shown it.
    static bool load_and_wait(Browser& browser, RecordedEvents& events, const std::string& address) {
        const std::size_t before = std::count(events.log.begin(), events.log.end(), "complete");
        browser.load(address);
        return run_until([&] { return std::size_t(std::count(events.log.begin(), events.log.end(), "complete")) > before; });
    }
    // The script's result as text; "<none>" when it gave no answer.
    static std::string eval(Browser& browser, const std::string& script) {
        struct Answer {
            bool done = false;
            std::string text = "<none>";
        } answer;
        webkit_web_view_evaluate_javascript(
            view(browser), script.c_str(), -1, nullptr, nullptr, nullptr,
            [](GObject* source, GAsyncResult* result, gpointer data) {
                auto& out = *static_cast<Answer*>(data);
                if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, nullptr)) {
                    gchar* text = jsc_value_to_string(value);
                    out.text = text ? text : "";
                    g_free(text);
                    g_object_unref(value);
                }
                out.done = true;
            },
            &answer);
        run_until([&] { return answer.done; });
        return answer.text;
    }
    static std::string shown_uri(Browser& browser) {
        const char* uri = webkit_web_view_get_uri(view(browser));
        return uri ? uri : "";
    }
    // A mouse click of the virtual display's pointer at (x, y) of the screen.
    static void click(int x, int y, int button) {
        const std::string command = "xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " +
                                    std::to_string(button);
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    // Keeps what the screen shows now under the build folder's screens/, to look at.
    static void screenshot(const std::string& name) {
        desktop::wait_until([] { return false; }, std::chrono::milliseconds(300));
        std::filesystem::create_directories(SCREENS_DIR);
        const std::string command = "import -window root " + std::string(SCREENS_DIR) + "/" + name + ".png";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    TempFolder folder_;
    desktop::WebKitBrowsers browsers_{folder_.path()};
    GtkWidget* window_ = nullptr;
    GtkWidget* fixed_ = nullptr;
    std::list<RecordedEvents> events_;
    std::vector<std::unique_ptr<Browser>> panes_;
};
