#pragma once
// Browsers that load nothing: each load and document write is recorded, and the
// scenario plays what a page would do (navigate, fail, open windows, right clicks).
#include <map>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "platform/browser.h"
#include "platform/event_loop.h"
#include "platform/headless/effect_log.h"

namespace headless {

class RecordingBrowser : public Browser {
public:
    RecordingBrowser(std::string pane, BrowserEvents& events, EffectLog& log, EventLoop& loop)
        : pane_(std::move(pane)), events_(events), log_(log), loop_(loop) {}
    ~RecordingBrowser() override;

    void load(const std::string& url) override;
    void write(const std::string& html) override;
    void refresh() override { log_.add("refresh " + pane_); }
    void go_back() override { log_.add("back " + pane_); }
    void go_forward() override { log_.add("forward " + pane_); }
    void copy() override { log_.add("copy " + pane_); }
    void paste() override { log_.add("paste " + pane_); }
    void set_silent(bool silent) override { this->silent = silent; }
    std::string active_href() override { return href; }
    std::vector<std::string> frame_names() override { return frames; }
    void print(forms::Image& target) override;

    BrowserEvents& events() { return events_; }

    std::string url;
    std::string document;
    std::string href;
    // The names of the frames every document of the pane has.
    std::vector<std::string> frames;
    bool silent = false;

private:
    std::string pane_;
    BrowserEvents& events_;
    EffectLog& log_;
    EventLoop& loop_;
    // Posted page events check this, so a pane gone meanwhile hears nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::function<void(RecordingBrowser*)> on_destroy_;
    friend class RecordingBrowsers;
};

// Makes the recording browsers and keeps them by pane name for the scenario. A second
// instance of the program makes panes of the same names; the scenario keeps talking to
// the first instance's.
class RecordingBrowsers : public BrowserFactory {
public:
    RecordingBrowsers(EffectLog& log, EventLoop& loop) : log_(log), loop_(loop) {}
    std::unique_ptr<Browser> create(const std::string& pane_name, BrowserEvents& events) override;
    // The oldest living browser of the pane with that name, or nullptr.
    RecordingBrowser* find(const std::string& pane_name) const;

private:
    EffectLog& log_;
    EventLoop& loop_;
    std::map<std::string, std::vector<RecordingBrowser*>> panes_;
};

}  // namespace headless
