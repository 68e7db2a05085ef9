#pragma once
// The browsers of a pop-up form's panes, known to the backend as the form's name and
// the pane's ("adsb.Web1"): the main window has a pane of the same name.
#include <memory>
#include <string>

#include "platform/browser.h"

class FormBrowsers : public BrowserFactory {
public:
    FormBrowsers(BrowserFactory& browsers, std::string form_name)
        : browsers_(browsers), form_name_(std::move(form_name)) {}
    std::unique_ptr<Browser> create(const std::string& pane_name, BrowserEvents& events) override {
        return browsers_.create(form_name_ + "." + pane_name, events);
    }

private:
    BrowserFactory& browsers_;
    std::string form_name_;
};
