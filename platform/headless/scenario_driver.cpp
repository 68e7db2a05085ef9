/*
 * Runs a line-based scenario script against a headless program and its simulated world. Each line
 * is a verb with arguments that does one of three things: sets what the world will answer, drives
 * the program's forms and browser panes, or prints state to the output stream. execute handles
 * each line. After every command it pumps the event loop and checks whether all forms have
 * unloaded, which ends the program's run and logs exit. run reports each failed line on the error
 * stream with problem_ as the reason and carries on with the later lines.
 */
#include "platform/headless/scenario_driver.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <set>
#include <filesystem>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/headless/read_script.h"

namespace headless {
namespace {

// What a failed navigation reports: the resource could not be reached.
constexpr int navigation_failed_status = static_cast<int>(0x800C0005u);

// The mouse messages of a click on the tray icon: left and right button released.
constexpr int tray_left_up = 514;
constexpr int tray_right_up = 517;

// The first word of text and the rest after the blanks that follow it.
std::pair<std::string, std::string> split_word(const std::string& text) {
    // Blanks are spaces and tabs only. "  click Form1  x" gives "click" and "Form1  x", keeping
    // the inner blanks, and an all-blank text gives two empty strings.
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    const std::size_t end = text.find_first_of(" \t", start);
    if (end == std::string::npos) return {text.substr(start), {}};
    const std::size_t rest = text.find_first_not_of(" \t", end);
    return {text.substr(start, end - start), rest == std::string::npos ? std::string() : text.substr(rest)};
}

std::optional<int> to_int(const std::string& text) {
    int value = 0;
    // The whole text must be a decimal int: an empty string, a leading '+' or blank, or trailing
    // text fails.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "NAME(I)" as a name and an index, "NAME" with index -1.
std::pair<std::string, int> parse_target(const std::string& target) {
    const std::size_t open = target.find('(');
    // "Label1(3)" gives Label1 and 3. "Label1(x)" gives Label1 and -1, and a name that does not
    // end in ')' is taken whole.
    if (open == std::string::npos || target.back() != ')') return {target, -1};
    const auto index = to_int(target.substr(open + 1, target.size() - open - 2));
    return {target.substr(0, open), index.value_or(-1)};
}

// Control characters inside a line of a file are shown as \xHH.
std::string visible_controls(const std::string& line) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes below 0x20 other than tab become \xHH, so a form feed (0x0C) prints as \x0C; bytes
        // from 0x80 up are left as they are.
        if (byte < 0x20 && c != '\t') out += std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
        else out += c;
    }
    return out;
}

// Commands that reach the program's windows, which only a running program has.
bool acts_on_program(const std::string& verb) {
    // These verbs are checked before any command runs, so they fail with a reason while no program
    // runs. hotkey is left out because it checks this itself, which allows "hotkey taken" before
    // start.
    static const std::set<std::string> verbs = {"click",  "dblclick",  "mouse",  "key",  "menu",   "nav",   "fail",
                                                "frames", "newwindow", "rclick", "tray", "resize", "state"};
    return verbs.count(verb) != 0;
}

std::string quoted(const std::string& text) { return "\"" + visible_breaks(text) + "\""; }

const char* state_name(forms::WindowState state) {
    switch (state) {
        case forms::WindowState::normal: return "normal";
        case forms::WindowState::minimized: return "minimized";
        case forms::WindowState::maximized: return "maximized";
    }
    // Reached only for a value outside the three named states.
    return "normal";
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Text with the escapes \r \n \t \\ and \xHH, in the ANSI code page; \xHH is a raw
// byte. Nothing, with the reason in problem, when an \x is not followed by two hex digits.
std::optional<std::string> unescape_to_ansi(const std::string& text, std::string& problem) {
    // Plain characters gather in run and are converted to the ANSI code page together. A \xHH byte
    // is appended after run is flushed, so it skips the conversion.
    std::string bytes, run;
    auto flush = [&] {
        bytes += codepage::to_ansi(run);
        run.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            run += text[i];
            continue;
        }
        const char c = text[++i];
        if (c == 'r') run += '\r';
        else if (c == 'n') run += '\n';
        else if (c == 't') run += '\t';
        else if (c == 'x') {
            const int high = i + 1 < text.size() ? hex_digit(text[i + 1]) : -1;
            const int low = i + 2 < text.size() ? hex_digit(text[i + 2]) : -1;
            if (high < 0 || low < 0) {
                // text.substr(i, 3) starts at the x, so the reason quotes, for example, \xG1 as it
                // was written.
                problem = "\\" + text.substr(i, 3) + " is not \\x followed by two hex digits";
                return std::nullopt;
            }
            flush();
            // \x4A gives 4 * 16 + 10 = 74.
            bytes += static_cast<char>(high * 16 + low);
            i += 2;
        } else run += c;
    }
    flush();
    return bytes;
}

}  // namespace

// Reads to the end of the stream and keeps going after a failed line, so one run reports every
// failing line; the result is false if any line failed.
bool ScenarioDriver::run(std::istream& script) {
    bool ok = true;
    for (std::string line; std::getline(script, line);) {
        // A trailing carriage return is stripped, so scripts with CRLF endings parse like LF ones.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // problem_ is cleared for each line, so a reason left from an earlier line is never
        // printed.
        problem_.clear();
        if (!execute(line)) {
            err_ << "cannot do: " << line << " (" << (problem_.empty() ? "not a command or wrong arguments" : problem_)
                 << ")\n";
            ok = false;
        }
    }
    return ok;
}

bool ScenarioDriver::execute(const std::string& given) {
    std::string line = given;
    // Each $P, in the verb or in any argument, becomes the program folder before the line is
    // split.
    for (std::size_t at; (at = line.find("$P")) != std::string::npos;) line.replace(at, 2, world_.platform.program_dir);
    const auto [verb, rest] = split_word(line);
    // Blank lines and lines whose first word starts with # are comments, and they succeed.
    if (verb.empty() || verb[0] == '#') return true;
    if (!running_ && acts_on_program(verb)) {
        problem_ = "the program is not running";
        return false;
    }
    // With real services, some setup verbs would script a service that this run does not use, so
    // they are refused with a reason.
    if (problem_ = real_service_problem(verb); !problem_.empty()) return false;
    bool done = true;
    if (verb == "start") done = start_command(rest);
    else if (verb == "second") done = second_command(rest);
    else if (verb == "answer") {
        if (rest == "yes") world_.dialogs.queue(Answer::yes);
        else if (rest == "no") world_.dialogs.queue(Answer::no);
        else if (rest == "ok") world_.dialogs.queue(Answer::ok);
        else if (rest == "cancel") world_.dialogs.queue(Answer::cancel);
        else done = false;
    } else if (verb == "adapter") {
        if (rest == "clear") world_.adapters.macs.clear();
        else world_.adapters.macs.push_back(rest);
    } else if (verb == "player") done = player_command(rest);
    else if (verb == "tick") {
        const auto ms = to_int(rest);
        // A negative or non-numeric amount fails; otherwise the world is advanced by that count.
        if (ms && *ms >= 0) world_.advance(*ms);
        else done = false;
    } else if (verb == "show") show_control(rest);
    else if (verb == "pixel") done = show_pixel(rest);
    else if (verb == "form") show_form(rest);
    else if (verb == "file") print_file(rest);
    else if (verb == "dir") print_folder(rest);
    else if (verb == "log") {
        for (const auto& entry : world_.log.take()) out_ << entry << "\n";
    } else if (verb == "http") done = http_command(rest);
    else if (verb == "read") done = read_command(rest);
    else if (verb == "proc") done = proc_command(rest);
    else if (verb == "tray") done = tray_command(rest);
    else if (verb == "traywindow") done = tray_window_command(rest);
    else if (verb == "hotkey") done = hot_key_command(rest);
    else if (verb == "menu") done = menu_command(rest);
    else if (verb == "put") done = put_file(rest);
    else if (verb == "pick") done = pick_command(rest);
    else if (verb == "key") done = key_command(rest);
    else if (verb == "resize") done = resize_command(rest);
    else if (verb == "state") done = state_command(rest);
    else if (verb == "screen") done = screen_command(rest);
    else if (verb == "readonly") done = make_read_only(rest);
    else if (verb == "nav" || verb == "fail" || verb == "newwindow" || verb == "rclick" || verb == "frames")
        done = pane_command(verb, rest);
    else done = control_command(verb, rest);
    // Pumping after every command lets posted work, such as a browser's download events, run
    // before the next line. note_exit then sees any form the command unloaded.
    world_.event_loop().pump();
    note_exit();
    return done;
}

// Only matters when the world has real services. read is then always refused, because reads of
// whole files always come from the system. second is refused as well. http, proc and adapter are
// refused only when their slot is filled.
std::string ScenarioDriver::real_service_problem(const std::string& verb) const {
    const RealServices* real = world_.real.get();
    if (!real) return {};
    if (verb == "second") return "a second instance is a program of its own in this run: start another play";
    const char* service = verb == "read"                     ? "reads of whole files"
                          : verb == "http" && real->http      ? "site requests"
                          : verb == "proc" && real->processes ? "processes"
                          : verb == "adapter" && real->adapters ? "network adapters"
                                                                : nullptr;
    return service ? std::string(service) + " are real in this run" : std::string();
}

bool ScenarioDriver::start_command(const std::string& rest) {
    if (running_) {
        problem_ = "the program runs already; a second instance starts with second";
        return false;
    }
    running_ = true;
    // If the start-up routine leaves no form loaded, note_exit at the end of execute turns
    // running_ off again and logs exit.
    program_.start(rest);
    return true;
}

bool ScenarioDriver::second_command(const std::string& rest) {
    if (!running_) {
        problem_ = "no instance runs to hand over to; start one first";
        return false;
    }
    // previous_running is true only while the second instance starts up, so that instance sees a
    // previous one, and the running instance never does afterwards.
    world_.instances.previous_running = true;
    const bool ended = program_.second(rest);
    world_.instances.previous_running = false;
    // The second instance counts as ended when none of its forms stayed loaded. Its exit is logged
    // here because note_exit only watches the first instance.
    if (!ended) {
        problem_ = "the second instance did not end";
        return false;
    }
    world_.log.add("exit");
    return true;
}

void ScenarioDriver::note_exit() {
    // Exit is noted once, after the first command that leaves no form of the running program
    // loaded; if the program has no forms at all, that happens right after start.
    if (!running_) return;
    for (const auto* form : program_.forms())
        if (form->loaded()) return;
    running_ = false;
    world_.log.add("exit");
}

// Handles click, dblclick and mouse on a form or a control. Any other verb that reaches here is
// unknown and fails without a reason.
bool ScenarioDriver::control_command(const std::string& verb, const std::string& rest) {
    if (verb != "click" && verb != "dblclick" && verb != "mouse") return false;
    const auto [target, args] = split_word(rest);
    forms::Form* form = find_form(target);
    // A form name wins over a control name when both match.
    forms::Control* control = form ? nullptr : find_control(target);
    if (!form && !control) return false;
    // The five event references bind to either the control's events or the form's, so the rest of
    // the method is the same for both.
    auto& click = control ? control->Click : form->Click;
    auto& dblclick = control ? control->DblClick : form->DblClick;
    auto& down = control ? control->MouseDown : form->MouseDown;
    auto& move = control ? control->MouseMove : form->MouseMove;
    auto& up = control ? control->MouseUp : form->MouseUp;
    // A disabled control does not hear the mouse.
    if (control && !control->Enabled) return true;
    if (verb == "click" || verb == "dblclick") {
        if (auto& handler = verb == "click" ? click : dblclick) handler();
        return true;
    }
    std::istringstream in(args);
    std::string kind, button = "none";
    forms::MouseEvent event;
    // Mouse arguments are KIND X Y [BUTTON [SHIFT]], as in "mouse Form1 move 10 20 left 1". BUTTON
    // defaults to none, an unknown button name also gives none, and an unknown KIND fails.
    if (!(in >> kind >> event.x >> event.y)) return false;
    in >> button;
    if (!in.eof() && !(in >> event.shift)) return false;
    event.button = button == "left"     ? forms::MouseButton::left
                   : button == "right"  ? forms::MouseButton::right
                   : button == "middle" ? forms::MouseButton::middle
                                        : forms::MouseButton::none;
    auto* handler = kind == "down" ? &down : kind == "move" ? &move : kind == "up" ? &up : nullptr;
    if (!handler) return false;
    // The remembered cursor is in form pixels: a control's point is offset by its Left and Top, so
    // x 5 on a control at Left 100 gives 105.
    world_.windows.mouse = control ? std::pair{control->Left + static_cast<int>(event.x), control->Top + static_cast<int>(event.y)}
                                   : std::pair{static_cast<int>(event.x), static_cast<int>(event.y)};
    if (*handler) (*handler)(event);
    return true;
}

bool ScenarioDriver::pane_command(const std::string& verb, const std::string& rest) {
    const auto [target, argument] = split_word(rest);
    // "PANE:I" names frame I of the pane's document, for a right click in it.
    const std::size_t colon = verb == "rclick" ? target.rfind(':') : std::string::npos;
    // With no colon, npos makes substr take the whole target as the pane name.
    const std::string pane = target.substr(0, colon);
    RecordingBrowser* browser = world_.browsers.find(pane);
    if (!browser) return false;
    if (colon != std::string::npos) {
        const auto frame = to_int(target.substr(colon + 1));
        // The index must name one of the names that frames set, so with two frames only 0 and 1
        // are accepted.
        if (!frame || *frame < 0 || static_cast<std::size_t>(*frame) >= browser->frames.size()) {
            problem_ = "the document in " + pane + " has no frame " + target.substr(colon + 1);
            return false;
        }
        // href is set before the event, so the program's handler can read the link under the click
        // through active_href.
        browser->href = argument;
        if (browser->events().frame_context_menu(static_cast<std::size_t>(*frame))) world_.log.add("contextmenu " + target);
        return true;
    }
    if (verb == "frames") {
        std::istringstream names(argument);
        // frames replaces the whole list with the blank-separated names, and no names clears it.
        browser->frames.assign(std::istream_iterator<std::string>(names), std::istream_iterator<std::string>());
    } else if (verb == "nav") {
        if (argument.empty()) return false;
        // The page navigates only if the program's handler allows it. load then posts the download
        // events, which the pump in execute delivers.
        if (browser->events().page_navigates(argument)) browser->load(argument);
    } else if (verb == "fail") {
        if (argument.empty()) return false;
        browser->events().navigate_error(argument, navigation_failed_status);
    } else if (verb == "newwindow") {
        if (browser->events().page_opens_window()) world_.log.add("newwindow " + pane);
    } else {
        browser->href = argument;
        if (browser->events().context_menu()) world_.log.add("contextmenu " + pane);
    }
    return true;
}

bool ScenarioDriver::player_command(const std::string& rest) {
    // missing and broken set the component flags. Otherwise each word is NAME=INT, as in "state=3
    // volume=50", and a line with no words fails.
    if (rest == "missing") {
        world_.components.creatable = false;
        return true;
    }
    if (rest == "broken") {
        world_.components.loadable = false;
        return true;
    }
    std::istringstream in(rest);
    bool any = false;
    // Fields are applied as they are read, so a bad field later in the line fails the command
    // after the earlier fields have already changed.
    for (std::string field; in >> field; any = true) {
        const std::size_t eq = field.find('=');
        if (eq == std::string::npos) return false;
        const auto value = to_int(field.substr(eq + 1));
        if (!value) return false;
        const std::string name = field.substr(0, eq);
        PlayerState& p = world_.player;
        int* target = name == "state"      ? &p.play_state
                      : name == "position" ? &p.position
                      : name == "duration" ? &p.duration
                      : name == "speed"    ? &p.speed
                      : name == "bitrate"  ? &p.bit_rate
                      : name == "progress" ? &p.progress
                      : name == "volume"   ? &p.volume
                                           : nullptr;
        if (!target) return false;
        *target = *value;
    }
    return any;
}

bool ScenarioDriver::http_command(const std::string& rest) {
    const auto [url, body] = split_word(rest);
    if (url.empty() || body.empty()) return false;
    // A body of - stores an empty answer for the URL. Any other body is unescaped to ANSI bytes
    // and then converted back to text, so \xHH is read as a code-page character.
    if (body == "-") {
        world_.http.answers[url] = std::nullopt;
        return true;
    }
    const auto bytes = unescape_to_ansi(body, problem_);
    if (!bytes) return false;
    world_.http.answers[url] = codepage::from_ansi(*bytes);
    return true;
}

bool ScenarioDriver::read_command(const std::string& rest) {
    const auto [url, words] = split_word(rest);
    if (url.empty()) return false;
    // The words after the URL may be empty, which scripts a read with no steps.
    auto steps = read_script(words, problem_);
    if (!steps) return false;
    world_.url_reader.script(url, std::move(*steps));
    return true;
}

bool ScenarioDriver::proc_command(const std::string& rest) {
    // clear empties the simulated process table. Otherwise the first word is the process name and
    // the rest, blanks included, is its path.
    if (rest == "clear") {
        world_.processes.clear();
        return true;
    }
    const auto [name, path] = split_word(rest);
    if (name.empty() || path.empty()) return false;
    world_.processes.add(name, path);
    return true;
}

bool ScenarioDriver::tray_command(const std::string& rest) {
    // Only left and right are accepted; each is passed to the icon's click handler as its
    // button-release message number.
    const int message = rest == "left" ? tray_left_up : rest == "right" ? tray_right_up : 0;
    if (message == 0) return false;
    if (world_.tray.on_click) world_.tray.on_click(message);
    return true;
}

bool ScenarioDriver::hot_key_command(const std::string& rest) {
    // taken can only be set before start. While the program runs, only a bare hotkey is accepted,
    // and it presses the key.
    if (rest == "taken") {
        if (running_) {
            problem_ = "another program takes the key before start, not while the program runs";
            return false;
        }
        world_.hot_key.taken = true;
        return true;
    }
    if (!rest.empty()) return false;
    if (!running_) {
        problem_ = "the program is not running";
        return false;
    }
    world_.hot_key.press();
    return true;
}

bool ScenarioDriver::tray_window_command(const std::string& rest) {
    std::istringstream in(rest);
    int width = 0, height = 0;
    // A zero size is allowed and gives an empty client area; a negative size fails.
    if (!(in >> width >> height) || width < 0 || height < 0) return false;
    world_.window_search.tray_area = Rect{0, 0, width, height};
    return true;
}

bool ScenarioDriver::menu_command(const std::string& item_name) {
    // The first form in forms() order that has an item of that name wins. An item without a click
    // handler still counts as done.
    for (auto* form : program_.forms())
        if (auto* item = form->find_menu_item(item_name)) {
            if (item->Click) item->Click();
            return true;
        }
    return false;
}

bool ScenarioDriver::pick_command(const std::string& rest) {
    if (rest.empty()) return false;
    // cancel queues no selection; any other text is queued as the picked value.
    if (rest == "cancel") world_.dialogs.queue_pick(std::nullopt);
    else world_.dialogs.queue_pick(rest);
    return true;
}

bool ScenarioDriver::key_command(const std::string& rest) {
    std::istringstream in(rest);
    int key = 0, shift = 0;
    if (!(in >> key)) return false;
    // The optional second number is the shift state, and it is 0 when left out.
    if (!in.eof() && !(in >> shift)) return false;
    // Only the first loaded, visible form in forms() order receives the key.
    for (auto* form : program_.forms())
        if (form->loaded() && form->Visible) {
            if (form->KeyDown) form->KeyDown(key, shift);
            return true;
        }
    problem_ = "no window is shown";
    return false;
}

bool ScenarioDriver::resize_command(const std::string& rest) {
    std::istringstream in(rest);
    std::string name;
    int width = 0, height = 0;
    if (!(in >> name >> width >> height)) return false;
    forms::Form* form = find_form(name);
    if (!form) return false;
    form->set_size(width, height);
    return true;
}

bool ScenarioDriver::state_command(const std::string& rest) {
    const auto [name, state] = split_word(rest);
    forms::Form* form = find_form(name);
    if (!form) return false;
    if (state == "normal") form->set_window_state(forms::WindowState::normal);
    else if (state == "minimized") form->set_window_state(forms::WindowState::minimized);
    else if (state == "maximized") form->set_window_state(forms::WindowState::maximized);
    else return false;
    return true;
}

bool ScenarioDriver::screen_command(const std::string& rest) {
    std::istringstream in(rest);
    int width = 0, height = 0;
    Rect work;
    if (!(in >> width >> height >> work.left >> work.top >> work.right >> work.bottom)) return false;
    // The work area is given as left, top, right and bottom edges, and it must have a positive
    // width and height. The screen always starts at 0,0, as in "screen 1024 768 0 0 1024 728".
    if (width <= 0 || height <= 0 || work.width() <= 0 || work.height() <= 0) return false;
    world_.screen.screen_bounds = {0, 0, width, height};
    world_.screen.work = work;
    return true;
}

bool ScenarioDriver::put_file(const std::string& rest) {
    const auto [relative_path, text] = split_word(rest);
    // The first word is the path below the program folder, and the rest, after unescaping, is the
    // file's bytes; an empty rest writes an empty file.
    if (relative_path.empty()) return false;
    const std::string path = files::join(world_.platform.program_dir, relative_path);
    std::error_code ec;
    const auto bytes = unescape_to_ansi(text, problem_);
    if (!bytes) return false;
    // Missing parent folders are made first; if that fails, it shows up as the write failing.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (files::write_atomic(path, *bytes)) return true;
    problem_ = "cannot write " + relative_path;
    return false;
}

bool ScenarioDriver::make_read_only(const std::string& relative_path) {
    // With a path, only that entry is changed. Without one, every file gets 0444, and every
    // folder, the program folder included, gets 0555, keeping the execute bit so folders can still
    // be entered.
    if (!relative_path.empty())
        return ::chmod(files::join(world_.platform.program_dir, relative_path).c_str(), 0444) == 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(world_.platform.program_dir, ec))
        ::chmod(entry.path().c_str(), entry.is_directory() ? 0555 : 0444);
    return !ec && ::chmod(world_.platform.program_dir.c_str(), 0555) == 0;
}

void ScenarioDriver::show_control(const std::string& target) {
    const forms::Control* c = find_control(target);
    if (!c) {
        out_ << "no control " << target << "\n";
        return;
    }
    // Booleans print as 0 or 1, because the stream is not set to boolalpha.
    out_ << c->display_name() << " visible=" << c->Visible << " enabled=" << c->Enabled << " left=" << c->Left
         << " top=" << c->Top << " width=" << c->Width << " height=" << c->Height << " caption=" << quoted(c->shown_text())
         << " tooltip=" << quoted(c->ToolTipText) << "\n";
}

bool ScenarioDriver::show_pixel(const std::string& rest) {
    std::istringstream in(rest);
    std::string target;
    int x = 0, y = 0;
    if (!(in >> target >> x >> y)) return false;
    // Only a Picture control has pixels, so any other target, or none at all, fails the command.
    const auto* picture = dynamic_cast<const forms::Picture*>(find_control(target));
    if (!picture) return false;
    const forms::Image& img = picture->surface;
    // A point outside the image is reported instead of failing, so scripts can test the edges.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) {
        out_ << target << " " << x << " " << y << " outside\n";
        return true;
    }
    char hex[16];
    // Pixels print as eight upper-case hex digits, so 0xFF102030 prints as #FF102030.
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(img.at(x, y)));
    out_ << target << " " << x << " " << y << " #" << hex << "\n";
    return true;
}

void ScenarioDriver::show_form(const std::string& name) {
    const forms::Form* f = find_form(name);
    // A form that exists but is not loaded prints the same as an unknown name.
    if (!f || !f->loaded()) {
        out_ << name << " loaded=0\n";
        return;
    }
    out_ << f->name() << " loaded=1 visible=" << f->Visible << " state=" << state_name(f->window_state())
         << " topmost=" << f->TopMost << " left=" << f->Left << " top=" << f->Top << " width=" << f->Width
         << " height=" << f->Height << " pointer=" << static_cast<int>(f->MousePointer) << "\n";
}

// Each line is printed with its ending spelled out as \n or \r\n, so "a\r\nb" prints a\r\n and
// then b. A last line without an ending shows none, and an empty file prints nothing.
void ScenarioDriver::print_file(const std::string& relative_path) {
    const auto bytes = files::read(files::join(world_.platform.program_dir, relative_path));
    if (!bytes) {
        out_ << "no file\n";
        return;
    }
    const std::string text = codepage::from_ansi(*bytes);
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t nl = text.find('\n', start);
        if (nl == std::string::npos) {
            out_ << visible_controls(text.substr(start)) << "\n";
            break;
        }
        // The nl > start check keeps an empty line from looking back at the byte before it, which
        // for the first line would lie before the text.
        const bool crlf = nl > start && text[nl - 1] == '\r';
        out_ << visible_controls(text.substr(start, nl - start - (crlf ? 1 : 0))) << (crlf ? "\\r\\n" : "\\n") << "\n";
        start = nl + 1;
    }
}

void ScenarioDriver::print_folder(const std::string& relative_path) {
    namespace fs = std::filesystem;
    const fs::path folder = files::join(world_.platform.program_dir, relative_path);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        out_ << "no folder\n";
        return;
    }
    std::vector<std::string> entries;
    // Entries are gathered recursively as paths relative to the folder in / form, with folders
    // marked by a trailing /, then sorted so the output does not depend on directory order.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().lexically_relative(folder).generic_string();
        entries.push_back(it->is_directory(ec) ? name + "/" : name);
    }
    std::sort(entries.begin(), entries.end());
    for (const std::string& entry : entries) out_ << entry << "\n";
}

// The first form in forms() order with that name, or nullptr when none matches.
forms::Form* ScenarioDriver::find_form(const std::string& name) {
    for (auto* form : program_.forms())
        if (form->name() == name) return form;
    return nullptr;
}

forms::Control* ScenarioDriver::find_control(const std::string& target) {
    // "FORM.NAME" tells apart controls of the same name on several forms.
    const std::size_t dot = target.find('.');
    if (dot != std::string::npos) {
        forms::Form* form = find_form(target.substr(0, dot));
        const auto [name, index] = parse_target(target.substr(dot + 1));
        return form ? form->find(name, index) : nullptr;
    }
    // Without a form prefix, the first form in forms() order that has a matching control wins.
    const auto [name, index] = parse_target(target);
    for (auto* form : program_.forms())
        if (auto* control = form->find(name, index)) return control;
    return nullptr;
}

}  // namespace headless
