#pragma once
// One instance of a program at a time: a second start hands its command line to the
// main window of the running one and ends. The address names the program and its
// main window: the product name and the window's name with a vertical bar between.
#include <functional>
#include <string>

#include "platform/instance_channel.h"

class SingleInstance {
public:
    SingleInstance(InstanceChannel& channel, std::string address)
        : channel_(channel), address_(std::move(address)) {}

    // False when this is the only instance, which from now on hears the command lines
    // of later ones through on_command; true when command_line went to the running
    // instance (heard or not) and this one is to end without a window.
    bool hand_off(const std::string& command_line, std::function<void(const std::string&)> on_command);
    // Stops hearing later instances.
    void stop_listening();

private:
    InstanceChannel& channel_;
    std::string address_;
    bool listening_ = false;
};
