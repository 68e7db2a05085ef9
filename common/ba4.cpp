#include "common/ba4.h"

#include "platform/forms/units.h"

namespace {

// The window's designed size, pixels.
constexpr int designed_width = 400, designed_height = 300;
constexpr int lifetime_ms = 20000;
// Its caption, the same in both programs.
constexpr const char* caption = "推荐";

}  // namespace

Ba4::Ba4(Platform& platform, PopupStyle style)
    : forms::Form("ba4"),
      platform_(platform),
      browsers_(platform.browsers, "ba4"),
      style_(style),
      Web1(browsers_, "Web1"),
      Timer1(platform.loop, "Timer1", lifetime_ms),
      Timer2(platform.loop, "Timer2", style.close_delay_ms) {
    Caption = caption;
    Width = forms::to_twips(designed_width);
    Height = forms::to_twips(designed_height);
    Picture1.Width = 51;
    Picture1.Height = 21;
    // The page and the close button lie in the frame.
    Web1.Container = Picture1.Container = &Pc1;
    for (forms::Control* control : std::initializer_list<forms::Control*>{&Pc1, &Web1, &Picture1, &Timer1, &Timer2})
        add(*control);

    Resize = [this] { Form_Resize(); };
    Picture1.Click = [this] { Unload(); };
    // The recommendation opens in a window of its own, and the pop-up has done its work.
    Web1.NewWindow2 = [this](bool&) { Unload(); };
    Web1.DownloadBegin = [this] { Web1.set_silent(true); };
    Timer1.Tick = [this] { Unload(); };
    Timer2.Tick = [this] {
        Timer2.set_enabled(false);
        Picture1.Visible = true;
    };
}

void Ba4::Form_Load() {
    // It stands in the corner of the work area, clear of the task bar.
    const Rect work = platform_.screen.work_area();
    Left = forms::to_twips(work.right) - Width;
    Top = forms::to_twips(work.bottom) - Height;
    if (style_.topmost) platform_.windows.set_topmost(*this, true);
    Web1.Navigate(platform_.site_url + "js/ads/tui.html");
    delay_close_button(Picture1, Timer2, style_);
    Timer1.set_enabled(true);
    Form_Resize();
}

void Ba4::Form_Resize() {
    if (window_state() == forms::WindowState::minimized) return;
    lay_out_popup_page(*this, Pc1, Web1, style_);
    Picture1.Left = Pc1.Width - 55;
    Picture1.Top = 5;
}
