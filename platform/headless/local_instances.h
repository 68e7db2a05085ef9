#pragma once
#include <map>
#include <string>

#include "platform/instance_channel.h"

namespace headless {

// Instances of a program inside one driver: a message goes straight to the handler
// listening on its address. Which instance is a second one the driver knows: it sets
// previous_running while it starts one.
class LocalInstances : public InstanceChannel {
public:
    bool previous_instance() override { return previous_running; }
    bool send(const std::string& address, const std::string& message) override {
        const auto it = listeners_.find(address);
        if (it == listeners_.end()) return false;
        // The handler may stop listening while it runs.
        const Handler handler = it->second;
        handler(message);
        return true;
    }
    void listen(const std::string& address, Handler handler) override { listeners_[address] = std::move(handler); }
    void stop_listening(const std::string& address) override { listeners_.erase(address); }

    bool previous_running = false;

private:
    std::map<std::string, Handler> listeners_;
};

}  // namespace headless
