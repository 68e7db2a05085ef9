#pragma once
// Makes the panes' browsers on WebKitGTK: one web context for the program, every pane's
// view related to the first one so that all panes share one web process, and the program
// folder served to them over loopback.
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/browser.h"
#include "platform/webkit/folder_server.h"
#include "platform/webkit/local_addresses.h"

namespace desktop {

class WebKitBrowsers : public BrowserFactory {
public:
    // program_dir: the folder served to the panes. data_dir: where cookies, storage and the
    // cache are kept; empty keeps them in memory only, for the life of the program.
    explicit WebKitBrowsers(const std::string& program_dir, const std::string& data_dir = "");
    ~WebKitBrowsers() override;
    WebKitBrowsers(const WebKitBrowsers&) = delete;
    WebKitBrowsers& operator=(const WebKitBrowsers&) = delete;

    std::unique_ptr<Browser> create(const std::string& pane_name, BrowserEvents& events) override;

    // The address under which the panes read the program folder, ending in "/".
    const std::string& served_base() const { return server_.base(); }

    // Runs after each signal of a pane's engine was handled, so that the windows show what
    // the pane's handlers changed.
    std::function<void()> after_event;

private:
    FolderServer server_;
    LocalAddresses addresses_;
    WebKitWebContext* context_ = nullptr;
    WebKitSettings* settings_ = nullptr;
    // A view of no pane that every pane's view relates to, so that panes come and go
    // while the web process stays the same.
    WebKitWebView* anchor_ = nullptr;
};

}  // namespace desktop
