#pragma once
// The main window of the video box: the player control and the browser panes
// around it, its timers and the playback state.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/single_instance.h"
#include "common/tray_icon.h"
#include "common/window_helpers.h"
#include "platform/forms/form.h"
#include "platform/forms/player_host.h"
#include "platform/forms/timer.h"
#include "platform/forms/web_pane.h"
#include "platform/platform.h"
#include "videobox/ba3.h"
#include "videobox/button_frames.h"
#include "videobox/play_lists.h"
#include "videobox/tip_form.h"
#include "videobox/window_shape.h"

namespace videobox {

class VideoBox;

// The private link that plays an episode: kind, media link (escaped here), film name,
// episode title, film number, source number and episode number.
std::string play_link_of(const std::string& kind, const std::string& media_link, const std::string& name,
                         const std::string& title, const std::string& id, const std::string& source_no,
                         const std::string& episode_no);

class BA1 : public forms::Form {
public:
    // Normal fore colours of the labels that light up under the mouse (blue-green-red).
    static constexpr std::uint32_t jbi_color = 192;
    static constexpr std::uint32_t qk_color = 5921370;

    BA1(VideoBox& app, std::unique_ptr<Player> player);

    // The colour scheme n: 0 green, 1 blue, 2 black.
    void p_p(int scheme);
    void main_tab(int tab);
    void side_tab(int tab, bool force);
    void npc_Click(int index);
    void bo_but_Click(int index);
    void jia_Click();

    // Playback.
    void l_com(const std::string& path);
    // Plays a local file from its start and lists it in the local list.
    void play_local_file(const std::string& path);
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer4_Timer();
    void fetch_next_episode();
    void step_episode(int direction);

    // Lists: rebuilds a list's page and loads it into its pane.
    void render_list(ListKind kind);
    // Loads a list's page into the list's pane.
    void load_list_page(ListKind kind, const std::string& page);
    void CCC();
    void ddd();
    void eee();

    // The window's shape: the layout run on every resize, the frame painted around it
    // and the player's own layout, which other operations run directly too.
    void Form_Resize();
    void qvod_Resize();
    // Top-most on (1) or off (anything else).
    void zhi_d(int on);
    // Compact mode shows only the player in a small top-most window; `jbi` leaves it.
    void enter_compact();
    void jbi_Click();

    // The side bar's command label and the list commands of its menu.
    void qk_Click();
    void qk_xl();
    void qk_xw();

    // Quitting: the exit procedure every way of quitting goes through, the close button's
    // choice between the tray and quitting, and the shutdown after playback armed or
    // disarmed from the shutdown menu. The upgrade offered again from the menu, and the
    // command line a second start hands over.
    void ttt_v();
    void close_Click();
    void kaiqi_Click();
    void quxiao_Click();
    void shengji();
    void Form_LinkExecute(const std::string& command);

    // Controls, by the names the window gives them.
    // Title-bar buttons, tabs and side-bar chrome: 0 minimise, 1 maximise or restore, 2 close, 3 skin menu,
    // 4 top-most, 5 main menu, 6 side-bar handle, 10 side-bar header, 15 compact mode; main tabs 8 home
    // page, 9 player, 13 and 14 (both in `Web9`), 7 (`Web10`), 17 (`Web11`); side-bar tabs 11 now playing,
    // 12 network task list, 16 local list.
    std::array<std::unique_ptr<forms::Picture>, 18> npc;
    // Hidden sprite strips of the current skin: 0 window frame, 1 title-bar buttons, 2 the same under the
    // mouse, 3 control bar background, 4 volume knob, 5 maximised title-bar button, 6 top-most button,
    // 7 main tabs selected or under the mouse, 8 main tabs normal, 9 side-bar tabs, 10 side-bar header,
    // 11 side-bar handle, 12 play or pause, 13 stop, 14 mute, 15 volume track, 16 full screen, open file,
    // shutdown and side-bar buttons, 17 the full screen, open file and side-bar buttons under the mouse,
    // 18 previous and next episode.
    std::array<std::unique_ptr<forms::Picture>, 19> ppt;
    // Control-bar buttons: 0 play or pause, 1 stop, 2 mute, 3 full screen, 4 open a local file, 5 previous
    // episode, 6 scheduled shutdown, 7 next episode, 8 show or hide the side bar.
    std::array<std::unique_ptr<forms::Picture>, 9> bo_but;
    forms::Label ni_name{"ni_name"};  // window title text, "Pelmora 6.0"
    forms::Label ni_bo1{"ni_bo1"};    // title text in compact mode
    forms::Label jbi{"jbi"};          // "x" that leaves compact mode, shown only there
    forms::Label webe{"webe"};        // error text under `jia`; a click reloads the site
    forms::Label qk{"qk"};            // list command label at the foot of the side bar
    forms::Label zhun{"zhun"};        // status text: play state, speed, volume
    forms::Label times{"times"};      // position / duration
    forms::Label huan{"huan"};        // download bar, measured against the seek track; pressing it seeks too
    forms::Label next_s{"next_s"};    // notice that the next episode is about to play
    forms::Label bo_name{"bo_name"};  // title of the item playing
    forms::Label bo_tip{"bo_tip"};    // text of the tooltip panel `p1`
    forms::Label bo_y{"bo_y"};        // fill of the volume track, as wide as the knob's left
    forms::Picture ad_pic{"ad_pic"};      // holder of the top banner `adweb`
    forms::Picture zz{"zz"};              // main area below the tabs; the player tab's panel
    forms::Picture zzp{"zzp"};            // home page panel
    forms::Picture Pic1{"Pic1"};          // site frame holding `Web1`
    forms::Picture wait{"wait"};          // cover over the home page after the site failed to load
    forms::Picture jia{"jia"};            // picture centred on `wait`; a click reloads the site
    forms::Picture ying{"ying"};          // panel of main tabs 13 and 14
    forms::Picture yingyong{"yingyong"};  // panel of main tab 7
    forms::Picture zx{"zx"};              // panel of main tab 17
    forms::Picture L1{"L1"};              // player page: the part of `zz` left of the side-bar handle
    forms::Picture Pic2{"Pic2"};          // web player frame holding `Web2`, over the player area
    forms::Picture qvod{"qvod"};          // player container: player control, status strip, seek track
    forms::Picture l2{"l2"};              // side bar
    forms::Picture Pic3{"Pic3"};          // side-bar page of the network task list
    forms::Picture Pic4{"Pic4"};          // side-bar page of the local list
    forms::Picture Pic5{"Pic5"};          // side-bar page of what is playing now
    forms::Picture shan{"shan"};          // strip at the foot of the side bar holding `qk`
    forms::Picture bo_foot{"bo_foot"};    // control bar under the player
    forms::Picture yin{"yin"};            // volume track
    forms::Picture bo_v{"bo_v"};          // volume knob
    forms::Picture bo_zt{"bo_zt"};        // status strip above the seek track
    forms::Picture gunt{"gunt"};          // seek track
    forms::Picture gunt1{"gunt1"};        // seek thumb
    forms::Picture bo_ad{"bo_ad"};        // cover over the player control while it does not play
    forms::Picture adp{"adp"};            // picture centred on `bo_ad`; a click plays or pauses
    forms::Picture ad_huan{"ad_huan"};    // frame of the advertisement `Web7`, centred on `bo_ad`
    forms::Picture qvodx{"qvodx"};        // picture, a 28-pixel strip across the top of the player control
    forms::Picture p1{"p1"};              // the window's own tooltip panel
    forms::Line Line1{"Line1"};  // separator line in `shan`
    forms::WebPane Web1;   // the site's catalogue pages (home page)
    forms::WebPane Web2;   // web player, for items the player control does not play
    forms::WebPane Web3;   // network task list page
    forms::WebPane Web4;   // local list page
    forms::WebPane Web5;   // now-playing information
    forms::WebPane Web6;   // statistics request, never shown
    forms::WebPane Web7;   // advertisement beside the player
    forms::WebPane Web9;   // pages of main tabs 13 and 14
    forms::WebPane Web10;  // page of main tab 7
    forms::WebPane Web11;  // page of main tab 17
    forms::WebPane adweb;  // advertisement banner at the top right
    forms::PlayerHost QvodC;  // the player control
    forms::Timer Timer1;  // every second: status line and playback supervision
    forms::Timer Timer2;  // end of playback
    forms::Timer Timer3;  // the player's processes, shortly after start-up and after a hand-off
    forms::Timer Timer4;  // retry of a failed next-episode request
    forms::Timer Timer5;  // upgrade check, once after start-up
    forms::Timer Timer8;  // advertisement pop-up

    // Window members.
    std::string config_path;
    std::string identity;
    std::string version;
    int saved_width = 0, saved_height = 0, s_size = 0;
    Rect work_area;
    int current_main_tab = 8;
    int current_side_tab = 12;
    bool chrome_painted = false;
    int nav_error = 0;
    int adweb_error = 0;
    int web7_error = 0;
    std::string exit_ad = "0";
    int web9_mark = 0;
    std::string menu_href;
    std::string qvod_dir;

    // Playback state.
    int web_play = 0;
    int next_buffering = 0;
    int resume_pos = 0;
    int resume_done = 0;
    int cur_pos = 0;
    std::string next_state;
    std::string next_link;
    std::string item_key;
    std::string cur_ref;
    int list_mode = 0;
    int speed = 0;
    int play_state = 0;
    int retry_count = 0;

    // Window shape: 1 while in compact mode; whether the window is being dragged by its caption.
    int compact_mode = 0;
    bool caption_drag = false;

private:
    BA1(VideoBox& app, Platform& platform, std::unique_ptr<Player> player);
    void Form_Load() override;
    void create_controls();
    // Registers the controls, each in its container, in the order they are drawn.
    void nest_controls();
    void connect_panes();

    // Layout and chrome: title-bar buttons, dragging, border resizing and hover.
    void connect_chrome();
    void pane_layout();
    void side_bar_handle_layout();
    void side_bar_layout();
    void compact_layout();
    // W and H: the window's inner size in pixels.
    int inner_width() const;
    int inner_height() const;
    // Gives the window the size it keeps to in its mode; true when that changed the
    // size, which has laid the window out again.
    bool keep_size(shape::Size minimum);
    void paint_compact_frame();
    void paint_control_bar();
    void paint_handle(int frame_x);
    // The title-bar buttons, the side-bar handle and header; false for the tabs.
    bool title_bar_click(int index);
    void toggle_maximized();
    void toggle_topmost();
    void toggle_side_bar();
    void popup_under(forms::MenuItem& menu, const forms::Picture& button);
    void Form_MouseMove(const forms::MouseEvent& e);
    void Form_MouseDown(const forms::MouseEvent& e);
    void Form_MouseUp(const forms::MouseEvent& e);
    // A button lights up while the mouse is over it and holds the mouse until it
    // leaves, so that it sees the mouse go.
    void hover(forms::Picture& button, bool inside, std::optional<StripBlock> frame);
    void npc_MouseMove(int index, const forms::MouseEvent& e);
    void bo_but_MouseMove(int index, const forms::MouseEvent& e);
    std::optional<EdgeResize> edge_resize_;

    // The player's buttons, seek and volume tracks and the keyboard.
    void connect_player_controls();
    void play_or_pause();
    void stop_playback();
    void toggle_mute();
    void full_screen();
    void open_local_file();
    void step_episode_button(int index, int direction);
    // Seeks where a release on the seek track asks for, if anywhere, then takes back a
    // position the player reports past the end.
    void seek_to(std::optional<int> position);
    // Every volume gesture turns the sound on; the knob's place sets the volume.
    void unmute_for_volume();
    void set_volume_knob(int left);
    void Form_KeyDown(int key, int shift);
    void seek_by_keys(int key);
    void step_volume(int step);
    // How far the seek thumb and the volume knob can move, as laid out now.
    int seek_travel() const;
    int volume_travel() const;

    // The menus of `tip` and the help tips window.
    void connect_menus();
    // Pops up a menu of `tip`, loading the form first; (x, y) in pixels of this window.
    void popup_tip_menu(forms::MenuItem& menu, int x, int y);
    // Shows a dialog modeless over this window, bringing the window back first when it is
    // hidden or minimised; select_page, when given, then picks the dialog's page.
    void show_dialog(forms::Form& dialog, const std::function<void()>& select_page = {});
    void show_help();
    void paint_buttons();
    void paint_frame();
    void copy_frame(forms::Picture& target, int strip, int x, int width, int height);

    // Link dispatch, one handler per pane.
    void web1_navigate(const std::string& url, bool& cancel);
    void web2_navigate(const std::string& url, bool& cancel);
    void web3_navigate(const std::string& url, bool& cancel);
    void web4_navigate(const std::string& url, bool& cancel);
    void web5_navigate(const std::string& url, bool& cancel);
    void look_up_film(const std::string& url);
    void play_link(const std::string& url);
    void open_list_line(const std::string& url);
    void delete_list_line_link(const std::string& url);
    ListKind shown_list() const;
    void offer_download_cleanup(const std::string& prefix);
    bool qvod_terminal_running();
    void start_qvod_terminal();
    void read_qvod_dir();
    // The site's answer for an episode ("1" or "0" when it has none), empty when the request failed.
    std::string look_up_episode(const std::string& id, const std::string& source_no, const std::string& episode_no);
    std::string site(const std::string& path) const { return platform_.site_url + path; }
    void show_status(int state);
    void record_position();
    std::string read_setting(const char* key) const;

    // Lifecycle: the player's processes after start-up, quitting, the upgrade check with
    // its pop-up, and the hand-off between instances.
    void Timer3_Timer();
    void connect_lifecycle();
    void show_shutdown_state(bool armed);
    void Timer5_Timer();
    void Timer8_Timer();
    // Asks whether to upgrade to latest; on yes starts the upgrade from the installer
    // below the site and quits. True when it quits.
    bool offer_upgrade(const std::string& latest, const char* installer_path);
    // The latest version the start-up check found on the site, empty until then.
    std::string latest_version;
    // False when this is the only instance, which then listens for later ones; true when
    // the command line went to the running instance and this program has ended.
    bool hand_off();
    void Form_Unload() override;
    VideoBox& app_;

    Platform& platform_;
    TipForm& tip_;
    // The settings dialog, which the main menu opens on a page.
    BA3& settings_;
    std::string command_line_;
    PlayLists lists_;
    TrayIcon tray_;
    SingleInstance instance_;
};

}  // namespace videobox
