// The eight options of the settings dialog, each a check box for an on/off key of the
// configuration file's section S_q.
#include <string_view>

#include "common/config_file.h"
#include "common/number_text.h"
#include "platform/profile.h"
#include "videobox/ba3.h"
#include "videobox/settings_texts.h"

namespace videobox {
namespace {

struct Option {
    int index;
    const char* key;
    std::string_view caption;
};

// In the order the keys are read and written.
constexpr Option options[] = {
    {5, "quit", settings_texts::option_quit},     {6, "qvodk", settings_texts::option_qvodk},
    {0, "s_size", settings_texts::option_s_size}, {1, "s_h", settings_texts::option_s_h},
    {2, "s_bo", settings_texts::option_s_bo},     {3, "s_jd", settings_texts::option_s_jd},
    {7, "qvodqi", settings_texts::option_qvodqi}, {8, "s_pao", settings_texts::option_s_pao},
};

// Only a stored 1 turns an option off: a key never set, or set to anything else, counts
// as on, which is what start-up repairs such a key to.
int check_value(std::string_view stored) { return text_to_int(stored) == 1 ? 0 : 1; }

const char* stored_value(int check) { return check == 1 ? "2" : "1"; }

}  // namespace

void BA3::create_options() {
    for (const Option& option : options) {
        auto box = std::make_unique<forms::CheckBox>("Check1", option.index);
        box->Caption = std::string(option.caption);
        // The first four sit in the frame, two by two; the rest one below the other under it.
        if (option.index < 4) {
            box->Container = &play_frame;
            box->Left = 20 + 130 * (option.index % 2);
            box->Top = 30 + 28 * (option.index / 2);
            box->Width = 126;
        } else {
            box->Container = p1[1].get();
            box->Left = 20;
            box->Top = 104 + 26 * (option.index - 5);
            box->Width = 262;
        }
        box->Height = 18;
        add(*box);
        Check1[option.index] = std::move(box);
    }
}

void BA3::show_options() {
    for (const Option& option : options)
        Check1[option.index]->Value = check_value(read_ini(config_path_, "S_q", option.key, "0"));
}

void BA3::save_options() {
    for (const Option& option : options)
        profile::write_string("S_q", option.key, stored_value(Check1[option.index]->Value), config_path_);
}

}  // namespace videobox
