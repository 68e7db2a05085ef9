#pragma once
// A browser pane on a form. Navigate raises BeforeNavigate2 first, exactly as a
// navigation started by the page does; only an uncancelled one reaches the browser.
// Handlers may navigate this pane or others from inside the event.
#include <functional>
#include <memory>
#include <string>

#include "platform/browser.h"
#include "platform/forms/control.h"

namespace forms {

class WebPane : public Control, private BrowserEvents {
public:
    WebPane(BrowserFactory& factory, std::string name, int index = -1);

    void Navigate(const std::string& url);
    void write(const std::string& html) { browser_->write(html); }
    void Refresh() { browser_->refresh(); }
    void GoBack() { browser_->go_back(); }
    void GoForward() { browser_->go_forward(); }
    void copy() { browser_->copy(); }
    void paste() { browser_->paste(); }
    void set_silent(bool silent) { browser_->set_silent(silent); }
    std::string active_href() { return browser_->active_href(); }

    std::function<void(const std::string& url, bool& cancel)> BeforeNavigate2;
    std::function<void(bool& cancel)> NewWindow2;
    std::function<void(const std::string& url, int status)> NavigateError;
    std::function<void()> DownloadBegin;
    std::function<void()> DownloadComplete;
    // The document's context-menu event; its result false suppresses the browser's menu.
    std::function<bool()> ContextMenu;

private:
    bool offer(const std::string& url);
    bool page_navigates(const std::string& url) override;
    bool page_opens_window() override;
    void navigate_error(const std::string& url, int status) override;
    void download_begin() override;
    void download_complete() override;
    bool context_menu() override;

    std::unique_ptr<Browser> browser_;
};

}  // namespace forms
