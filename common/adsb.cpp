#include "common/adsb.h"

#include "platform/forms/units.h"

namespace {

// The window's designed size, pixels; and its distance from the screen's right and
// bottom edges, twips, which leaves room for a task bar.
constexpr int designed_width = 250, designed_height = 200;
constexpr int right_margin = 80, bottom_margin = 450;

}  // namespace

Adsb::Adsb(Platform& platform, PopupStyle style)
    : forms::Form("adsb"),
      platform_(platform),
      browsers_(platform.browsers, "adsb"),
      style_(style),
      Web1(browsers_, "Web1"),
      Timer1(platform.loop, "Timer1", style.close_delay_ms) {
    Width = forms::to_twips(designed_width);
    Height = forms::to_twips(designed_height);
    Picture1.Width = Picture1.Height = 11;
    // The page and the close button lie in the frame.
    Web1.Container = Picture1.Container = &Pc1;
    for (forms::Control* control : std::initializer_list<forms::Control*>{&Pc1, &Web1, &Picture1, &Timer1})
        add(*control);

    Resize = [this] { Form_Resize(); };
    Picture1.Click = [this] { Unload(); };
    // The advertisement opens in a window of its own, and the pop-up has done its work.
    Web1.NewWindow2 = [this](bool&) { Unload(); };
    Web1.DownloadBegin = [this] { Web1.set_silent(true); };
    Timer1.Tick = [this] {
        Timer1.set_enabled(false);
        Picture1.Visible = true;
    };
}

void Adsb::Form_Load() {
    const Rect screen = platform_.screen.bounds();
    Left = forms::to_twips(screen.width()) - Width - right_margin;
    Top = forms::to_twips(screen.height()) - Height - bottom_margin;
    platform_.windows.set_topmost(*this, true);
    Web1.Navigate(platform_.site_url + "js/ads/fudong.html");
    // A pop-up shown again starts over, its close button hidden again for a while.
    delay_close_button(Picture1, Timer1, style_);
    Form_Resize();
}

void Adsb::Form_Resize() {
    if (window_state() == forms::WindowState::minimized) return;
    lay_out_popup_page(*this, Pc1, Web1, style_);
    Picture1.Left = Pc1.Width - 18;
    Picture1.Top = 8;
}
