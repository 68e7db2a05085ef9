// The download folder on the settings dialog's third page. It lives in the QVOD player's
// own settings file, so changing it means ending the player, rewriting its file and
// starting its helper process again.
#include <initializer_list>
#include <string_view>

#include "common/config_file.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "videobox/ba3.h"
#include "videobox/constants.h"
#include "videobox/process_lookup.h"
#include "videobox/qvod_settings.h"
#include "videobox/settings_texts.h"

namespace videobox {
namespace {

constexpr std::string_view qvod_settings_file = "QvodPlayer.xml";

}  // namespace

std::string BA3::settings_path() const { return qvod_dir_ + std::string(qvod_settings_file); }

void BA3::read_cache_folder() {
    qvod_dir_ = read_ini(config_path_, "S_q", "qvodw", "0");
    // A key never written reads "0": no player folder is known then.
    if (qvod_dir_ == "0") qvod_dir_.clear();
    settings_text_.clear();
    cache_folder_.clear();
    if (!qvod_dir_.empty() && files::exists(settings_path())) {
        settings_text_ = settings_lines(files::read(settings_path()).value_or(std::string()));
        cache_folder_ = saved_folder(settings_text_);
    }
    Text1.Text = cache_folder_.empty() ? std::string(settings_texts::default_cache_folder) : codepage::from_ansi(cache_folder_);
}

void BA3::Command1_Click() {
    const auto chosen = platform_.dialogs.browse_folder(std::string(settings_texts::browse_title), Text1.Text);
    // A cancelled browser leaves the folder shown as it was.
    if (!chosen || chosen->empty()) return;
    Text1.Text = with_trailing_separator(*chosen);
}

void BA3::change_cache_folder() {
    if (Text1.Text == codepage::from_ansi(cache_folder_)) return;
    // Where the player's settings hold no download folder, there is nothing the new one
    // could replace: the player is left running and its file as it was.
    if (!holds_folder(settings_text_, cache_folder_)) return;
    end_qvod_processes();
    Text1.Text = folder_to_store(Text1.Text);
    const std::string folder = codepage::to_ansi(Text1.Text);
    const std::string text = replace_folder(settings_text_, cache_folder_, folder);
    const bool written = files::write_atomic(settings_path(), text);
    platform_.loop.pump();
    platform_.processes.start(qvod_dir_ + std::string(qvod_terminal), "", true);
    // A file that could not be written still holds the old folder, which a later Apply replaces.
    if (!written) return;
    settings_text_ = text;
    cache_folder_ = folder;
    platform_.dialogs.message_box(std::string(settings_texts::folder_changed), Buttons::ok, Icon::none,
                                  std::string(product_name));
}

void BA3::end_qvod_processes() {
    for (const std::string_view name : {qvod_player, qvod_terminal})
        for (const ProcessInfo& process : processes_named(platform_.processes.list(), name))
            platform_.processes.end(process.pid);
}

}  // namespace videobox
