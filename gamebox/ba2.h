#pragma once
// The settings dialog `BA2`: an about page and the program's four options, one of which
// makes the program start with the session. The main menu opens it on a page.
#include <array>
#include <memory>
#include <string>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/platform.h"

namespace gamebox {

class GameBox;

class BA2 : public forms::Form {
public:
    BA2(GameBox& app, Platform& platform);

    // Page 0 is the about page, any other the settings page; the title names it.
    void lc_Click(int index);
    // Stores the four options and makes or takes away the session's entry.
    void cmdApply_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Controls, by the names the dialog gives them.
    forms::Label ni_name{"ni_name"};                     // title of the page shown
    forms::Picture guan{"guan"};                         // close button
    std::array<std::unique_ptr<forms::Label>, 2> lc;     // tabs: about, settings
    forms::Picture Im1{"Im1"};                           // marker beside the tab shown
    forms::Picture Pic1{"Pic1"};                         // holds the tab column and the pages
    forms::Picture Pic6{"Pic6"};                         // tab column
    forms::Picture Pic3{"Pic3"};                         // inside the tab column, holds the tabs
    forms::Picture Pic2{"Pic2"};                         // about page
    forms::Picture pic4{"pic4"};                         // settings page
    std::array<std::unique_ptr<forms::CheckBox>, 4> Check1;  // the options
    std::array<std::unique_ptr<forms::Label>, 14> L1;        // headings, note and about lines; some indexes unused
    forms::Command cmdOK{"cmdOK"};                           // stores the options and closes
    forms::Command cmdCancel{"cmdCancel"};                   // closes without storing
    forms::Command cmdApply{"cmdApply"};                     // stores the options

private:
    void Form_Load() override;
    void Form_Resize();
    void create_controls();
    void create_options();
    void show_options();
    void save_options();

    // Painted from the main window's skin pictures.
    void paint();
    void paint_close(bool hover);
    void guan_MouseMove(const forms::MouseEvent& e);
    void Form_MouseMove(const forms::MouseEvent& e);

    GameBox& app_;
    Platform& platform_;
    std::string config_path_;
};

}  // namespace gamebox
