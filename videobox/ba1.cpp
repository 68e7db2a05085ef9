#include "videobox/ba1.h"

#include "common/config_file.h"
#include "common/number_text.h"
#include "common/window_helpers.h"
#include "platform/files.h"
#include "platform/forms/units.h"
#include "videobox/constants.h"
#include "videobox/texts.h"
#include "videobox/video_box.h"

#include <utility>

namespace videobox {
namespace {

// Sizes of the window's buttons as designed; the layout places them.
struct ButtonSize {
    int index, width, height;
};
constexpr ButtonSize npc_sizes[] = {
    {0, 30, 21},  {1, 30, 21},  {2, 42, 21},  {3, 24, 21},  {4, 24, 21},  {5, 30, 21},
    {6, 3, 40},   {7, 68, 56},  {8, 68, 56},  {9, 68, 56},  {10, 160, 25}, {11, 43, 20},
    {12, 43, 20}, {13, 68, 56}, {14, 68, 56}, {15, 24, 21}, {16, 43, 20}, {17, 68, 56},
};

}  // namespace

BA1::BA1(VideoBox& app, std::unique_ptr<Player> player)
    : BA1(app, app.platform, std::move(player)) {}

BA1::BA1(VideoBox& app, Platform& platform, std::unique_ptr<Player> player)
    : forms::Form("BA1"),
      Web1(platform.browsers, "Web1"),
      Web2(platform.browsers, "Web2"),
      Web3(platform.browsers, "Web3"),
      Web4(platform.browsers, "Web4"),
      Web5(platform.browsers, "Web5"),
      Web6(platform.browsers, "Web6"),
      Web7(platform.browsers, "Web7"),
      Web9(platform.browsers, "Web9"),
      Web10(platform.browsers, "Web10"),
      Web11(platform.browsers, "Web11"),
      adweb(platform.browsers, "adweb"),
      QvodC("QvodC", std::move(player)),
      Timer1(platform.loop, "Timer1", 1000),
      Timer2(platform.loop, "Timer2", 2000),
      Timer3(platform.loop, "Timer3", 10),
      Timer4(platform.loop, "Timer4", 50000),
      Timer5(platform.loop, "Timer5", 6000),
      Timer8(platform.loop, "Timer8", 5000),
      app_(app),
      platform_(platform),
      tip_(app.tip()),
      settings_(app.settings()),
      command_line_(app.command_line),
      lists_(platform.program_dir),
      tray_(platform.tray, platform.windows, std::string(product_name) + std::string(texts::balloon_title_suffix)),
      instance_(platform.instances, std::string(product_name) + "|" + name()) {
    Caption = std::string(product_name);
    Width = forms::to_twips(890);
    Height = forms::to_twips(580);
    create_controls();
    connect_panes();
}

void BA1::create_controls() {
    for (int i = 0; i < static_cast<int>(npc.size()); ++i) npc[i] = std::make_unique<forms::Picture>("npc", i);
    for (int i = 0; i < static_cast<int>(ppt.size()); ++i) {
        ppt[i] = std::make_unique<forms::Picture>("ppt", i);
        ppt[i]->Visible = false;
    }
    for (int i = 0; i < static_cast<int>(bo_but.size()); ++i) {
        bo_but[i] = std::make_unique<forms::Picture>("bo_but", i);
        bo_but[i]->Width = bo_but[i]->Height = 25;
    }
    for (const ButtonSize& size : npc_sizes) {
        npc[size.index]->Width = size.width;
        npc[size.index]->Height = size.height;
    }
    bo_but[0]->Width = 50;
    bo_but[0]->Height = 30;
    // The volume track and its knob are as large as their strips, ppt(15) and ppt(4);
    // the knob's cell is drawn for row 7 of the control bar, and the track sits at
    // row 3.
    yin.Width = 80;
    yin.Height = 24;
    bo_v.Width = 10;
    bo_v.Height = 16;
    bo_v.Top = 4;
    // The skin has no cells for the seek track, the status strip, the covers' pictures
    // or the tooltip panel: their sizes are the window's own. The download bar runs
    // along the seek track at its height; the status strip holds one line of the label
    // font (14 pixels) at top 3, and so does the title of the item playing; the panel
    // fits a one-line tip.
    gunt.Height = huan.Height = 8;
    gunt1.Width = 12;
    gunt1.Height = 8;
    bo_zt.Height = 20;
    adp.Width = 120;
    adp.Height = 90;
    jia.Width = jia.Height = 48;
    p1.Width = 60;
    p1.Height = 20;
    bo_name.Height = 14;
    // The foot of the side bar is as high as the layout keeps it.
    shan.Height = 20;

    npc[1]->ToolTipText = texts::tip_maximize;
    npc[4]->ToolTipText = texts::tip_top;
    npc[6]->ToolTipText = texts::tip_close_side;
    const std::string_view button_tips[] = {texts::tip_play,     texts::tip_stop,     texts::tip_mute,
                                            texts::tip_full,     texts::tip_open,     texts::tip_previous,
                                            texts::tip_shutdown, texts::tip_next,     texts::tip_close_side};
    for (std::size_t i = 0; i < bo_but.size(); ++i) bo_but[i]->ToolTipText = button_tips[i];

    for (forms::Label* label : {&ni_name, &ni_bo1, &jbi, &webe, &qk, &zhun, &times, &huan, &next_s, &bo_name, &bo_tip,
                                &bo_y})
        label->metrics = &platform_.text_metrics;
    // The text labels take the size of their text, the layout reading some of them;
    // the status text and the compact title switch with the layout.
    for (forms::Label* label : {&ni_name, &ni_bo1, &jbi, &times, &bo_tip, &qk, &webe, &next_s}) {
        label->AutoSize = true;
        label->fit();
    }
    ni_name.Caption = texts::window_title;
    jbi.Caption = "x";
    jbi.ForeColor = jbi_color;
    qk.ForeColor = qk_color;
    ni_bo1.Visible = jbi.Visible = false;
    next_s.Caption = texts::next_coming;
    next_s.Visible = false;
    wait.Visible = false;
    Pic2.Visible = false;
    QvodC.Visible = false;
    p1.Visible = false;
    ying.Visible = yingyong.Visible = zx.Visible = zzp.Visible = zz.Visible = false;
    Pic3.Visible = Pic4.Visible = Pic5.Visible = false;
    // The alternative side advertisement shows only when the site switches it on.
    ad_huan.Visible = false;

    nest_controls();

    for (int i = 0; i < static_cast<int>(npc.size()); ++i) npc[i]->Click = [this, i] { npc_Click(i); };
    jia.Click = webe.Click = [this] { jia_Click(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer3.Tick = [this] { Timer3_Timer(); };
    Timer4.Tick = [this] { Timer4_Timer(); };
    Timer5.Tick = [this] { Timer5_Timer(); };
    Timer8.Tick = [this] { Timer8_Timer(); };
    connect_lifecycle();
    connect_chrome();
    connect_player_controls();
    connect_menus();
}

void BA1::nest_controls() {
    // Each control in its container, a container before what it holds; the panels of the
    // main tabs lie where `zz` lies, the tooltip panel over everything.
    const std::pair<forms::Control*, forms::Control*> nesting[] = {
        {&zzp, nullptr},    {&Pic1, &zzp},      {&wait, &Pic1},     {&jia, &wait},      {&webe, &wait},
        {&Web1, &Pic1},     {&ying, nullptr},   {&Web9, &ying},     {&yingyong, nullptr}, {&Web10, &yingyong},
        {&zx, nullptr},     {&Web11, &zx},      {&zz, nullptr},     {&L1, &zz},         {&qvod, &L1},
        {&QvodC, &qvod},    {&bo_ad, &qvod},    {&adp, &bo_ad},     {&next_s, &bo_ad},  {&ad_huan, &bo_ad},
        {&Web7, &ad_huan},  {&gunt, &qvod},     {&huan, &gunt},     {&gunt1, &gunt},    {&bo_zt, &qvod},
        {&zhun, &bo_zt},    {&times, &bo_zt},   {&qvodx, &qvod},    {&Pic2, &L1},       {&Web2, &Pic2},
        {&l2, &zz},         {npc[10].get(), &l2}, {npc[11].get(), &l2}, {npc[12].get(), &l2},
        {npc[16].get(), &l2}, {&Pic3, &l2},     {&Web3, &Pic3},     {&Pic4, &l2},       {&Web4, &Pic4},
        {&Pic5, &l2},       {&Web5, &Pic5},     {&shan, &l2},       {&qk, &shan},       {&Line1, &shan},
        {&bo_foot, &zz},    {&bo_name, &bo_foot}, {bo_but[0].get(), &bo_foot}, {bo_but[1].get(), &bo_foot},
        {bo_but[2].get(), &bo_foot}, {bo_but[3].get(), &bo_foot}, {bo_but[4].get(), &bo_foot},
        {bo_but[5].get(), &bo_foot}, {bo_but[6].get(), &bo_foot}, {bo_but[7].get(), &bo_foot},
        {bo_but[8].get(), &bo_foot}, {&yin, &bo_foot}, {&bo_y, &yin},     {&bo_v, &yin},      {npc[6].get(), &zz},
        {&ad_pic, nullptr}, {&adweb, &ad_pic},  {&ni_name, nullptr}, {&ni_bo1, nullptr}, {&jbi, nullptr},
        {npc[0].get(), nullptr}, {npc[1].get(), nullptr}, {npc[2].get(), nullptr}, {npc[3].get(), nullptr},
        {npc[4].get(), nullptr}, {npc[5].get(), nullptr}, {npc[15].get(), nullptr}, {npc[7].get(), nullptr},
        {npc[8].get(), nullptr}, {npc[9].get(), nullptr}, {npc[13].get(), nullptr}, {npc[14].get(), nullptr},
        {npc[17].get(), nullptr}, {&Web6, nullptr}, {&p1, nullptr},   {&bo_tip, &p1},
    };
    for (const auto& [control, container] : nesting) {
        control->Container = container;
        add(*control);
    }
    for (auto& control : ppt) add(*control);
    for (forms::Timer* timer : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer8}) add(*timer);
}

std::string BA1::read_setting(const char* key) const { return read_ini(config_path, "S_q", key, "0"); }

void BA1::Form_Load() {
    if (hand_off()) return;
    Timer1.set_enabled(true);
    Timer3.set_enabled(true);
    Timer5.set_enabled(true);

    work_area = platform_.screen.work_area();
    install_size_limits(*this, platform_.screen, {0, 0, work_area.width(), work_area.height()});
    MinButton = MaxButton = true;

    config_path = files::join(platform_.program_dir, "config.dll");
    chrome_painted = false;

    const int scheme = text_to_int(read_ini(config_path, "Skin", "Num", "0"));
    identity = read_ini(config_path, "User", "Name", "0");
    version = read_ini(config_path, "Ver", "Name", "0");
    saved_width = text_to_int(read_setting("h_w"));
    saved_height = text_to_int(read_setting("h_h"));
    s_size = text_to_int(read_setting("s_size"));
    if (s_size == 2) set_size(saved_width, saved_height);

    current_main_tab = 8;
    current_side_tab = 12;
    p_p(scheme > 3 ? 2 : scheme);

    Web1.Navigate(platform_.site_url);
    Web2.Navigate("about:blank");
    Web3.Navigate(lists_.path_of(list_page_name(ListKind::network)));
    Web4.Navigate(lists_.path_of(list_page_name(ListKind::local)));
    Web5.Navigate("about:blank");
    Web5.write(std::string(texts::web5_idle_page));
    Web6.Navigate(site("tj/tj.asp?id=") + identity);
    Web9.Navigate("about:blank");
    Web7.Navigate(site("js/ads/qvodad.html"));
    Web10.Navigate(site("zx/"));
    Web11.Navigate(site("yy/"));
    adweb.Navigate(site("js/ads/topad.html"));

    nav_error = adweb_error = web7_error = 0;
    exit_ad = "0";
    cur_ref = "0";
    resume_done = 0;
    web_play = 0;

    tray_.install(*this, tip_.r_m, Caption);
    QvodC.player().set_ad_url(site("js/ads/qvodad.html"));
    KeyPreview = true;

    // Laid out for the size it opens at, as the window is whenever it is first shown.
    Form_Resize();
    if (!command_line_.empty()) l_com(command_line_);
}

}  // namespace videobox
