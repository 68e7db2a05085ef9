/*
 * Each listener's thread polls its socket and a wake pipe, serves one connection at a time, posts
 * the message to the event loop and blocks until the handler has run or the listener stops before
 * it acknowledges. The listener, its thread and every posted event share one ListenerState.
 */
#include "platform/posix/socket_listener.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/posix/local_socket.h"

namespace posix {
namespace {

// How long a connected peer may take to send its whole message.
constexpr int read_timeout_ms = 5000;
constexpr int ack_timeout_ms = 1000;
constexpr auto out_of_means_pause = std::chrono::milliseconds(50);

}  // namespace

struct ListenerState {
    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    InstanceChannel::Handler handler;
};

SocketListener::SocketListener(EventLoop& loop, int socket_fd, std::string path, InstanceChannel::Handler handler)
    : loop_(loop), socket_fd_(socket_fd), path_(std::move(path)), state_(std::make_shared<ListenerState>()) {
    state_->handler = std::move(handler);
    // Without the pipe no thread starts, so the destructor neither writes to the pipe nor joins.
    if (::pipe2(wake_, O_CLOEXEC) != 0) wake_[0] = wake_[1] = -1;
    else thread_ = std::thread([this] { accept_loop(); });
}

SocketListener::~SocketListener() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->changed.notify_all();
    if (thread_.joinable()) {
        // Stopping is set and announced before this byte goes out, so a serve blocked waiting for
        // its handler returns first, and the poll in accept_loop then sees the pipe.
        const char stop = 0;
        [[maybe_unused]] const ssize_t written = ::write(wake_[1], &stop, 1);
        thread_.join();
    }
    // These are closed only after the join, so the thread never polls or reads a closed
    // descriptor.
    for (const int fd : {wake_[0], wake_[1], socket_fd_})
        if (fd >= 0) ::close(fd);
    ::unlink(path_.c_str());
}

void SocketListener::accept_loop() {
    pollfd watched[2] = {{socket_fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    for (;;) {
        watched[0].revents = watched[1].revents = 0;
        if (::poll(watched, 2, -1) < 0) continue;
        if (watched[1].revents != 0) return;
        {
            const std::lock_guard lock(state_->mutex);
            if (state_->stopping) return;
        }
        const int connection = ::accept4(socket_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            // Out of descriptors or memory: give the system a moment rather than spin.
            if (errno != EINTR && errno != EAGAIN && errno != ECONNABORTED)
                std::this_thread::sleep_for(out_of_means_pause);
            continue;
        }
        serve(connection);
        ::close(connection);
    }
}

void SocketListener::serve(int connection) {
    if (!peer_is_same_user(connection)) return;
    auto message = read_message(connection, read_timeout_ms, wake_[0]);
    if (!message) return;
    struct Delivery {
        bool started = false;
        bool finished = false;
    };
    auto delivery = std::make_shared<Delivery>();
    // The event may run after this listener is gone, so it holds what it needs itself.
    loop_.post([state = state_, delivery, text = std::move(*message)] {
        // The handler is copied under the lock and called outside it, because it may destroy this
        // listener, whose destructor takes the same mutex.
        InstanceChannel::Handler handler;
        {
            const std::lock_guard lock(state->mutex);
            if (state->stopping) return;
            delivery->started = true;
            handler = state->handler;
        }
        // The handler may stop this very listener, which then acknowledges at once.
        handler(text);
        {
            const std::lock_guard lock(state->mutex);
            delivery->finished = true;
        }
        state->changed.notify_all();
    });
    bool heard = false;
    {
        std::unique_lock lock(state_->mutex);
        // Stopping ends this wait too. A handler that destroys the listener would otherwise
        // deadlock: its join would wait on this thread, and this thread would wait on the handler.
        state_->changed.wait(lock, [&] { return delivery->finished || state_->stopping; });
        // Whether the handler started decides the acknowledgement. One that began before stopping
        // counts as heard, and one that never ran does not.
        heard = delivery->started;
    }
    if (!heard) return;
    const char ack = 1;
    write_all(connection, &ack, 1, ack_timeout_ms);
}

}  // namespace posix
