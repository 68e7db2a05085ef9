#pragma once
// The instance channel on Unix domain sockets in the user's runtime folder. The first
// instance of a program holds a lock file for as long as it lives (the kernel lets go of
// it when the process ends, however it ends); each address it listens on is a socket
// beside it, reachable by its own user only. A message is handed to the listener's
// handler on the thread that runs the event loop, and send() returns once it was.
#include <map>
#include <memory>
#include <string>

#include "platform/event_loop.h"
#include "platform/instance_channel.h"
#include "platform/posix/instance_lock.h"

namespace posix {

class SocketListener;

class SocketInstances : public InstanceChannel {
public:
    // folder: the user's runtime folder (see runtime_folder), refused unless private to
    // this user; program: the name of the lock that tells whether the program runs.
    // Handlers run through loop's post, which must be safe from any thread.
    SocketInstances(EventLoop& loop, std::string folder, const std::string& program);
    ~SocketInstances() override;
    SocketInstances(const SocketInstances&) = delete;
    SocketInstances& operator=(const SocketInstances&) = delete;

    // True when another process holds the program's lock; otherwise this one takes it
    // and keeps it.
    bool previous_instance() override;
    // Retries for a few seconds while the address has no socket yet and the lock is still
    // held: an instance started at the same moment may not be listening yet.
    bool send(const std::string& address, const std::string& message) override;
    // Only the lock holder listens; a socket file left behind by an instance that was
    // killed is replaced.
    void listen(const std::string& address, Handler handler) override;
    void stop_listening(const std::string& address) override;

private:
    using LockState = InstanceLock::State;
    LockState take_lock();
    std::string socket_path(const std::string& address) const;

    EventLoop& loop_;
    std::string folder_;
    std::string lock_path_;
    int lock_fd_ = -1;
    std::map<std::string, std::unique_ptr<SocketListener>> listeners_;
};

}  // namespace posix
