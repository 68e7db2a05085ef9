/*
 * Lets the first instance of a program per user hold a lock file in a private folder and listen on
 * one socket per address. Later instances connect, send one length-framed message and wait for a
 * one-byte acknowledgement. listen works only once take_lock reports the lock held, and send
 * refuses in the holder.
 */
#include "platform/posix/socket_instances.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/posix/instance_lock.h"
#include "platform/posix/local_socket.h"
#include "platform/posix/runtime_folder.h"
#include "platform/posix/socket_listener.h"

namespace posix {
namespace {

using std::chrono::steady_clock;

// How long a sender waits for an instance that holds the lock to start listening.
constexpr auto listener_patience = std::chrono::seconds(3);
constexpr auto retry_pause = std::chrono::milliseconds(20);
constexpr int write_timeout_ms = 5000;
// The running instance handles the message on its user-interface thread, which may be
// busy for a while.
constexpr int handled_timeout_ms = 30000;

sockaddr_un socket_address(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies the terminating zero too; callers check fits_socket_address first, so the path and
    // its zero fit sun_path.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

}  // namespace

SocketInstances::SocketInstances(EventLoop& loop, std::string folder, const std::string& program)
    : loop_(loop), folder_(is_private_folder(folder) ? std::move(folder) : std::string()) {
    if (!folder_.empty()) lock_path_ = folder_ + "/" + socket_file_name(program) + ".lock";
}

SocketInstances::~SocketInstances() {
    // Listeners are destroyed before the lock is released by closing its descriptor.
    listeners_.clear();
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

// Only a lock held by another process counts; failing to take the lock is not read as a previous
// instance.
bool SocketInstances::previous_instance() { return take_lock() == LockState::busy; }

SocketInstances::LockState SocketInstances::take_lock() {
    // Once held, the lock is kept for this object's life, so later calls return held without
    // locking again.
    if (lock_fd_ >= 0) return LockState::held;
    if (lock_path_.empty()) return LockState::failed;
    const InstanceLock lock = take_instance_lock(lock_path_);
    lock_fd_ = lock.fd;
    return lock.state;
}

std::string SocketInstances::socket_path(const std::string& address) const {
    return folder_ + "/" + socket_file_name(address) + ".sock";
}

bool SocketInstances::send(const std::string& address, const std::string& message) {
    // The running instance is this one: it cannot wait for itself.
    if (lock_fd_ >= 0 || folder_.empty() || !is_private_folder(folder_)) return false;
    const std::string path = socket_path(address);
    if (!fits_socket_address(path)) return false;
    const sockaddr_un target = socket_address(path);
    const auto deadline = steady_clock::now() + listener_patience;
    for (;;) {
        struct stat info {};
        // A file at the path that is not a socket, or that belongs to another user, is never
        // connected to.
        if (::lstat(path.c_str(), &info) == 0 && (!S_ISSOCK(info.st_mode) || info.st_uid != ::geteuid())) return false;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return false;
        // Each attempt gets only the time left before the deadline, rounded up and never below 1
        // ms.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
        if (connect_within(fd, target, static_cast<int>(std::max<long long>(left, 1)))) {
            char ack = 0;
            // The acknowledgement byte must be 1; any other byte, or none within the timeout,
            // means the message was not handled.
            const bool handled = peer_is_same_user(fd) && write_message(fd, message, write_timeout_ms) &&
                                 read_exact(fd, &ack, 1, handled_timeout_ms) && ack == 1;
            ::close(fd);
            return handled;
        }
        const int error = errno;
        ::close(fd);
        // A full queue of the listener's counts as not listening yet.
        if (error != ENOENT && error != ECONNREFUSED && error != EAGAIN) return false;
        // Retries stop when the deadline passes or when no instance holds the lock any longer.
        if (steady_clock::now() >= deadline || !instance_lock_held(lock_path_)) return false;
        std::this_thread::sleep_for(retry_pause);
    }
}

void SocketInstances::listen(const std::string& address, Handler handler) {
    // An address already listened on is dropped first, so a failed listen leaves that address
    // without a listener.
    listeners_.erase(address);
    if (take_lock() != LockState::held || !is_private_folder(folder_)) return;
    const std::string path = socket_path(address);
    if (!fits_socket_address(path)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    // Holding the lock, this is the only instance: a socket file there is left over
    // from one that was killed.
    ::unlink(path.c_str());
    const sockaddr_un local = socket_address(path);
    // chmod 0600 limits the socket to this user on top of the private folder; on any failure the
    // bound file is removed.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 || ::chmod(path.c_str(), 0600) != 0 ||
        ::listen(fd, 16) != 0) {
        ::close(fd);
        ::unlink(path.c_str());
        return;
    }
    // Keyed by address, so a later listen or stop_listening for it erases this listener.
    listeners_[address] = std::make_unique<SocketListener>(loop_, fd, path, std::move(handler));
}

void SocketInstances::stop_listening(const std::string& address) { listeners_.erase(address); }

}  // namespace posix
