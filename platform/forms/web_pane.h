#pragma once
// A browser pane on a form. Navigate raises BeforeNavigate2 first, exactly as a
// navigation started by the page does; only an uncancelled one reaches the browser.
// Handlers may navigate this pane or others from inside the event.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
    std::vector<std::string> frame_names() { return browser_->frame_names(); }
    // Right clicks in the document of frame `index` go to handler, whose result false
    // suppresses the browser's own menu. A new document forgets its frames' handlers.
    void hook_frame(std::size_t index, std::function<bool()> handler) { frame_menus_[index] = std::move(handler); }
    // Draws the pane's window as it shows now onto target.
    void print(Image& target) { browser_->print(target); }
    // The browser behind the pane, for the backend that shows it.
    Browser& browser() { return *browser_; }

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
    bool frame_context_menu(std::size_t index) override;

    std::unique_ptr<Browser> browser_;
    std::map<std::size_t, std::function<bool()>> frame_menus_;
};

}  // namespace forms
