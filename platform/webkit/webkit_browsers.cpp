/*
 * Builds the WebKitGTK state that every pane shares and hands each pane its own browser on it. The
 * constructor makes one web context over a data manager that is either on disk or in memory, and
 * one settings object. The first create() also makes a hidden anchor view; every later view is
 * related to it and gets its own content manager before being wrapped in a WebKitBrowser. The
 * destructor releases the anchor, the settings and the context.
 */
#include "platform/webkit/webkit_browsers.h"

#include "platform/webkit/webkit_browser.h"

namespace desktop {
namespace {

WebKitWebsiteDataManager* data_manager(const std::string& data_dir) {
    // An empty data_dir gives an ephemeral manager, so cookies, storage and cache last only as
    // long as the program.
    if (data_dir.empty()) return webkit_website_data_manager_new_ephemeral();
    // The cache sits inside the data folder, e.g. "data" gives "data/cache".
    const std::string cache = data_dir + "/cache";
    return WEBKIT_WEBSITE_DATA_MANAGER(g_object_new(WEBKIT_TYPE_WEBSITE_DATA_MANAGER, "base-data-directory",
                                                    data_dir.c_str(), "base-cache-directory", cache.c_str(),
                                                    nullptr));
}

}  // namespace

WebKitBrowsers::WebKitBrowsers(const std::string& program_dir, const std::string& data_dir)
    : server_(program_dir), addresses_(program_dir, server_.base()) {
    WebKitWebsiteDataManager* data = data_manager(data_dir);
    context_ = webkit_web_context_new_with_website_data_manager(data);
    // The context keeps the manager, so the reference from data_manager() is dropped here.
    g_object_unref(data);
    // Pages read the language from here; "C" from the process's locale is no language and
    // makes Flash content through Ruffle show nothing.
    const gchar* const languages[] = {"zh-CN", nullptr};
    webkit_web_context_set_preferred_languages(context_, languages);
    // The program's pages and lists are in its code page and often declare none.
    settings_ = webkit_settings_new_with_settings("default-charset", "GB18030",
                                                  "javascript-can-open-windows-automatically", TRUE, nullptr);
}

WebKitBrowsers::~WebKitBrowsers() {
    if (anchor_) {
        gtk_widget_destroy(GTK_WIDGET(anchor_));
        g_object_unref(anchor_);
    }
    g_object_unref(settings_);
    g_object_unref(context_);
}

std::unique_ptr<Browser> WebKitBrowsers::create(const std::string&, BrowserEvents& events) {
    // The anchor is made only once, on the first create(). g_object_ref_sink turns its floating
    // reference into one this object owns, and the destructor destroys and unrefs it.
    if (!anchor_)
        anchor_ = WEBKIT_WEB_VIEW(g_object_ref_sink(
            g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_, "settings", settings_, nullptr)));
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // "related-view" takes the anchor's context and web process, so no "web-context" is passed
    // here. The new view stays floating until the browser takes it.
    GObject* view = G_OBJECT(g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", anchor_, "settings", settings_,
                                          "user-content-manager", content, nullptr));
    // after_event is passed by reference and the browser keeps that reference. A later assignment
    // to after_event reaches existing browsers, and this factory must outlive every browser it
    // made.
    auto browser = std::make_unique<WebKitBrowser>(WEBKIT_WEB_VIEW(view), content, events, addresses_, after_event);
    // The view keeps the content manager, so the reference from webkit_user_content_manager_new is
    // dropped here.
    g_object_unref(content);
    return browser;
}

}  // namespace desktop
