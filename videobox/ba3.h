#pragma once
// The settings dialog `BA3`: an about page, the program's options and the folder the
// QVOD player downloads films into. The main menu opens it on a page.
#include <array>
#include <memory>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/platform.h"

namespace videobox {

class BA3 : public forms::Form {
public:
    explicit BA3(Platform& platform);

    // Shows page 0 (about), 1 (options) or 2 (download folder) and names it in the title.
    void d_z_Click(int page);
    // Stores the options, and the download folder when it was changed.
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
    // Lets the user choose the download folder.
    void Command1_Click();

    // Controls, by the names the dialog gives them.
    std::array<std::unique_ptr<forms::Label>, 3> d_z;  // tabs, one per page
    std::array<std::unique_ptr<forms::Picture>, 3> p1;  // pages: about, options, download folder
    forms::Label bb{"bb"};                              // title of the page shown
    std::array<std::unique_ptr<forms::Label>, 7> about;  // lines of the about page
    forms::Frame play_frame{"play_frame"};              // groups the first four options
    std::array<std::unique_ptr<forms::CheckBox>, 9> Check1;  // the options; index 4 does not exist
    forms::Label cache_caption{"cache_caption"};             // heading of the download folder
    forms::TextBox Text1{"Text1"};                           // the download folder
    forms::Command Command1{"Command1"};                     // browse for the download folder
    forms::Command cmdOK{"cmdOK"};                           // stores the options and closes
    forms::Command cmdCancel{"cmdCancel"};                   // closes without storing
    forms::Command cmdApply{"cmdApply"};                     // stores the options

private:
    void Form_Load() override;
    void Form_Resize();
    void create_controls();

    // The eight options, each a key of the configuration file.
    void create_options();
    void show_options();
    void save_options();

    // The download folder, kept in the QVOD player's settings file.
    void read_cache_folder();
    void change_cache_folder();
    void end_qvod_processes();
    std::string settings_path() const;

    Platform& platform_;
    std::string config_path_;
    // The QVOD player's folder; empty when none is known.
    std::string qvod_dir_;
    // The player's settings text as read, and the download folder found in it, both as
    // the file holds them (ANSI code page bytes).
    std::string settings_text_;
    std::string cache_folder_;
};

}  // namespace videobox
