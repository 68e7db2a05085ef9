#include "platform/headless/recording_browser.h"

#include <cstdint>

namespace headless {

void RecordingBrowser::load(const std::string& target) {
    log_.add("nav " + pane_ + " " + target);
    url = target;
    document.clear();
    // A real page arrives later, after the handler that navigated has returned.
    const std::weak_ptr<bool> alive = alive_;
    loop_.post([this, alive] {
        if (!alive.expired()) events_.download_begin();
    });
    loop_.post([this, alive] {
        if (!alive.expired()) events_.download_complete();
    });
}

void RecordingBrowser::print(forms::Image& target) {
    // What a page shows is not known here: each address gets a colour of its own, and
    // the pixels change with their place, so that a copy that moves or flips them shows.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char c : url) hash = (hash ^ c) * 16777619u;
    for (int y = 0; y < target.height; ++y)
        for (int x = 0; x < target.width; ++x)
            target.at(x, y) = 0xFF000000u | ((hash + static_cast<std::uint32_t>(x) * 0x010203u +
                                              static_cast<std::uint32_t>(y) * 0x030201u) &
                                             0xFFFFFFu);
}

RecordingBrowser::~RecordingBrowser() {
    if (on_destroy_) on_destroy_(this);
}

void RecordingBrowser::write(const std::string& html) {
    log_.add("write " + pane_);
    document = html;
}

std::unique_ptr<Browser> RecordingBrowsers::create(const std::string& pane_name, BrowserEvents& events) {
    auto browser = std::make_unique<RecordingBrowser>(pane_name, events, log_, loop_);
    panes_[pane_name].push_back(browser.get());
    browser->on_destroy_ = [this, pane_name](RecordingBrowser* gone) {
        auto& named = panes_[pane_name];
        std::erase(named, gone);
        if (named.empty()) panes_.erase(pane_name);
    };
    return browser;
}

RecordingBrowser* RecordingBrowsers::find(const std::string& pane_name) const {
    const auto it = panes_.find(pane_name);
    return it == panes_.end() ? nullptr : it->second.front();
}

}  // namespace headless
