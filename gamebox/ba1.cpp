/*
 * Builds and starts the game box's main window. The constructor makes the browser panes, timers
 * and helpers, then create_controls makes the indexed picture and label arrays, sizes them, gives
 * them tooltips and captions, nests every control through nest_controls and binds the click, timer
 * and menu handlers. Form_Load runs when the window loads: if instance_.hand_off returns true the
 * program ends there; otherwise it reads the user and saved size from the config file, points each
 * pane at its page, resets the window's state, and installs the tray icon, boss key and Timer1.
 * Form_Unload stops the instance listener.
 */
#include "gamebox/ba1.h"

#include "common/config_file.h"
#include "common/number_text.h"
#include "common/window_helpers.h"
#include "gamebox/constants.h"
#include "gamebox/game_box.h"
#include "gamebox/texts.h"
#include "platform/files.h"
#include "platform/forms/units.h"

#include <utility>

namespace gamebox {
namespace {

// The window's size as designed, twips.
constexpr int designed_width = 13550, designed_height = 9210;

// Sizes of the buttons as designed; the layout places them.
struct ButtonSize {
    // index is the slot in npc, not the place in npc_sizes; the ten entries name slots 0 to 9 once
    // each, not in slot order.
    int index, width, height;
};
// Slots 3 and 6 to 9 share the large 65 by 57 size; 0 to 2, 4 and 5 are 19 high, with slot 2 the
// widest at 33.
constexpr ButtonSize npc_sizes[] = {{0, 24, 19}, {1, 24, 19}, {2, 33, 19}, {4, 21, 19}, {5, 24, 19},
                                    {6, 65, 57}, {7, 65, 57}, {8, 65, 57}, {9, 65, 57}, {3, 65, 57}};

}  // namespace

// Members are initialised in their declaration order, not this list's; the panes, timers, lists,
// tray, boss key and instance all draw on the one app.platform.
BA1::BA1(GameBox& app)
    : forms::Form("BA1"),
      Web1(app.platform.browsers, "Web1"),
      Web2(app.platform.browsers, "Web2"),
      Webr(app.platform.browsers, "Webr"),
      Web3(app.platform.browsers, "Web3"),
      Web4(app.platform.browsers, "Web4"),
      Web5(app.platform.browsers, "Web5"),
      adweb(app.platform.browsers, "adweb"),
      Web6(app.platform.browsers, "Web6"),
      Timer1(app.platform.loop, "Timer1", 6000),
      Timer2(app.platform.loop, "Timer2", 5000),
      app_(app),
      platform_(app.platform),
      menus_(app.menus()),
      lists_(app.platform.program_dir),
      tray_(app.platform.tray, app.platform.windows,
            std::string(texts::product_name) + std::string(texts::balloon_title_suffix)),
      boss_key_(app.platform.hot_key),
      instance_(app.platform.instances, std::string(texts::product_name) + "|" + name()) {
    // Width and Height start at the designed twip size; Form_Load may replace it from the config.
    Caption = std::string(texts::product_name);
    Width = designed_width;
    Height = designed_height;
    // The indexed controls exist only after create_controls has filled their slots with
    // make_unique, so this call comes first of the four.
    create_controls();
    create_download_control();
    connect_panes();
    connect_chrome();
}

void BA1::nest_controls() {
    // Each control in its container, a container before what it holds. The tabs lie
    // under the panels, which the full panel lets cover them; the toolbar lies over the
    // game's holder and the side panel, and in the full panel the strip `picg` over the
    // toolbar.
    forms::Picture& toolbar = *zz[1];
    // Controls are added in this order, and each container comes before anything it holds: zz[0]
    // before Web1, toolbar before Pic1, Pic1 before tingzhi and Web2, picg before c_z[8].
    const std::pair<forms::Control*, forms::Control*> nesting[] = {
        {npc[6].get(), nullptr}, {npc[7].get(), nullptr}, {npc[8].get(), nullptr}, {npc[9].get(), nullptr},
        {npc[3].get(), nullptr}, {zz[0].get(), nullptr}, {&Web1, zz[0].get()}, {&toolbar, nullptr},
        {&Pic1, &toolbar},       {&tingzhi, &Pic1},      {&Web2, &Pic1},         {&Pic2, &toolbar},
        {&Webr, &Pic2},          {c_z[0].get(), &toolbar}, {c_z[1].get(), &toolbar}, {c_z[2].get(), &toolbar},
        {c_z[3].get(), &toolbar}, {c_z[4].get(), &toolbar}, {c_z[5].get(), &toolbar}, {c_z[6].get(), &toolbar},
        {c_z[7].get(), &toolbar}, {&picg, &toolbar},     {c_z[8].get(), &picg},  {&yxname, &toolbar},
        {&lblCount, &toolbar},   {zz[2].get(), nullptr}, {&pic4, zz[2].get()},   {&lcname, &pic4},
        {&shan_name, &pic4},     {&Pic3, zz[2].get()},   {lc[0].get(), &Pic3},   {lc[1].get(), &Pic3},
        {lc[2].get(), &Pic3},    {&Im1, &Pic3},          {&Web3, zz[2].get()},   {zz[3].get(), nullptr},
        {&Web4, zz[3].get()},    {zz[4].get(), nullptr}, {&Web5, zz[4].get()},   {&zzer, nullptr},
        {&P2, &zzer},            {&webe, &zzer},         {&ad_pic, nullptr},     {&adweb, &ad_pic},
        {npc[4].get(), nullptr}, {npc[5].get(), nullptr}, {npc[0].get(), nullptr}, {npc[1].get(), nullptr},
        {npc[2].get(), nullptr}, {&ni_name, nullptr},    {&renj, nullptr},       {&tj, nullptr},
        {&Web6, &tj},            {&Picd, nullptr},       {&Picture1, nullptr},   {&P1, nullptr},
        {&bo_tip, &P1},
    };
    for (const auto& [control, container] : nesting) {
        // Container is set before add, so each control is added already inside its container; a
        // null container puts it on the form.
        control->Container = container;
        add(*control);
    }
    // The ppt pictures are added after all nested controls with no container set here, then the
    // two timers.
    for (auto& control : ppt) add(*control);
    add(Timer1);
    add(Timer2);
}

void BA1::create_controls() {
    for (int i = 0; i < static_cast<int>(npc.size()); ++i) npc[i] = std::make_unique<forms::Picture>("npc", i);
    // Sizes are applied only after every npc slot exists; a slot left out of npc_sizes keeps its
    // default size.
    for (const ButtonSize& size : npc_sizes) {
        npc[size.index]->Width = size.width;
        npc[size.index]->Height = size.height;
    }
    for (int i = 0; i < static_cast<int>(ppt.size()); ++i) {
        ppt[i] = std::make_unique<forms::Picture>("ppt", i);
        ppt[i]->Visible = false;
    }
    // All c_z buttons start 45 by 25; below, slot 7 becomes a 26 square and slot 8 a hidden 55 by
    // 20 button, which nest_controls puts in picg.
    for (int i = 0; i < static_cast<int>(c_z.size()); ++i) {
        c_z[i] = std::make_unique<forms::Picture>("c_z", i);
        c_z[i]->Width = 45;
        c_z[i]->Height = 25;
    }
    c_z[7]->Width = c_z[7]->Height = 26;
    c_z[8]->Width = 55;
    c_z[8]->Height = 20;
    c_z[8]->Visible = false;
    for (int i = 0; i < static_cast<int>(zz.size()); ++i) {
        zz[i] = std::make_unique<forms::Picture>("zz", i);
        zz[i]->Visible = false;
    }
    // tab_texts has three entries and is indexed by each lc slot, so lc must hold no more than
    // three labels.
    const std::string_view tab_texts[] = {texts::tab_recent, texts::tab_favourite, texts::tab_downloaded};
    for (int i = 0; i < static_cast<int>(lc.size()); ++i) {
        lc[i] = std::make_unique<forms::Label>("lc", i);
        lc[i]->BackStyle = 1;  // a tab: its back colour shows which one is chosen
        lc[i]->Caption = tab_texts[i];
    }

    npc[0]->ToolTipText = texts::tip_minimize;
    npc[1]->ToolTipText = texts::tip_maximize;
    npc[2]->ToolTipText = texts::tip_close;
    npc[3]->ToolTipText = texts::tip_skin;
    npc[4]->ToolTipText = texts::tip_top;
    npc[5]->ToolTipText = texts::tip_menu;
    c_z[0]->ToolTipText = texts::tip_stop;
    c_z[2]->ToolTipText = texts::tip_mute;
    c_z[7]->ToolTipText = c_z[8]->ToolTipText = texts::tip_show_side;

    for (forms::Label* label : {&webe, &ni_name, &renj, &bo_tip, &yxname, &tingzhi, &lblCount, &lcname, &shan_name}) {
        // Metrics and AutoSize are set before fit is called on each label.
        label->metrics = &platform_.text_metrics;
        label->AutoSize = true;
        label->fit();
    }
    webe.Caption = texts::loading;
    ni_name.Caption = texts::product_name;
    renj.Caption = texts::boss_key_label;
    tingzhi.Caption = texts::no_game;

    // Beside the toolbar, where the layout leaves them: the game's title and its
    // download's status.
    yxname.Left = lblCount.Left = 420;
    yxname.Top = 4;
    lblCount.Top = 18;
    // The skin has no cells for these: their sizes are the window's own.
    P2.Width = P2.Height = 48;
    Im1.Width = Im1.Height = 8;
    tj.Width = tj.Height = 1;
    // The home tab is the one selected, and a selected tab cannot be clicked.
    npc[6]->Enabled = false;
    // Until the site's first page has loaded, the error panel says it is loading.
    zzer.Visible = true;
    // Web2 is hidden, and along with the panels listed below it stays hidden until other code
    // shows it.
    Web2.Visible = false;
    for (forms::Control* control : std::initializer_list<forms::Control*>{&P1, &ad_pic, &tj, &Pic2, &picg, &Picture1})
        control->Visible = false;

    // Nesting runs only once every control above exists, since nest_controls dereferences the
    // indexed slots.
    nest_controls();

    // P2 and webe both sit in zzer, so clicking either part of the error panel retries the site.
    P2.Click = webe.Click = [this] { retry_site(); };
    // Each handler captures i by value, so it passes its own slot number, e.g. lc[2] calls
    // lc_Click(2).
    for (int i = 0; i < static_cast<int>(lc.size()); ++i) lc[i]->Click = [this, i] { lc_Click(i); };
    for (int i = 0; i < static_cast<int>(c_z.size()); ++i) c_z[i]->Click = [this, i] { c_z_Click(i); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    // find is used without a check, so each menu must already hold an item of every name looked up
    // here.
    menus_.r_m.find("shezhi")->Click = [this] { open_settings(1); };
    menus_.r_m.find("about")->Click = [this] { open_settings(0); };
    menus_.r_m.find("guanwang")->Click = [this] { platform_.shell.open(std::string(home_page_url)); };
    menus_.r_m.find("shengji")->Click = [this] { shengji(); };
    menus_.r_m.find("qsoft")->Click = [this] { ttt_v(); };
    // The browser reports nothing back from these commands, so a failing one does nothing.
    menus_.myMenu.find("ht")->Click = [this] { Web1.GoBack(); };
    menus_.myMenu.find("qj")->Click = [this] { Web1.GoForward(); };
    menus_.myMenu.find("fz")->Click = [this] { Web1.copy(); };
    menus_.myMenu.find("zt")->Click = [this] { Web1.paste(); };
    menus_.webc.find("c_f")->Click = [this] { CCC_Click(); };
    menus_.webc.find("c_shan")->Click = [this] { ddd_Click(); };
    shan_name.Click = [this] { shan_name_Click(); };
}

void BA1::Form_Load() {
    // The callback handed to hand_off passes each command it gets to Form_LinkExecute; when
    // hand_off returns true nothing below runs and the program ends.
    if (instance_.hand_off(app_.command_line, [this](const std::string& command) { Form_LinkExecute(command); })) {
        app_.end();
        return;
    }
    work_area = platform_.screen.work_area();
    // The limits are given as a box from 0,0 to the work area's width and height.
    install_size_limits(*this, platform_.screen, {0, 0, work_area.width(), work_area.height()});
    MinButton = MaxButton = true;

    config_path = files::join(platform_.program_dir, gamebox_config.file_name);
    identity = read_ini(config_path, "main", "user", "0");
    version = read_ini(config_path, "main", "Ver", "0");
    // The saved h_w and h_h size is used only when s_size reads 2; a missing s_size reads as "0",
    // which keeps the designed size.
    if (text_to_int(read_ini(config_path, "S_q", "s_size", "0")) == 2)
        set_size(text_to_int(read_ini(config_path, "S_q", "h_w", "0")),
                 text_to_int(read_ini(config_path, "S_q", "h_h", "0")));

    p_p(0);

    Web1.Navigate(platform_.site_url);
    Web2.Navigate(std::string(texts::blank_page));
    Webr.Navigate(std::string(texts::blank_page));
    // Web3 opens the recent games list's page from the program folder, not from the site.
    Web3.Navigate(lists_.page_path(GameList::recent));
    Web4.Navigate(site(texts::section_games));
    Web5.Navigate(site(texts::section_music));
    adweb.Navigate(site(texts::banner_page));
    // The statistics address ends with the identity read from the config, so it must follow that
    // read.
    Web6.Navigate(site(texts::statistics_page) + identity);

    downurl = "0";
    game_name.clear();
    full_panel = site_error = banner_error = current_list = 0;
    // current_tab 6 matches npc[6], the home tab disabled in create_controls as the selected one.
    current_tab = 6;
    menu_href.clear();

    // The tray icon takes the window's Caption, set in the constructor to the product name.
    tray_.install(*this, menus_.r_m, Caption);
    install_boss_key();
    // Timer1 is started here; Timer2 is not enabled by this method.
    Timer1.set_enabled(true);
    // Laid out for the size it opens at, as the window is whenever it is first shown.
    Form_Resize();
}

void BA1::Form_Unload() { instance_.stop_listening(); }

}  // namespace gamebox
