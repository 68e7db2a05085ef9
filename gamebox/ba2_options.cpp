// The four options of the settings dialog, each a check box for an on/off key of the
// configuration file's section S_q; one of them also makes the program start with the
// session.
#include <string_view>

#include "common/config_file.h"
#include "common/number_text.h"
#include "gamebox/ba2.h"
#include "gamebox/settings_texts.h"
#include "platform/files.h"
#include "platform/profile.h"

namespace gamebox {
namespace {

struct Option {
    int index;
    const char* key;
    std::string_view caption;
};

// In the order the keys are written.
constexpr Option options[] = {
    {0, "s_size", settings_texts::option_s_size},
    {1, "s_kai", settings_texts::option_s_kai},
    {2, "s_pao", settings_texts::option_s_pao},
    {3, "quit", settings_texts::option_quit},
};
constexpr int start_with_session = 1;

// Only a stored 1 turns an option off: a key never set, or set to anything else, counts
// as on.
int check_value(std::string_view stored) { return text_to_int(stored) == 1 ? 0 : 1; }

const char* stored_value(int check) { return check == 1 ? "2" : "1"; }

}  // namespace

void BA2::create_options() {
    for (const Option& option : options) {
        auto box = std::make_unique<forms::CheckBox>("Check1", option.index);
        box->Caption = std::string(option.caption);
        // Two under each heading of the settings page.
        box->Move(32, option.index < 2 ? 38 + 28 * option.index : 130 + 28 * (option.index - 2), 260, 18);
        Check1[option.index] = std::move(box);
    }
}

void BA2::show_options() {
    for (const Option& option : options)
        Check1[option.index]->Value = check_value(read_ini(config_path_, "S_q", option.key, "0"));
}

void BA2::save_options() {
    for (const Option& option : options) {
        profile::write_string("S_q", option.key, stored_value(Check1[option.index]->Value), config_path_);
        if (option.index != start_with_session) continue;
        // The entry's own failure leaves the option stored and the dialog as it was: the
        // user sees the option ticked and can apply again.
        const std::string name(settings_texts::autostart_name);
        if (Check1[option.index]->Value == 1)
            platform_.autostart.set(name, files::join(platform_.program_dir, "play"));
        else platform_.autostart.remove(name);
    }
}

}  // namespace gamebox
