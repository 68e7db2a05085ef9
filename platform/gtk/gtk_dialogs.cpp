/*
 * Shows the platform's modal dialogs with GTK; each dialog is built, run to completion with
 * gtk_dialog_run and destroyed before the call returns. A message box maps its Icon to a GTK
 * message type and a theme icon name, adds the buttons asked for, and turns GTK's response into an
 * Answer, with a fallback when the box is closed without a button. The open-file and folder
 * dialogs share run_chooser, which returns a path only on accept. The open-file dialog first gets
 * its filters parsed from a pipe-separated filter string.
 */
#include "platform/gtk/gtk_dialogs.h"

#include <gtk/gtk.h>

#include <sstream>
#include <vector>

namespace desktop {

namespace {

// Gives the theme icon name for the image beside the text; Icon::none gives null, and message_box
// then skips the image.
const char* icon_name(Icon icon) {
    switch (icon) {
        case Icon::question: return "dialog-question";
        case Icon::error: return "dialog-error";
        case Icon::info: return "dialog-information";
        case Icon::none: break;
    }
    return nullptr;
}

// Icon::none falls back to GTK_MESSAGE_OTHER.
GtkMessageType type_of(Icon icon) {
    switch (icon) {
        case Icon::question: return GTK_MESSAGE_QUESTION;
        case Icon::error: return GTK_MESSAGE_ERROR;
        case Icon::info: return GTK_MESSAGE_INFO;
        case Icon::none: break;
    }
    return GTK_MESSAGE_OTHER;
}

// "description|patterns|description|patterns...", patterns separated by ";".
void add_filters(GtkFileChooser* chooser, const std::string& filter) {
    // Example: "Text|*.txt;*.log|All|*" splits into four parts and gives two filters, the first
    // with the patterns *.txt and *.log. A trailing description with no patterns after it is
    // dropped because i + 1 must be in range, and an empty filter string adds nothing.
    std::vector<std::string> parts;
    std::stringstream in(filter);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        GtkFileFilter* f = gtk_file_filter_new();
        gtk_file_filter_set_name(f, parts[i].c_str());
        // Empty patterns, from doubled or trailing semicolons, are skipped.
        std::stringstream patterns(parts[i + 1]);
        for (std::string pattern; std::getline(patterns, pattern, ';');)
            if (!pattern.empty()) gtk_file_filter_add_pattern(f, pattern.c_str());
        gtk_file_chooser_add_filter(chooser, f);
    }
}

std::optional<std::string> run_chooser(GtkWidget* dialog) {
    std::optional<std::string> chosen;
    // Only an accept response yields a path; cancel, closing the window or a null filename leave
    // chosen empty. The filename is copied into the string before g_free releases GTK's buffer.
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
        if (char* path = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
            chosen = path;
            g_free(path);
        }
    }
    // The dialog is destroyed on every path, and only after the filename has been read from it.
    gtk_widget_destroy(dialog);
    return chosen;
}

}  // namespace

Answer GtkDialogs::message_box(const std::string& text, Buttons buttons, Icon icon, const std::string& title) {
    // The text goes through "%s", so any percent signs in it are shown as they are and not read as
    // format directives.
    GtkWidget* dialog =
        gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type_of(icon), GTK_BUTTONS_NONE, "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
    gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER);
    if (const char* name = icon_name(icon)) {
        // The box shows the icon it was asked for beside its text, as the programs' boxes do.
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        GtkWidget* image = gtk_image_new_from_icon_name(name, GTK_ICON_SIZE_DIALOG);
        gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(dialog), image);
        gtk_widget_show(image);
        G_GNUC_END_IGNORE_DEPRECATIONS
    }
    gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
    switch (buttons) {
        case Buttons::ok: gtk_dialog_add_button(GTK_DIALOG(dialog), "确定", GTK_RESPONSE_OK); break;
        case Buttons::ok_cancel:
            gtk_dialog_add_buttons(GTK_DIALOG(dialog), "确定", GTK_RESPONSE_OK, "取消", GTK_RESPONSE_CANCEL, nullptr);
            break;
        case Buttons::yes_no:
            gtk_dialog_add_buttons(GTK_DIALOG(dialog), "是", GTK_RESPONSE_YES, "否", GTK_RESPONSE_NO, nullptr);
            break;
    }
    // Pressing Enter picks Yes on a yes/no box and OK on the others, including ok_cancel.
    gtk_dialog_set_default_response(GTK_DIALOG(dialog),
                                    buttons == Buttons::yes_no ? GTK_RESPONSE_YES : GTK_RESPONSE_OK);
    const int response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    // Cancel, the delete event and any other response fall through to the fallback below.
    switch (response) {
        case GTK_RESPONSE_OK: return Answer::ok;
        case GTK_RESPONSE_YES: return Answer::yes;
        case GTK_RESPONSE_NO: return Answer::no;
        default: break;
    }
    // A box closed without a button answers as its way out does.
    if (buttons == Buttons::ok) return Answer::ok;
    // Example: closing a yes_no box from its title bar gives Answer::no, while closing an
    // ok_cancel box gives Answer::cancel.
    return buttons == Buttons::yes_no ? Answer::no : Answer::cancel;
}

std::optional<std::string> GtkDialogs::open_file(const std::string& filter, const std::string& title) {
    GtkWidget* dialog = gtk_file_chooser_dialog_new(title.c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_OPEN, "取消",
                                                    GTK_RESPONSE_CANCEL, "打开", GTK_RESPONSE_ACCEPT, nullptr);
    add_filters(GTK_FILE_CHOOSER(dialog), filter);
    return run_chooser(dialog);
}

std::optional<std::string> GtkDialogs::browse_folder(const std::string& title, const std::string& initial_folder) {
    GtkWidget* dialog = gtk_file_chooser_dialog_new(title.c_str(), nullptr, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER,
                                                    "取消", GTK_RESPONSE_CANCEL, "选择", GTK_RESPONSE_ACCEPT, nullptr);
    // An empty initial_folder leaves GTK to pick the starting folder.
    if (!initial_folder.empty()) gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), initial_folder.c_str());
    return run_chooser(dialog);
}

}  // namespace desktop
