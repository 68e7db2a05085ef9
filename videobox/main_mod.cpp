#include "videobox/main_mod.h"

#include "common/config_file.h"
#include "common/machine_identity.h"
#include "platform/files.h"
#include "videobox/constants.h"
#include "videobox/play_lists.h"

namespace videobox::Main_Mod {
namespace {

std::string component_path(const VideoBox& app) {
    return files::join(app.platform.program_dir, player_component_file);
}

// Registers the shipped player control when it is there; false when it is not.
bool register_player(VideoBox& app) {
    const std::string path = component_path(app);
    if (!files::exists(path)) return false;
    app.platform.components.register_server(path);
    return true;
}

// A list's page, rebuilt when it is missing; the main window loads it, which
// creates the window when it does not exist yet.
void render_missing_page(VideoBox& app, ListKind kind) {
    const std::string dir = app.platform.program_dir;
    if (files::exists(files::join(dir, list_page_name(kind)))) return;
    const std::string page = PlayLists(dir).render_list(kind);
    if (BA1* window = app.main_window()) window->load_list_page(kind, page);
}

void offer_download(VideoBox& app) {
    Platform& p = app.platform;
    const Answer answer = p.dialogs.message_box(std::string(player_download_question), Buttons::yes_no, Icon::question,
                                                std::string(player_download_title));
    if (answer == Answer::yes) p.shell.open(std::string(player_download_page));
}

}  // namespace

void Main(VideoBox& app) {
    Platform& p = app.platform;
    if (p.components.try_create(std::string(player_class_id)) == error_cannot_create_object && !register_player(app)) {
        offer_download(app);
        return;
    }

    prepare_config(files::join(p.program_dir, videobox_config.file_name), videobox_config,
                   [&p] { return machine_identity(p.adapters, p.clock, p.random); });

    for (const ListKind kind : {ListKind::network, ListKind::local}) {
        const std::string list = files::join(p.program_dir, list_file_name(kind));
        if (!files::exists(list)) files::write_atomic(list, "\r\n");
    }
    // Loading the main window may end the program: a second instance hands over and ends.
    for (const ListKind kind : {ListKind::network, ListKind::local}) {
        render_missing_page(app, kind);
        if (app.ended()) return;
    }

    if (app.show_main_window() != error_control_not_loaded) return;
    if (register_player(app)) app.show_main_window();
    else offer_download(app);
}

}  // namespace videobox::Main_Mod
