#pragma once
// One listening socket of the instance channel. The program's behaviour has no threads:
// this backend thread only accepts connections, reads their message and posts it, and
// the handler runs on the event loop's thread, the one user-interface thread. The
// acknowledgement goes back once the handler has run.
#include <memory>
#include <string>
#include <thread>

#include "platform/event_loop.h"
#include "platform/instance_channel.h"

namespace posix {

struct ListenerState;

class SocketListener {
public:
    // Takes a bound, listening socket; without a pipe to wake its thread it accepts nothing.
    SocketListener(EventLoop& loop, int socket_fd, std::string path, InstanceChannel::Handler handler);
    // Stops accepting, closes the socket and removes its file. A message whose handler
    // has not started by then is dropped unacknowledged.
    ~SocketListener();
    SocketListener(const SocketListener&) = delete;
    SocketListener& operator=(const SocketListener&) = delete;

private:
    void accept_loop();
    void serve(int connection);

    EventLoop& loop_;
    int socket_fd_;
    std::string path_;
    int wake_[2] = {-1, -1};
    std::shared_ptr<ListenerState> state_;
    std::thread thread_;
};

}  // namespace posix
