#pragma once
// The main window of the video box: the player control and the browser panes
// around it, its timers and the playback state.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/tray_icon.h"
#include "platform/forms/form.h"
#include "platform/forms/player_host.h"
#include "platform/forms/timer.h"
#include "platform/forms/web_pane.h"
#include "platform/platform.h"
#include "videobox/play_lists.h"
#include "videobox/tip_form.h"

namespace videobox {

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

    BA1(Platform& platform, TipForm& tip, std::string command_line, std::unique_ptr<Player> player);

    // The colour scheme n: 0 green, 1 blue, 2 black.
    void p_p(int scheme);
    void main_tab(int tab);
    void side_tab(int tab, bool force);
    void npc_Click(int index);
    void bo_but_Click(int index);
    void jia_Click();

    // Playback.
    void l_com(const std::string& path);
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

    // Controls, by the names the window gives them.
    std::array<std::unique_ptr<forms::Picture>, 18> npc;
    std::array<std::unique_ptr<forms::Picture>, 19> ppt;
    std::array<std::unique_ptr<forms::Picture>, 9> bo_but;
    forms::Label ni_name{"ni_name"}, ni_bo1{"ni_bo1"}, jbi{"jbi"}, webe{"webe"}, qk{"qk"}, zhun{"zhun"}, times{"times"},
        huan{"huan"}, next_s{"next_s"}, bo_name{"bo_name"}, bo_tip{"bo_tip"}, bo_y{"bo_y"};
    forms::Picture ad_pic{"ad_pic"}, zz{"zz"}, zzp{"zzp"}, Pic1{"Pic1"}, wait{"wait"}, jia{"jia"}, ying{"ying"},
        yingyong{"yingyong"}, zx{"zx"}, L1{"L1"}, Pic2{"Pic2"}, qvod{"qvod"}, l2{"l2"}, Pic3{"Pic3"}, Pic4{"Pic4"},
        Pic5{"Pic5"}, shan{"shan"}, bo_foot{"bo_foot"}, yin{"yin"}, bo_v{"bo_v"}, bo_zt{"bo_zt"}, gunt{"gunt"},
        gunt1{"gunt1"}, bo_ad{"bo_ad"}, adp{"adp"}, ad_huan{"ad_huan"}, qvodx{"qvodx"}, p1{"p1"};
    forms::Line Line1{"Line1"};
    forms::WebPane Web1, Web2, Web3, Web4, Web5, Web6, Web7, Web9, Web10, Web11, adweb;
    forms::PlayerHost QvodC;
    forms::Timer Timer1, Timer2, Timer3, Timer4, Timer5, Timer8;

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

private:
    void Form_Load() override;
    void create_controls();
    void connect_panes();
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

    Platform& platform_;
    TipForm& tip_;
    std::string command_line_;
    PlayLists lists_;
    TrayIcon tray_;
};

}  // namespace videobox
