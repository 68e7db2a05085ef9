#pragma once
// The local channel through which a program started a second time hands its command
// line to the instance already running. An address names the program and its main
// window, the product name and the window's name with a vertical bar between them.
#include <functional>
#include <string>

class InstanceChannel {
public:
    using Handler = std::function<void(const std::string& message)>;

    virtual ~InstanceChannel() = default;
    // Whether an instance of this program was already running when this one started.
    virtual bool previous_instance() = 0;
    // Hands message to the instance listening on address and returns once it was handled;
    // false when none listens there.
    virtual bool send(const std::string& address, const std::string& message) = 0;
    // Hands every message sent to address to handler, until stop_listening.
    virtual void listen(const std::string& address, Handler handler) = 0;
    virtual void stop_listening(const std::string& address) = 0;
};
