#pragma once
// A pane's browser on a WebKitGTK web view. The pane hears the page's navigations, new
// windows, failures, loads and right clicks; the program's own loads were offered to the
// pane already and pass without being offered again.
#include <webkit2/webkit2.h>

#include <functional>
#include <string>

#include "platform/browser.h"
#include "platform/gtk/native_view.h"
#include "platform/webkit/local_addresses.h"

namespace desktop {

class WebKitBrowser : public Browser, public NativeView {
public:
    // view: a new view (floating or not) that the browser takes; content: its content manager;
    // after_event: run after each signal of the engine was handled (it may be empty).
    WebKitBrowser(WebKitWebView* view, WebKitUserContentManager* content, BrowserEvents& events,
                  const LocalAddresses& addresses, const std::function<void()>& after_event);
    ~WebKitBrowser() override;
    WebKitBrowser(const WebKitBrowser&) = delete;
    WebKitBrowser& operator=(const WebKitBrowser&) = delete;

    GtkWidget* widget() override { return GTK_WIDGET(view_); }

    void load(const std::string& url) override;
    void write(const std::string& html) override;
    void refresh() override;
    void go_back() override;
    void go_forward() override;
    void copy() override;
    void paste() override;
    void set_silent(bool silent) override { silent_ = silent; }
    std::string active_href() override { return menu_href_; }
    std::vector<std::string> frame_names() override;
    void print(forms::Image& target) override;

private:
    // Runs the after-event hook when a signal's handler ends, however it ends.
    struct Heard {
        WebKitBrowser& browser;
        ~Heard() {
            if (browser.after_event_) browser.after_event_();
        }
    };

    static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                     gpointer self);
    static GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction*, gpointer self);
    static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
    static gboolean on_load_failed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self);
    static gboolean on_context_menu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult* hit,
                                    gpointer self);
    static gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog*, gpointer self);
    static void on_frame_menu(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer self);
    static void on_private_link(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer self);

    bool navigates(WebKitNavigationPolicyDecision* decision);
    void http_error(WebKitResponsePolicyDecision* decision);
    void start_own(const std::string& uri);

    WebKitWebView* view_;
    WebKitUserContentManager* content_;
    BrowserEvents& events_;
    const LocalAddresses& addresses_;
    const std::function<void()>& after_event_;
    // The address of the load the program started, until its navigation has passed.
    std::string own_load_;
    // The document is one the program wrote: its load raises no events.
    bool written_ = false;
    bool silent_ = false;
    std::string menu_href_;
    int menu_frame_ = -1;
};

}  // namespace desktop
