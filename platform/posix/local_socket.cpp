/*
 * Helpers for a local stream socket: a file name for an address, bounded reads and writes,
 * length-prefixed messages, a connect with a timeout, and a check of the peer's user. Every
 * transfer loops over nonblocking send or recv behind poll. All parts of one message share a
 * single deadline, so a stalled peer costs at most timeout_ms in all.
 */
#include "platform/posix/local_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

namespace posix {
namespace {

constexpr std::size_t longest_name = 64;

using Clock = std::chrono::steady_clock;

// Waits until fd is ready for events, at most until deadline; false when it is not by
// then or when wake_fd (if any) turns readable first.
bool wait_for(int fd, short events, Clock::time_point deadline, int wake_fd) {
    // When wake_fd is negative, only the first entry is polled.
    pollfd watched[2] = {{fd, events, 0}, {wake_fd, POLLIN, 0}};
    for (;;) {
        // Rounded up, so 0.4 ms left waits 1 ms instead of spinning at zero. Each poll waits at
        // most a minute, and the loop works out again what is left.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        const int ready = ::poll(watched, wake_fd >= 0 ? 2 : 1, static_cast<int>(std::min<long long>(left, 60000)));
        // Any event on wake_fd wins, even when fd is ready too. An error or hang-up on fd counts
        // as ready, and the send or recv that follows reports it.
        if (ready > 0) return watched[1].revents == 0;
        if (ready < 0 && errno != EINTR) return false;
    }
}

Clock::time_point deadline_in(int timeout_ms) { return Clock::now() + std::chrono::milliseconds(timeout_ms); }

bool write_until(int fd, const char* bytes, std::size_t size, Clock::time_point deadline) {
    while (size > 0) {
        if (!wait_for(fd, POLLOUT, deadline, -1)) return false;
        // Never blocks: a peer that takes part of it must not hold this past the deadline.
        const ssize_t written = ::send(fd, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0) {
            // Readiness can still give EAGAIN; the loop polls again under the same deadline.
            if (errno == EINTR || errno == EAGAIN) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool read_until(int fd, char* bytes, std::size_t size, Clock::time_point deadline, int wake_fd) {
    while (size > 0) {
        if (!wait_for(fd, POLLIN, deadline, wake_fd)) return false;
        const ssize_t got = ::recv(fd, bytes, size, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        // 0 means the peer closed before size bytes came.
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// 64-bit hash that folds in each byte by xor and then multiply; used only to shorten long names.
std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace

std::string socket_file_name(const std::string& address) {
    static const char digits[] = "0123456789ABCDEF";
    std::string name;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_';
        // A leading "." would hide the file and "." or ".." alone would name a folder.
        if (plain && !(c == '.' && name.empty())) name += c;
        else name += std::string("%") + digits[byte >> 4] + digits[byte & 15];
    }
    if (name.size() > longest_name) {
        std::string hash(16, '0');
        std::uint64_t value = fnv1a(address);
        // Fills from the right, four bits per digit, so the 16 digits read as the hash in
        // hexadecimal.
        for (std::size_t i = hash.size(); i-- > 0; value >>= 4) hash[i] = digits[value & 15];
        // 64 - 16 - 1 = 47 escaped characters are kept, so two long addresses that share their
        // start still differ by their hash.
        name = name.substr(0, longest_name - hash.size() - 1) + "-" + hash;
    }
    return name;
}

bool fits_socket_address(const std::string& path) {
    // sun_path must also hold the terminating zero, hence strictly less than its size.
    return !path.empty() && path.size() < sizeof(sockaddr_un{}.sun_path);
}

bool write_all(int fd, const char* bytes, std::size_t size, int timeout_ms) {
    return write_until(fd, bytes, size, deadline_in(timeout_ms));
}

bool read_exact(int fd, char* bytes, std::size_t size, int timeout_ms, int wake_fd) {
    return read_until(fd, bytes, size, deadline_in(timeout_ms), wake_fd);
}

bool write_message(int fd, const std::string& message, int timeout_ms) {
    // The reader rejects larger sizes, so such a message is refused here instead of being sent.
    if (message.size() > largest_instance_message) return false;
    const auto size = static_cast<std::uint32_t>(message.size());
    // Four bytes, most significant first: 300 is sent as 00 00 01 2C.
    const char length[4] = {static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                            static_cast<char>(size)};
    const auto deadline = deadline_in(timeout_ms);
    return write_until(fd, length, sizeof length, deadline) &&
           write_until(fd, message.data(), message.size(), deadline);
}

std::optional<std::string> read_message(int fd, int timeout_ms, int wake_fd) {
    const auto deadline = deadline_in(timeout_ms);
    unsigned char length[4] = {};
    if (!read_until(fd, reinterpret_cast<char*>(length), sizeof length, deadline, wake_fd)) return std::nullopt;
    const std::uint32_t size = std::uint32_t{length[0]} << 24 | std::uint32_t{length[1]} << 16 |
                               std::uint32_t{length[2]} << 8 | std::uint32_t{length[3]};
    // Checked before allocating, so a bad length cannot make a huge string.
    if (size > largest_instance_message) return std::nullopt;
    std::string message(size, '\0');
    if (!read_until(fd, message.data(), message.size(), deadline, wake_fd)) return std::nullopt;
    return message;
}

bool connect_within(int fd, const sockaddr_un& address, int timeout_ms) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    if (errno != EINPROGRESS) return false;
    // Writable means the connect finished, with or without success. SO_ERROR tells which, and it
    // is put in errno for the caller; the socket stays nonblocking.
    if (!wait_for(fd, POLLOUT, deadline_in(timeout_ms), -1)) {
        errno = ETIMEDOUT;
        return false;
    }
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return false;
    errno = error;
    return error == 0;
}

// Compares the uid the peer had when it connected with this process's effective uid.
bool peer_is_same_user(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

}  // namespace posix
