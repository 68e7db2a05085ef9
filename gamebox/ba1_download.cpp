// The game's download: the toolbar's download button starts it, the control `dl` fetches
// the game into the games folder, and the row beside the toolbar shows how it goes.
#include <algorithm>
#include <cmath>

#include "common/text_fields.h"
#include "download/size_text.h"
#include "gamebox/ba1.h"
#include "gamebox/game_files.h"
#include "gamebox/game_link.h"
#include "gamebox/texts.h"
#include "platform/files.h"

namespace gamebox {
namespace {

// The texts of the control's error codes; a code without one shows nothing after the prefix.
std::string_view error_text(std::int32_t code) {
    switch (code) {
        case 1: return texts::download_error_bad_link;
        case 2: return texts::download_error_redirect;
        case 3: return texts::download_error_empty;
        case 4: return texts::download_error_saving;
        case 99: return texts::download_error_unknown;
        default: return {};
    }
}

// The window's font, 9-point SimSun, which the control takes as its own until its
// properties say otherwise.
const Font form_font{"SimSun", 9, false, false, false, false};

// The fraction as a whole percentage; whatever the control reports stays within 0% and 100%.
std::string percent_text(float fraction) {
    if (!std::isfinite(fraction)) fraction = 0;
    const long percent = std::lround(std::clamp(fraction, 0.0f, 1.0f) * 100);
    return std::to_string(percent) + "%";
}

}  // namespace

void BA1::create_download_control() {
    dl = std::make_unique<bkDLControl>(DLControlHost{platform_.loop, platform_.url_reader, platform_.dialogs,
                                                     platform_.property_store, form_font});
    // The download's row stands in the toolbar beside the game's title.
    for (forms::Control* control : std::initializer_list<forms::Control*>{dl.get(), &lbca, &dlting}) {
        control->Container = zz[1].get();
        add(*control);
    }
    for (forms::Label* label : {&lbca, &dlting}) {
        label->metrics = &platform_.text_metrics;
        label->AutoSize = true;
    }
    dlting.Caption = texts::download_stop_caption;
    dlting.ToolTipText = texts::tip_stop_download;
    lbca.fit();
    dlting.fit();
    hide_download_row();

    dlting.Click = [this] { dlting_Click(); };
    dl->DLBeginDownload = [this] { lblCount.Caption = texts::download_preparing; };
    dl->DLProgress = [this](float percent, std::int32_t, std::int32_t total) { show_download_progress(percent, total); };
    dl->DLComplete = [this](std::int32_t bytes) {
        lblCount.Caption = bytes < 1 ? texts::download_failed : texts::download_finished;
        download_running = "0";
        hide_download_row();
    };
    dl->DLCanceled = [this] {
        lblCount.Caption = texts::download_stopped;
        hide_download_row();
    };
    dl->DLError = [this](std::int32_t code, const std::string&) {
        lblCount.Caption = std::string(texts::download_error) + std::string(error_text(code));
        hide_download_row();
    };
}

void BA1::xiazai() {
    if (download_running == "1") {
        tray_.balloon(game_name + std::string(texts::download_still_running));
        return;
    }
    if (downurl.empty() || downurl == "0") {
        platform_.dialogs.message_box(std::string(texts::no_game), Buttons::ok, Icon::none, Caption);
        return;
    }
    if (!downurl.starts_with(texts::game_scheme)) return;
    const auto parts = game_link_parts(downurl, texts::game_scheme);
    const std::string url = field(parts, 1);
    if (parts.size() > 2) game_name = parts[2];
    const auto target = game_file(platform_.program_dir, field(parts, 0));
    // A game whose id is not a number has no file of its own to be saved in.
    if (!url.starts_with(texts::download_address_start) || !url.ends_with(texts::game_extension) || !target) {
        platform_.dialogs.message_box(std::string(texts::download_not_possible), Buttons::ok, Icon::none, Caption);
        return;
    }
    const std::string folder = files::join(platform_.program_dir, texts::games_folder);
    if (!files::folder_exists(folder)) files::make_folder(folder);
    if (files::exists(*target)) {
        lblCount.Caption = texts::download_already_done;
        return;
    }
    download_running = "1";
    dl->set_FileURL(url);
    dl->set_SaveFilePath(*target);
    dl->BeginDownload();
    // The entry is listed from the start; opening it before the file arrived removes it.
    if (const auto id = list_id(field(parts, 0)); id && lists_.add(GameList::downloaded, {game_name, *id, field(parts, 0), 1}))
        render_list(GameList::downloaded);
}

void BA1::dlting_Click() {
    dl->CancelDownload();
    download_running = "0";
}

void BA1::show_download_progress(float percent, std::int32_t total) {
    lblCount.Caption = std::string(texts::download_size) + size_text(total);
    dl->Move(lblCount.Left + lblCount.Width + 10, 18, 70, 7);
    lbca.Move(dl->Left + 75, 15, lbca.Width, lbca.Height);
    dlting.Move(lbca.Left + 25, 15, dlting.Width, dlting.Height);
    lbca.Caption = percent_text(percent);
    dl->Visible = lbca.Visible = dlting.Visible = true;
}

void BA1::hide_download_row() { dl->Visible = lbca.Visible = dlting.Visible = false; }

}  // namespace gamebox
