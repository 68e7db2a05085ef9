#pragma once
// The web browser behind a pane. The pane owns it and hears from it through
// BrowserEvents; a navigation the page starts is first offered to the pane.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/image.h"

class BrowserEvents {
public:
    virtual ~BrowserEvents() = default;
    // The page navigates to url; false cancels the navigation.
    virtual bool page_navigates(const std::string& url) = 0;
    // The page opens a new window; false cancels it.
    virtual bool page_opens_window() = 0;
    virtual void navigate_error(const std::string& url, int status) = 0;
    virtual void download_begin() = 0;
    virtual void download_complete() = 0;
    // A right click in the document; false suppresses the browser's own menu.
    virtual bool context_menu() = 0;
    // A right click in the document of frame `index` of the document; false suppresses
    // the browser's own menu.
    virtual bool frame_context_menu(std::size_t index) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;
    // Loads url; the pane has already offered it to its handlers.
    virtual void load(const std::string& url) = 0;
    // Replaces the document with html.
    virtual void write(const std::string& html) = 0;
    virtual void refresh() = 0;
    virtual void go_back() = 0;
    virtual void go_forward() = 0;
    virtual void copy() = 0;
    virtual void paste() = 0;
    // Silent: no script-error or other dialog boxes.
    virtual void set_silent(bool silent) = 0;
    // The href of the document's active element, empty when it has none.
    virtual std::string active_href() = 0;
    // The names of the document's frames, in the document's order.
    virtual std::vector<std::string> frame_names() = 0;
    // Draws the pane's window as it shows now, with everything in it, onto target from
    // its top-left corner.
    virtual void print(forms::Image& target) = 0;
};

class BrowserFactory {
public:
    virtual ~BrowserFactory() = default;
    virtual std::unique_ptr<Browser> create(const std::string& pane_name, BrowserEvents& events) = 0;
};
