/*
 * Puts a browser behind a form control and turns the browser's events into the pane's handlers.
 * Navigations from the program and from the page both pass through offer, which lets
 * BeforeNavigate2 cancel them and drops the frame menu hooks when one goes ahead.
 */
#include "platform/forms/web_pane.h"

namespace forms {

// The Control base is built before browser_, so display_name() can already use the name and index
// passed here.
WebPane::WebPane(BrowserFactory& factory, std::string name, int index)
    : Control(std::move(name), index), browser_(factory.create(display_name(), *this)) {}

bool WebPane::offer(const std::string& url) {
    bool cancel = false;
    if (BeforeNavigate2) BeforeNavigate2(url, cancel);
    if (!cancel) frame_menus_.clear();
    return !cancel;
}

void WebPane::Navigate(const std::string& url) {
    if (offer(url)) browser_->load(url);
}

bool WebPane::page_navigates(const std::string& url) { return offer(url); }

bool WebPane::page_opens_window() {
    bool cancel = false;
    if (NewWindow2) NewWindow2(cancel);
    return !cancel;
}

void WebPane::navigate_error(const std::string& url, int status) {
    if (NavigateError) NavigateError(url, status);
}

void WebPane::download_begin() {
    if (DownloadBegin) DownloadBegin();
}

void WebPane::download_complete() {
    if (DownloadComplete) DownloadComplete();
}

bool WebPane::context_menu() { return ContextMenu ? ContextMenu() : true; }

bool WebPane::frame_context_menu(std::size_t index) {
    const auto hooked = frame_menus_.find(index);
    // A frame with no hook, or with an empty one, lets the browser show its own menu.
    return hooked == frame_menus_.end() || !hooked->second ? true : hooked->second();
}

}  // namespace forms
