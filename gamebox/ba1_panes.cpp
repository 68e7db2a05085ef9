// The panes' own events: loading, failures, new windows and right-click menus.
#include "gamebox/ba1.h"
#include "gamebox/texts.h"

namespace gamebox {
namespace {

bool contains(const std::string& text, std::string_view what) { return text.find(what) != std::string::npos; }

}  // namespace

void BA1::connect_panes() {
    // No pane shows a dialog of its own, a script error included.
    for (forms::WebPane* pane : {&Web1, &Web2, &Webr, &Web3, &Web4, &Web5, &adweb, &Web6})
        pane->DownloadBegin = [pane] { pane->set_silent(true); };

    // Each loaded document gets the window's right-click handler; before the first one
    // has loaded, the browser's own menu shows. The game's page keeps the browser's menu.
    Web1.DownloadComplete = [this] {
        Web1.ContextMenu = [this] {
            popup_at_pointer(menus_.myMenu);
            return false;
        };
        if (site_error != 1) {
            zz[0]->Visible = true;
            zzer.Visible = false;
        }
        const auto frames = Web1.frame_names();
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i] == texts::site_frame)
                Web1.hook_frame(i, [this] {
                    popup_at_pointer(menus_.myMenu);
                    return false;
                });
    };
    Web3.DownloadComplete = [this] {
        Web3.ContextMenu = [this] {
            const std::string href = Web3.active_href();
            if (contains(href, texts::open_scheme)) {
                menu_href = href;
                popup_at_pointer(menus_.webc);
            }
            return false;
        };
    };
    for (forms::WebPane* pane : {&Web4, &Web5, &Webr})
        pane->DownloadComplete = [pane] { pane->ContextMenu = [] { return false; }; };
    adweb.DownloadComplete = [this] {
        adweb.ContextMenu = [] { return false; };
        if (banner_error != 1) ad_pic.Visible = true;
    };

    Web1.NavigateError = [this](const std::string& url, int) {
        if (!contains(url, platform_.site_url)) return;
        zz[0]->Visible = false;
        zzer.Visible = true;
        const std::string gap = "\r\n\r\n";
        webe.Caption = std::string(texts::error_heading) + gap + std::string(texts::error_line1) + gap +
                       std::string(texts::error_line2) + gap + std::string(texts::error_line3) + gap +
                       std::string(texts::error_line4) + gap;
        site_error = 1;
    };
    adweb.NavigateError = [this](const std::string& url, int) {
        if (!contains(url, platform_.site_url)) return;
        banner_error = 1;
        ad_pic.Visible = false;
    };
    // A game's page never opens a browser window.
    Web2.NewWindow2 = [](bool& cancel) { cancel = true; };

    Web1.BeforeNavigate2 = [this](const std::string& url, bool& cancel) { web1_navigate(url, cancel); };
    Web2.BeforeNavigate2 = [this](const std::string& url, bool& cancel) { web2_navigate(url, cancel); };
    Web3.BeforeNavigate2 = [this](const std::string& url, bool& cancel) { web3_navigate(url, cancel); };
}

void BA1::retry_site() {
    Web1.Navigate(platform_.site_url);
    zz[0]->Visible = true;
    zzer.Visible = false;
}

void BA1::popup_at_pointer(forms::MenuItem& menu) {
    menus_.Load();
    const auto [x, y] = platform_.windows.cursor(*this);
    platform_.windows.popup(*this, menu, x, y);
}

}  // namespace gamebox
