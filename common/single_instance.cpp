#include "common/single_instance.h"

bool SingleInstance::hand_off(const std::string& command_line, std::function<void(const std::string&)> on_command) {
    if (!channel_.previous_instance()) {
        // The window listens only once it knows it is the first, so an instance never
        // hands over to itself and a second one has nothing to withdraw.
        channel_.listen(address_, std::move(on_command));
        listening_ = true;
        return false;
    }
    channel_.send(address_, command_line);
    return true;
}

void SingleInstance::stop_listening() {
    if (listening_) channel_.stop_listening(address_);
    listening_ = false;
}
