/*
 * Picks hide or quit from S_q in the configuration, asking through a yes/no box only when ts is 3.
 */
#include "common/close_action.h"

#include "common/config_file.h"
#include "common/number_text.h"
#include "platform/profile.h"

CloseAction close_action(const std::string& config_path, Dialogs& dialogs, std::string_view question,
                         std::string_view title) {
    // When ts is not 3, quit 1 means quit. Any other value, including a missing key (read as 0),
    // means hide.
    if (text_to_int(read_ini(config_path, "S_q", "ts", "0")) != 3)
        return text_to_int(read_ini(config_path, "S_q", "quit", "0")) != 1 ? CloseAction::hide : CloseAction::quit;
    // ts becomes 1 before the box is shown.
    profile::write_string("S_q", "ts", "1", config_path);
    const Answer answer =
        dialogs.message_box(std::string(question), Buttons::yes_no, Icon::question, std::string(title));
    if (answer == Answer::yes) {
        profile::write_string("S_q", "quit", "2", config_path);
        return CloseAction::hide;
    }
    profile::write_string("S_q", "quit", "1", config_path);
    return CloseAction::quit;
}
