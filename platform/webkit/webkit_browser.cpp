/*
 * Binds one pane's WebKitWebView to the pane's events. Engine signals and the messages of two
 * injected scripts become events_ calls, with addresses mapped back through addresses_. Loads the
 * program starts are marked in own_load_, so the next matching navigation decision lets them
 * through without asking. written_ hides the load events of HTML passed to write. frame_names and
 * print start an asynchronous engine call and spin the main loop through wait_for until the
 * callback fills a shared Pending or answer_limit passes.
 */
#include "platform/webkit/webkit_browser.h"

#include <algorithm>
#include <memory>

#include "platform/webkit/frame_menu_script.h"
#include "platform/webkit/private_link_script.h"
#include "platform/webkit/nested_wait.h"
#include "platform/webkit/snapshot_pixels.h"
#include "platform/webkit/page_window.h"

namespace desktop {
namespace {

// How long the behaviour waits at most for a script's answer or a snapshot.
constexpr std::chrono::milliseconds answer_limit{3000};

// The script runs in the top document, so only that document's own frame and iframe elements are
// named, in document order.
constexpr const char* frame_names_script =
    "Array.prototype.map.call(document.querySelectorAll('frame, iframe'), function (f) { return f.name; })";

// The outcome of an asynchronous call the behaviour waits for; the call's callback may
// come after the waiter gave up, so both share it.
template <typename Result>
struct Pending {
    bool done = false;
    Result result{};
    // The cancellable is passed to the engine call so that a waiter who gives up can cancel it.
    // GIO still runs the callback in that case, which is why the callback frees its box on every
    // path.
    GCancellable* cancellable = g_cancellable_new();
    ~Pending() { g_object_unref(cancellable); }
};

template <typename Result>
using SharedPending = std::shared_ptr<Pending<Result>>;

template <typename Result>
Result wait_for(const SharedPending<Result>& pending) {
    // On timeout the call is cancelled and result keeps its default value: an empty list or a null
    // surface.
    if (!wait_until([&] { return pending->done; }, answer_limit)) g_cancellable_cancel(pending->cancellable);
    return pending->result;
}

// Stopped loads, and loads cut off by a policy change, are not failures the pane hears of.
bool is_cancellation(const GError* error) {
    return g_error_matches(error, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED) ||
           g_error_matches(error, WEBKIT_POLICY_ERROR, WEBKIT_POLICY_ERROR_FRAME_LOAD_INTERRUPTED_BY_POLICY_CHANGE);
}

}  // namespace

// g_object_ref_sink takes over a floating view; the unref in the destructor matches it.
WebKitBrowser::WebKitBrowser(WebKitWebView* view, WebKitUserContentManager* content, BrowserEvents& events,
                             const LocalAddresses& addresses, const std::function<void()>& after_event)
    : view_(WEBKIT_WEB_VIEW(g_object_ref_sink(view))),
      content_(WEBKIT_USER_CONTENT_MANAGER(g_object_ref(content))),
      events_(events),
      addresses_(addresses),
      after_event_(after_event) {
    g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
    g_signal_connect(view_, "create", G_CALLBACK(on_create), this);
    g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
    g_signal_connect(view_, "load-failed", G_CALLBACK(on_load_failed), this);
    g_signal_connect(view_, "context-menu", G_CALLBACK(on_context_menu), this);
    g_signal_connect(view_, "script-dialog", G_CALLBACK(on_script_dialog), this);
    // Both scripts are injected at document start in every frame, so their listeners are in place
    // before the page's own scripts run.
    for (const char* source : {frame_menu_script, private_link_script}) {
        WebKitUserScript* script = webkit_user_script_new(source, WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                                                          WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        webkit_user_content_manager_add_script(content_, script);
        webkit_user_script_unref(script);
    }
    // The detailed signal name delivers only the messages posted to that one handler name.
    g_signal_connect(content_, (std::string("script-message-received::") + frame_menu_handler).c_str(),
                     G_CALLBACK(on_frame_menu), this);
    webkit_user_content_manager_register_script_message_handler(content_, frame_menu_handler);
    g_signal_connect(content_, (std::string("script-message-received::") + private_link_handler).c_str(),
                     G_CALLBACK(on_private_link), this);
    webkit_user_content_manager_register_script_message_handler(content_, private_link_handler);
}

WebKitBrowser::~WebKitBrowser() {
    // The handlers are disconnected first, so destroying the view below cannot call back into this
    // half-destroyed object.
    g_signal_handlers_disconnect_by_data(view_, this);
    g_signal_handlers_disconnect_by_data(content_, this);
    webkit_user_content_manager_unregister_script_message_handler(content_, frame_menu_handler);
    webkit_user_content_manager_unregister_script_message_handler(content_, private_link_handler);
    gtk_widget_destroy(GTK_WIDGET(view_));
    g_object_unref(view_);
    g_object_unref(content_);
}

void WebKitBrowser::start_own(const std::string& uri) {
    own_load_ = uri;
    // Clears the link of the last menu along with starting the new load.
    menu_href_.clear();
}

void WebKitBrowser::load(const std::string& url) {
    // A load from the program ends any write, so its events are reported again.
    written_ = false;
    const std::string uri = addresses_.to_uri(url);
    webkit_web_view_load_uri(view_, uri.c_str());
    // The view's address is the load's, as the engine writes it.
    const char* pending = webkit_web_view_get_uri(view_);
    // own_load_ must equal the request URI that the next navigation decision sees, so the engine's
    // form is kept. The converted uri is used only when the view has none.
    start_own(pending ? pending : uri);
}

void WebKitBrowser::write(const std::string& html) {
    // The written page loads as about:blank, which navigates lets through as the program's own
    // load.
    written_ = true;
    start_own("about:blank");
    webkit_web_view_load_html(view_, html.c_str(), nullptr);
}

void WebKitBrowser::refresh() {
    // These loads are reported again, and navigates lets them through without asking the pane.
    written_ = false;
    webkit_web_view_reload(view_);
}

void WebKitBrowser::go_back() {
    written_ = false;
    webkit_web_view_go_back(view_);
}

void WebKitBrowser::go_forward() {
    written_ = false;
    webkit_web_view_go_forward(view_);
}

void WebKitBrowser::copy() { webkit_web_view_execute_editing_command(view_, WEBKIT_EDITING_COMMAND_COPY); }

void WebKitBrowser::paste() { webkit_web_view_execute_editing_command(view_, WEBKIT_EDITING_COMMAND_PASTE); }

std::vector<std::string> WebKitBrowser::frame_names() {
    const auto pending = std::make_shared<Pending<std::vector<std::string>>>();
    webkit_web_view_evaluate_javascript(
        view_, frame_names_script, -1, nullptr, nullptr, pending->cancellable,
        [](GObject* view, GAsyncResult* result, gpointer data) {
            // The callback owns the heap shared_ptr and deletes it on return, so Pending stays
            // alive while either side still needs it.
            const std::unique_ptr<SharedPending<std::vector<std::string>>> box(
                static_cast<SharedPending<std::vector<std::string>>*>(data));
            // A cancelled or failed evaluation gives null and leaves the list empty.
            JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
            if (value && jsc_value_is_array(value)) {
                JSCValue* length = jsc_value_object_get_property(value, "length");
                // The page answers the length: a document with more frames than this is no
                // frameset of the site's, and reading them all would hold the window.
                constexpr gint32 most_frames = 1024;
                // A length of 5000 reads only the first 1024 names.
                const gint32 count = std::min(jsc_value_to_int32(length), most_frames);
                g_object_unref(length);
                for (gint32 i = 0; i < count; ++i) {
                    JSCValue* item = jsc_value_object_get_property_at_index(value, static_cast<guint>(i));
                    gchar* text = jsc_value_to_string(item);
                    (*box)->result.emplace_back(text ? text : "");
                    g_free(text);
                    g_object_unref(item);
                }
            }
            if (value) g_object_unref(value);
            (*box)->done = true;
        },
        new SharedPending<std::vector<std::string>>(pending));
    return wait_for(pending);
}

void WebKitBrowser::print(forms::Image& target) {
    const auto pending = std::make_shared<Pending<cairo_surface_t*>>();
    webkit_web_view_get_snapshot(
        view_, WEBKIT_SNAPSHOT_REGION_VISIBLE, WEBKIT_SNAPSHOT_OPTIONS_NONE, pending->cancellable,
        [](GObject* view, GAsyncResult* result, gpointer data) {
            const std::unique_ptr<SharedPending<cairo_surface_t*>> box(
                static_cast<SharedPending<cairo_surface_t*>*>(data));
            (*box)->result = webkit_web_view_get_snapshot_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
            (*box)->done = true;
            // Nobody waits any more: the snapshot goes unseen.
            if (box->use_count() == 1 && (*box)->result) cairo_surface_destroy((*box)->result);
        },
        new SharedPending<cairo_surface_t*>(pending));
    // The surface belongs to the caller here and is destroyed after copying.
    if (cairo_surface_t* surface = wait_for(pending)) {
        copy_snapshot(surface, target);
        cairo_surface_destroy(surface);
    }
}

gboolean WebKitBrowser::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                         WebKitPolicyDecisionType type, gpointer self) {
    const Heard heard{*static_cast<WebKitBrowser*>(self)};
    auto& browser = *static_cast<WebKitBrowser*>(self);
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
        if (browser.navigates(WEBKIT_NAVIGATION_POLICY_DECISION(decision)))
            webkit_policy_decision_use(decision);
        else
            webkit_policy_decision_ignore(decision);
        // TRUE tells the engine that the decision has been taken here.
        return TRUE;
    }
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) browser.http_error(WEBKIT_RESPONSE_POLICY_DECISION(decision));
    // New windows are the `create` signal's; responses go on as the engine decides.
    return FALSE;
}

// Which navigations the pane hears of: every one the page starts, in the top document and
// in its frames (a link in a frame of the site may be a private one). Not offered again:
// the program's own loads, a server's redirect of a load already offered, and going back,
// forward or reloading, which show documents already offered.
bool WebKitBrowser::navigates(WebKitNavigationPolicyDecision* decision) {
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(decision);
    const char* requested = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string uri = requested ? requested : "";
    const WebKitNavigationType kind = webkit_navigation_action_get_navigation_type(action);
    // load_uri produces a decision of type OTHER. The mark is used once, so a later link to the
    // same address is offered like any other.
    if (!own_load_.empty() && kind == WEBKIT_NAVIGATION_TYPE_OTHER && uri == own_load_) {
        own_load_.clear();
        return true;
    }
    if (webkit_navigation_action_is_redirect(action) || kind == WEBKIT_NAVIGATION_TYPE_BACK_FORWARD ||
        kind == WEBKIT_NAVIGATION_TYPE_RELOAD)
        return true;
    // The pane sees the behaviour's form, such as a path inside the folder instead of the server's
    // URI, and its answer allows or ignores the navigation.
    return events_.page_navigates(addresses_.to_address(uri));
}

// A site's error answer fails the navigation for the pane, though the page it sends shows.
void WebKitBrowser::http_error(WebKitResponsePolicyDecision* decision) {
    if (!webkit_response_policy_decision_is_main_frame_main_resource(decision)) return;
    WebKitURIResponse* response = webkit_response_policy_decision_get_response(decision);
    const guint status = webkit_uri_response_get_status_code(response);
    // For example, a 404 from the site is reported as error 404; answers below 400 are not errors
    // here.
    if (status < 400 || status > 999) return;
    const char* uri = webkit_uri_response_get_uri(response);
    events_.navigate_error(addresses_.to_address(uri ? uri : ""), static_cast<int>(status));
}

GtkWidget* WebKitBrowser::on_create(WebKitWebView* view, WebKitNavigationAction*, gpointer self) {
    const Heard heard{*static_cast<WebKitBrowser*>(self)};
    // A null return means the page gets no window.
    if (!static_cast<WebKitBrowser*>(self)->events_.page_opens_window()) return nullptr;
    return open_page_window(view);
}

void WebKitBrowser::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
    const Heard heard{*static_cast<WebKitBrowser*>(self)};
    auto& browser = *static_cast<WebKitBrowser*>(self);
    if (browser.written_) {
        // written_ is cleared only when the written page finishes, so none of its events reach the
        // pane.
        if (event == WEBKIT_LOAD_FINISHED) browser.written_ = false;
        return;
    }
    if (event == WEBKIT_LOAD_STARTED) browser.events_.download_begin();
    if (event == WEBKIT_LOAD_FINISHED) browser.events_.download_complete();
}

// A failure without an answer of the site reports the engine's error number.
gboolean WebKitBrowser::on_load_failed(WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self) {
    const Heard heard{*static_cast<WebKitBrowser*>(self)};
    auto& browser = *static_cast<WebKitBrowser*>(self);
    if (browser.written_ || is_cancellation(error)) return FALSE;
    // Without a GError the number is 0.
    browser.events_.navigate_error(browser.addresses_.to_address(uri ? uri : ""), error ? error->code : 0);
    // FALSE leaves the engine's own handling of the failure in place.
    return FALSE;
}

gboolean WebKitBrowser::on_context_menu(WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult* hit,
                                        gpointer self) {
    const Heard heard{*static_cast<WebKitBrowser*>(self)};
    auto& browser = *static_cast<WebKitBrowser*>(self);
    const char* link = webkit_hit_test_result_context_is_link(hit) ? webkit_hit_test_result_get_link_uri(hit) : nullptr;
    // menu_href_ holds the link under the pointer in the behaviour's form, or stays empty when the
    // click was not on a link.
    browser.menu_href_ = link ? browser.addresses_.to_address(link) : "";
    const int frame = browser.menu_frame_;
    // The index is reset after each menu, so a stale index from an earlier click is never reused.
    browser.menu_frame_ = -1;
    const bool shown =
        frame >= 0 ? browser.events_.frame_context_menu(static_cast<std::size_t>(frame)) : browser.events_.context_menu();
    // When the pane's event answers false, TRUE keeps the engine's menu from opening.
    return shown ? FALSE : TRUE;
}

gboolean WebKitBrowser::on_script_dialog(WebKitWebView*, WebKitScriptDialog*, gpointer self) {
    // TRUE marks the dialog as handled, so a silent pane shows no alert or prompt.
    return static_cast<WebKitBrowser*>(self)->silent_ ? TRUE : FALSE;
}

void WebKitBrowser::on_frame_menu(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer self) {
    JSCValue* frame = webkit_javascript_result_get_js_value(message);
    // Non-numbers, negatives, NaN, and values of a million or more become -1, so the cast to int
    // cannot overflow.
    const double index = jsc_value_is_number(frame) ? jsc_value_to_double(frame) : -1;
    static_cast<WebKitBrowser*>(self)->menu_frame_ = index >= 0 && index < 1e6 ? static_cast<int>(index) : -1;
}

// A link of the program's own, as the page wrote it: offered like any navigation, and
// followed only when the pane lets it.
void WebKitBrowser::on_private_link(WebKitUserContentManager*, WebKitJavascriptResult* message, gpointer self) {
    const Heard heard{*static_cast<WebKitBrowser*>(self)};
    JSCValue* value = webkit_javascript_result_get_js_value(message);
    if (!jsc_value_is_string(value)) return;
    char* text = jsc_value_to_string(value);
    const std::string address = text ? text : "";
    g_free(text);
    // Any page can post here: only addresses of a scheme no engine knows are the program's.
    const std::string scheme = address.substr(0, address.find(':'));
    for (const char* known : {"http", "https", "file", "about", "javascript", "data", "blob", "mailto"})
        if (g_ascii_strcasecmp(scheme.c_str(), known) == 0 || scheme == address) return;
    auto& browser = *static_cast<WebKitBrowser*>(self);
    // The raw address goes to load, where to_uri leaves it unchanged because it is not a path.
    if (browser.events_.page_navigates(address)) browser.load(address);
}

}  // namespace desktop
