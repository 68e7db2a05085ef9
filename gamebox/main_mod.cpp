#include "gamebox/main_mod.h"

#include "common/config_file.h"
#include "common/machine_identity.h"
#include "gamebox/game_lists.h"
#include "gamebox/texts.h"
#include "platform/files.h"

namespace gamebox::Main_Mod {

void Main(GameBox& app) {
    Platform& p = app.platform;
    prepare_config(files::join(p.program_dir, gamebox_config.file_name), gamebox_config,
                   [&p] { return machine_identity(p.adapters, p.clock, p.random); });

    const std::string data = files::join(p.program_dir, texts::data_folder);
    if (!files::folder_exists(data)) files::make_folder(data);
    const GameLists lists(p.program_dir);
    for (const GameList list : all_lists)
        if (!files::exists(lists.file_path(list))) files::write_atomic(lists.file_path(list), "\r\n");
    // A page written here is loaded by the main window, which that creates when it does
    // not exist yet; a second instance hands over and ends there.
    for (const GameList list : all_lists) {
        if (files::exists(lists.page_path(list))) continue;
        if (!lists.render(list)) continue;
        if (BA1* window = app.main_window()) window->reload_list_page();
        if (app.ended()) return;
    }
    app.show_main_window();
}

}  // namespace gamebox::Main_Mod
