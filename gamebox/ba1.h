#pragma once
// The main window of the game box: browser panes in five panels behind five tabs, the
// game panel with its toolbar, the list panel, the banner and the statistics request,
// its timers and the state of the game played.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "common/single_instance.h"
#include "common/window_helpers.h"
#include "common/boss_key.h"
#include "common/tray_icon.h"
#include "download/bk_dl_control.h"
#include "gamebox/ba3.h"
#include "gamebox/button_cells.h"
#include "gamebox/game_lists.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/forms/web_pane.h"
#include "platform/platform.h"

namespace gamebox {

class GameBox;

class BA1 : public forms::Form {
public:
    explicit BA1(GameBox& app);

    // Loads skin h_i (0 is the one the program carries) and repaints the chrome, then
    // shows the list of recently played games.
    void p_p(int h_i);
    // The quit routine every way of quitting goes through.
    void ttt_v();
    // The upgrade offered again from the main menu, from what the start-up check found.
    void shengji();
    // Opens the settings dialog over the window on a page: 0 about, 1 the options.
    void open_settings(int page);

    // The lists: a list's page written anew and the list pane reloaded; the list pane
    // reloading what it shows; the list tabs.
    void render_list(GameList list);
    void reload_list_page();
    void lc_Click(int index);
    // Asks, and empties the list shown; emptying the downloads deletes every game file.
    void shan_name_Click();
    // Adds the game of `downurl` to the favourites.
    void shoucang();
    // Opens or deletes the list entry last right-clicked.
    void CCC_Click();
    void ddd_Click();

    // The window's shape: the layout run on every resize, the layout of the full panel
    // in which the game fills the maximised window, and leaving it.
    void Form_Resize();
    void full_panel_layout();
    void quit_quan_Click();
    // Caption buttons (0 minimise, 1 maximise or restore, 2 close, 4 top-most, 5 menu)
    // and tabs (3, 6 to 9).
    void npc_Click(int index);
    // Top-most on (1) or off (anything else).
    void zhi_d(int d_i);
    // The close button: hides the window in the tray or quits, as asked once.
    void close_Click();

    // A toolbar button's operation, which does nothing until a game has been opened.
    void c_z_Click(int index);
    // Downloads the game of `downurl` into the games folder, one download at a time.
    void xiazai();
    // Stops the download that runs; a new one may start at once.
    void dlting_Click();
    // Shows the panel of tab button index (3, 6, 7, 8 or 9) and marks the tab selected.
    void tab_switcher(int index);
    // Places the game pane, the side panel when it shows, and their controls.
    void game_panel_layout();

    // Controls, by the names the window gives them.
    // Caption buttons and tabs: 0 minimise, 1 maximise or restore, 2 close, 4 top-most, 5 main menu; tabs 6
    // home, 7 game panel, 8 game lists, 9 and 3 site sections.
    std::array<std::unique_ptr<forms::Picture>, 10> npc;
    // Hidden skin strips: 0 window frame, 1 caption buttons, 2 the same under the pointer, 3 leave the full
    // panel, 4 restore, 5 top-most, 6 tabs, 7 the selected tab, 8 tabs under the pointer, 9 toolbar, 10 the
    // same under the pointer, 11 pause and mute, 12 side panel.
    std::array<std::unique_ptr<forms::Picture>, 13> ppt;
    // Game toolbar: 0 pause or continue, 1 restart, 2 mute, 3 favourite, 4 screenshot, 5 download, 6 full
    // panel, 7 show or hide the side panel, 8 leave the full panel.
    std::array<std::unique_ptr<forms::Picture>, 9> c_z;
    // Panels: 0 home (`Web1`), 1 game panel, 2 game lists (`Web3`), 3 `Web4`, 4 `Web5`.
    std::array<std::unique_ptr<forms::Picture>, 5> zz;
    // List tabs: recently played, favourites, downloaded.
    std::array<std::unique_ptr<forms::Label>, 3> lc;
    forms::Label webe{"webe"};            // text of the error panel; a click loads the site again
    forms::Label ni_name{"ni_name"};      // window title
    forms::Label renj{"renj"};            // the boss key, at the foot of the window
    forms::Label bo_tip{"bo_tip"};        // text of the tooltip panel `P1`
    forms::Label yxname{"yxname"};        // title of the game played
    forms::Label tingzhi{"tingzhi"};      // under the game pane: no game, or the game paused
    forms::Label lblCount{"lblCount"};    // status of the game's download
    forms::Label lbca{"lbca"};            // percentage of the game's download
    forms::Label dlting{"dlting"};        // stops the game's download
    forms::Label lcname{"lcname"};        // which list the list pane shows
    forms::Label shan_name{"shan_name"};  // clears the list shown
    forms::Picture zzer{"zzer"};          // error panel over the home panel after the site failed to load
    forms::Picture P2{"P2"};              // picture centred in `zzer`; a click loads the site again
    forms::Picture P1{"P1"};              // the window's own tooltip panel
    forms::Picture ad_pic{"ad_pic"};      // holder of the banner `adweb`
    forms::Picture tj{"tj"};              // holder of the statistics request `Web6`
    forms::Picture Pic1{"Pic1"};          // holder of the game pane `Web2`
    forms::Picture Pic2{"Pic2"};          // side panel holding the game information `Webr`
    forms::Picture Pic3{"Pic3"};          // column of the list tabs
    forms::Picture pic4{"pic4"};          // header strip of the list panel
    forms::Picture picg{"picg"};          // strip over the game in the full panel
    forms::Picture Picd{"Picd"};          // hidden while the game panel fills the window
    forms::Picture Picture1{"Picture1"};  // hidden; receives screenshots
    forms::Picture Im1{"Im1"};            // marker beside the list tab shown
    forms::WebPane Web1;   // the site's home
    forms::WebPane Web2;   // the game
    forms::WebPane Webr;   // information on the game, in the side panel
    forms::WebPane Web3;   // the list pages
    forms::WebPane Web4;   // a site section
    forms::WebPane Web5;   // a site section
    forms::WebPane adweb;  // the banner at the top right
    forms::WebPane Web6;   // the statistics request, never shown
    std::unique_ptr<bkDLControl> dl;  // the game's download, a small progress bar beside its status
    forms::Timer Timer1;   // upgrade check, once after start-up
    forms::Timer Timer2;   // advertisement pop-up, once, when the site asks for it

    // Window state.
    std::string config_path;
    std::string identity;
    std::string version;
    // "1" while a game's download runs, "0" otherwise.
    std::string download_running = "0";
    // The last game link that opened a game, "0" until one has.
    std::string downurl = "0";
    // Name of the game last opened or acted on, as its link or list writes it.
    std::string game_name;
    int full_panel = 0;
    // 1 once the site pane or the banner failed to load a page of the site.
    int site_error = 0;
    int banner_error = 0;
    int current_list = 0;
    int current_tab = 6;
    // The href of the list entry last right-clicked.
    std::string menu_href;
    // The manifest's exit switch: "1" shows `ba4` at the end.
    std::string exit_ad;
    // The latest version the start-up check found on the site, empty until then.
    std::string latest_version;
    // Whether the window is being dragged by its caption.
    bool caption_drag = false;
    Rect work_area;

private:
    void Form_Load() override;
    void Form_Unload() override;
    void create_controls();
    // Registers the controls, each in its container, in the order they are drawn.
    void nest_controls();
    void connect_panes();
    void retry_site();
    // Pops up a menu of `BA3`, at the pointer.
    void popup_at_pointer(forms::MenuItem& menu);
    // The list the list pane shows, as its caption names it.
    GameList shown_list() const;
    forms::Picture& tab_panel(int tab);

    // Layout and chrome.
    void connect_chrome();
    // W and H: the window's inner size in pixels.
    int inner_width() const;
    int inner_height() const;
    // Gives the window a size between the smallest and the work area; true when that
    // changed the size, which has laid the window out again.
    bool keep_size();
    void paint_frame();
    void paint_chrome();
    void window_layout();
    void list_panel_layout();
    void enter_full_panel();
    void toggle_maximized();
    void toggle_topmost();
    void paint_caption_button(int index, bool hover);
    void npc_MouseMove(int index, const forms::MouseEvent& e);
    void c_z_MouseMove(int index, const forms::MouseEvent& e);
    void Form_MouseMove(const forms::MouseEvent& e);
    void Form_MouseDown(const forms::MouseEvent& e);
    void Form_MouseUp(const forms::MouseEvent& e);
    std::optional<EdgeResize> edge_resize_;
    // Copies a cell of the skin into a button.
    void copy_cell(forms::Picture& button, const Cell& cell);

    // Link dispatch, one handler per pane.
    void web1_navigate(const std::string& url, bool& cancel);
    void web2_navigate(const std::string& url, bool& cancel);
    void web3_navigate(const std::string& url, bool& cancel);
    void play_game_link(const std::string& url);
    // The page that plays a game: the local page for a downloaded game, else the site's.
    std::string game_page(const std::string& id, const std::string& url) const;
    void open_list_entry(const std::string& url);
    void delete_list_entry(const std::string& url);

    // The toolbar's operations.
    void pause_or_continue();
    // Shows or hides the game pane, the pause button saying whether the game plays.
    void set_playing(bool playing);
    void paint_normal(int toolbar_button);
    void restart_game();
    void toggle_mute();
    void take_screenshot();
    // Saves the screenshot in the desktop's folder of that name: the file's path, or
    // empty when the folder or the file could not be made.
    std::string save_screenshot(const std::string& name);
    void toggle_side_panel();
    // The download control and its events.
    void create_download_control();
    void show_download_progress(float percent, std::int32_t total);
    void hide_download_row();
    std::string site(std::string_view path) const { return platform_.site_url + std::string(path); }

    // Lifecycle: the upgrade check with its pop-up, and the hand-off between instances.
    void Timer1_Timer();
    void Timer2_Timer();
    // Asks whether to upgrade to latest; on yes starts the upgrade and quits. True when it quits.
    bool offer_upgrade(const std::string& latest);
    void Form_LinkExecute(const std::string& command);
    void install_boss_key();
    void boss_key_pressed();

    GameBox& app_;
    Platform& platform_;
    BA3& menus_;
    GameLists lists_;
    TrayIcon tray_;
    BossKey boss_key_;
    SingleInstance instance_;
};

}  // namespace gamebox
