#pragma once
// Runs a program on the headless backend from a script of commands, one per line;
// "#" starts a comment and "$P" stands for the program folder. Prints only what the
// commands ask for.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "platform/headless/world.h"

namespace headless {

// What the driver needs of a program.
class Program {
public:
    virtual ~Program() = default;
    // Runs the start-up routine with the command line args.
    virtual void start(const std::string& args) = 0;
    // Starts a second instance with the command line args while the program runs: its
    // start-up routine runs, then it hands over to the running one. True when it has
    // ended, as it should, with none of its forms left loaded.
    virtual bool second(const std::string& args) = 0;
    // The program's forms that exist now.
    virtual std::vector<forms::Form*> forms() = 0;
};

class ScenarioDriver {
public:
    ScenarioDriver(World& world, Program& program, std::ostream& out, std::ostream& err)
        : world_(world), program_(program), out_(out), err_(err) {}

    // Runs every command of the script; false when a command could not be carried out.
    bool run(std::istream& script);
    // Runs one command line; false when it could not be carried out.
    bool execute(const std::string& line);

private:
    // Why the verb cannot be carried out when it scripts a service that is real in this
    // run; empty when it can.
    std::string real_service_problem(const std::string& verb) const;
    bool start_command(const std::string& rest);
    bool second_command(const std::string& rest);
    // Records the end of the program once none of its forms is loaded any more.
    void note_exit();
    bool control_command(const std::string& verb, const std::string& rest);
    bool pane_command(const std::string& verb, const std::string& rest);
    bool player_command(const std::string& rest);
    bool http_command(const std::string& rest);
    bool read_command(const std::string& rest);
    bool proc_command(const std::string& rest);
    bool tray_command(const std::string& rest);
    bool tray_window_command(const std::string& rest);
    bool hot_key_command(const std::string& rest);
    bool menu_command(const std::string& item_name);
    bool put_file(const std::string& rest);
    bool pick_command(const std::string& rest);
    bool key_command(const std::string& rest);
    bool resize_command(const std::string& rest);
    bool state_command(const std::string& rest);
    bool screen_command(const std::string& rest);
    bool make_read_only(const std::string& relative_path);
    void show_control(const std::string& target);
    bool show_pixel(const std::string& rest);
    void show_form(const std::string& name);
    void print_file(const std::string& relative_path);
    // Every file and folder below a folder of the program folder, folders ending in "/".
    void print_folder(const std::string& relative_path);
    forms::Form* find_form(const std::string& name);
    forms::Control* find_control(const std::string& target);

    World& world_;
    Program& program_;
    std::ostream& out_;
    std::ostream& err_;
    // Why the command being run could not be carried out, where a command can tell.
    std::string problem_;
    // From a start until the program has ended.
    bool running_ = false;
};

}  // namespace headless
