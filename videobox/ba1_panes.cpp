// The panes' own events: loading, failures, new windows and context menus.
#include "videobox/ba1.h"
#include "videobox/texts.h"

namespace videobox {

// Wires every pane's browser events to this window's handlers, so it has to run before the panes
// load anything they should react to.
void BA1::connect_panes() {
    // Each listed pane turns silent mode on at the start of every download. The lambda captures
    // its own pane pointer, so one handler shape serves all nine.
    for (forms::WebPane* pane : {&Web1, &Web2, &Web3, &Web4, &Web5, &Web7, &Web9, &Web11, &adweb})
        pane->DownloadBegin = [pane] { pane->set_silent(true); };
    // Each loaded document gets the window's own context-menu handler; before the
    // first one has loaded, the browser's own menu shows.
    auto popup_at_mouse = [this](forms::MenuItem& menu) {
        // The menu opens at the cursor, read relative to this window at the moment of the right
        // click.
        const auto [x, y] = platform_.windows.cursor(*this);
        popup_tip_menu(menu, x, y);
    };
    // Web1's context-menu handler is installed again on every completed load. It shows myMenu at
    // the mouse and returns false, as the other handlers here do.
    Web1.DownloadComplete = [this, popup_at_mouse] {
        Web1.ContextMenu = [this, popup_at_mouse] {
            popup_at_mouse(tip_.myMenu);
            return false;
        };
        // Web1.NavigateError sets nav_error to 1; while it stays 1, a finished load leaves the
        // error panel `wait` in front instead of bringing Pic1 back.
        if (nav_error != 1) {
            Pic1.Visible = true;
            wait.Visible = false;
        }
    };
    for (forms::WebPane* pane : {&Web2, &Web4, &Web9})
        pane->DownloadComplete = [pane] { pane->ContextMenu = [] { return false; }; };
    for (forms::WebPane* pane : {&Web3, &Web5})
        pane->DownloadComplete = [this, pane, popup_at_mouse] {
            pane->ContextMenu = [this, pane, popup_at_mouse] {
                const std::string href = pane->active_href();
                if (href.find("open://") != std::string::npos) {
                    menu_href = href;
                    popup_at_mouse(tip_.webc);
                }
                return false;
            };
        };
    adweb.DownloadComplete = [this] {
        if (adweb_error != 1) ad_pic.Visible = true;
    };

    Web1.NavigateError = [this](const std::string& url, int) {
        // A failed address that does not contain site_url is ignored, so only the site itself
        // replaces the page with the error text.
        if (url.find(platform_.site_url) == std::string::npos) return;
        Pic1.Visible = false;
        wait.Visible = true;
        const std::string br = "\r\n";
        webe.Caption = std::string(texts::error_heading) + br + br + std::string(texts::error_line1) + br +
                       std::string(texts::error_line2) + br + std::string(texts::error_line3) + br +
                       std::string(texts::error_line4) + br;
        // Nothing in this file sets it back, so later DownloadComplete events on Web1 keep Pic1
        // hidden.
        nav_error = 1;
    };
    adweb.NavigateError = [this](const std::string& url, int) {
        if (url.find(platform_.site_url) == std::string::npos) return;
        adweb_error = 1;
        ad_pic.Visible = false;
    };
    // Unlike Web1 and adweb, Web7 reacts to any failed address, not only to site_url.
    Web7.NavigateError = [this](const std::string&, int) {
        ad_huan.Visible = false;
        adp.Visible = true;
        web7_error = 1;
    };
    Web2.NewWindow2 = [](bool& cancel) { cancel = true; };


    // Each pane's navigation passes through its own handler, which can stop it through the cancel
    // flag.
    Web1.BeforeNavigate2 = [this](const std::string& url, bool& cancel) { web1_navigate(url, cancel); };
    Web2.BeforeNavigate2 = [this](const std::string& url, bool& cancel) { web2_navigate(url, cancel); };
    Web3.BeforeNavigate2 = [this](const std::string& url, bool& cancel) { web3_navigate(url, cancel); };
    Web4.BeforeNavigate2 = [this](const std::string& url, bool& cancel) { web4_navigate(url, cancel); };
    Web5.BeforeNavigate2 = [this](const std::string& url, bool& cancel) { web5_navigate(url, cancel); };
}

// Retries the site and shows Pic1 at once, without waiting for the load to finish.
void BA1::jia_Click() {
    Web1.Navigate(platform_.site_url);
    Pic1.Visible = true;
    wait.Visible = false;
}

}  // namespace videobox
