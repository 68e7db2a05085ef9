/*
 * Builds bkDLControl and keeps its saved properties. Each property has a store key.
 * read_properties loads them all through read_value with their defaults, and write_properties
 * saves them all with those defaults. A setter that accepts its value assigns the field, repaints
 * when Refresh draws that property, and marks the key changed. The file URL, the saved folder and
 * the name part together give SaveFileName through recompute_target.
 */
#include <limits>
#include <type_traits>

#include "download/bk_dl_control.h"
#include "download/ole_color.h"
#include "download/target_path.h"

namespace {

const std::string key_back_color = "BackColor";
const std::string key_fore_color = "ForeColor";
const std::string key_enabled = "Enabled";
const std::string key_font = "Font";
const std::string key_border_style = "BorderStyle";
const std::string key_file_url = "FileURL";
const std::string key_save_file_path = "SaveFilePath";
const std::string key_fail_on_redirect = "FailOnRedirect";
const std::string key_rename_on_redirect = "RenameOnRedirect";
const std::string key_show_progress = "ShowProgress";

// Fixed single border: the member's initial value and the fallback for a stored style that is not
// valid.
constexpr std::int16_t default_border_style = 1;

bool valid_border_style(std::int64_t style) { return style == 0 || style == 1; }

// A stored value of another type than the property's, or out of its range, reads as the default.
template <typename T>
T read_value(PropertyStore& store, const std::string& name, const T& default_value) {
    // Integers other than bool travel as int64. A stored number outside T's range, such as 70000
    // for int16, returns the default instead of wrapping, while the colour 0x8000000F passes as a
    // uint32.
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        const PropertyValue value = store.read(name, static_cast<std::int64_t>(default_value));
        const auto* number = std::get_if<std::int64_t>(&value);
        if (number == nullptr || *number < std::numeric_limits<T>::min() || *number > std::numeric_limits<T>::max())
            return default_value;
        return static_cast<T>(*number);
    } else {
        const PropertyValue value = store.read(name, default_value);
        const auto* typed = std::get_if<T>(&value);
        return typed == nullptr ? default_value : *typed;
    }
}

}  // namespace

bkDLControl::bkDLControl(DLControlHost host, std::string name, int index)
    : forms::Control(std::move(name), index),
      host_(std::move(host)),
      back_color_(color_button_face),
      fore_color_(color_button_text),
      font_(host_.ambient_font) {}

bkDLControl::~bkDLControl() {
    // The running read is cancelled under read_key_, the key it started with, not under the
    // current SaveFileName.
    if (downloading_) host_.reader.cancel(read_key_);
}

void bkDLControl::read_properties() {
    PropertyStore& store = host_.store;
    back_color_ = read_value<std::uint32_t>(store, key_back_color, color_button_face);
    fore_color_ = read_value<std::uint32_t>(store, key_fore_color, color_button_text);
    // The base control's field is set directly, so loading does not mark Enabled changed the way
    // set_Enabled would.
    Enabled = read_value(store, key_enabled, true);
    font_ = read_value(store, key_font, host_.ambient_font);
    border_style_ = read_value(store, key_border_style, default_border_style);
    // An in-range int16 such as 2 passes read_value, so the style is checked again here.
    if (!valid_border_style(border_style_)) border_style_ = default_border_style;
    // As saved, without splitting: the target stays unknown until one of them is assigned.
    file_url_ = read_value(store, key_file_url, std::string());
    // The saved value is only the folder, because set_SaveFilePath keeps no more than that;
    // name_part_ is never stored.
    save_file_path_ = read_value(store, key_save_file_path, std::string());
    fail_on_redirect_ = read_value(store, key_fail_on_redirect, true);
    rename_on_redirect_ = read_value(store, key_rename_on_redirect, true);
    show_progress_ = read_value(store, key_show_progress, true);
    // Repaints so the surface shows the loaded colours, border and progress setting.
    Refresh();
}

void bkDLControl::write_properties() {
    PropertyStore& store = host_.store;
    store.write(key_back_color, std::int64_t{back_color_}, std::int64_t{color_button_face});
    store.write(key_fore_color, std::int64_t{fore_color_}, std::int64_t{color_button_text});
    store.write(key_enabled, Enabled, true);
    store.write(key_font, font_, host_.ambient_font);
    store.write(key_border_style, std::int64_t{border_style_}, std::int64_t{default_border_style});
    store.write(key_file_url, file_url_, std::string());
    store.write(key_save_file_path, save_file_path_, std::string());
    store.write(key_fail_on_redirect, fail_on_redirect_, true);
    store.write(key_rename_on_redirect, rename_on_redirect_, true);
    store.write(key_show_progress, show_progress_, true);
}

void bkDLControl::set_BackColor(std::uint32_t color) {
    back_color_ = color;
    Refresh();
    host_.store.mark_changed(key_back_color);
}

void bkDLControl::set_ForeColor(std::uint32_t color) {
    fore_color_ = color;
    Refresh();
    host_.store.mark_changed(key_fore_color);
}

void bkDLControl::set_Enabled(bool enabled) {
    Enabled = enabled;
    host_.store.mark_changed(key_enabled);
}

void bkDLControl::set_Font(const ::Font& font) {
    font_ = font;
    host_.store.mark_changed(key_font);
}

void bkDLControl::set_BorderStyle(std::int16_t style) {
    // A style that is not valid is ignored: nothing repaints and the key is not marked changed.
    if (!valid_border_style(style)) return;
    border_style_ = style;
    Refresh();
    host_.store.mark_changed(key_border_style);
}

void bkDLControl::set_FileURL(const std::string& url) {
    file_url_ = url;
    // The URL does not change name_part_; the file name comes only from the last SaveFilePath
    // assignment.
    recompute_target();
    host_.store.mark_changed(key_file_url);
}

void bkDLControl::set_SaveFilePath(const std::string& path) {
    // The path is split in two: "C:/games/a.zip" gives the name "a.zip" and the folder
    // "C:/games/".
    name_part_ = target_path::last_element(path);
    save_file_path_ = target_path::folder_of(path);
    recompute_target();
    host_.store.mark_changed(key_save_file_path);
}

void bkDLControl::set_FailOnRedirect(bool fail) {
    fail_on_redirect_ = fail;
    host_.store.mark_changed(key_fail_on_redirect);
}

void bkDLControl::set_RenameOnRedirect(bool rename) {
    rename_on_redirect_ = rename;
    host_.store.mark_changed(key_rename_on_redirect);
}

void bkDLControl::set_ShowProgress(bool show) {
    show_progress_ = show;
    Refresh();
    host_.store.mark_changed(key_show_progress);
}

void bkDLControl::recompute_target() {
    // The URL and the folder must both be set, or the target is empty. name_part_ may still be
    // empty, leaving the bare folder, so join("C:/games/", "") gives "C:/games/".
    save_file_name_ =
        file_url_.empty() || save_file_path_.empty() ? std::string() : target_path::join(save_file_path_, name_part_);
}
