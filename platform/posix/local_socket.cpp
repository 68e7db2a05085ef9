#include "platform/posix/local_socket.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>

namespace posix {
namespace {

constexpr std::size_t longest_name = 64;

bool wait_for(int fd, short events, int timeout_ms) {
    pollfd one{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&one, 1, timeout_ms);
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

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
        for (std::size_t i = hash.size(); i-- > 0; value >>= 4) hash[i] = digits[value & 15];
        name = name.substr(0, longest_name - hash.size() - 1) + "-" + hash;
    }
    return name;
}

bool fits_socket_address(const std::string& path) {
    return !path.empty() && path.size() < sizeof(sockaddr_un{}.sun_path);
}

bool write_all(int fd, const char* bytes, std::size_t size, int timeout_ms) {
    while (size > 0) {
        if (!wait_for(fd, POLLOUT, timeout_ms)) return false;
        const ssize_t written = ::send(fd, bytes, size, MSG_NOSIGNAL);
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool read_exact(int fd, char* bytes, std::size_t size, int timeout_ms) {
    while (size > 0) {
        if (!wait_for(fd, POLLIN, timeout_ms)) return false;
        const ssize_t got = ::recv(fd, bytes, size, 0);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool write_message(int fd, const std::string& message, int timeout_ms) {
    if (message.size() > largest_instance_message) return false;
    const auto size = static_cast<std::uint32_t>(message.size());
    const char length[4] = {static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                            static_cast<char>(size)};
    return write_all(fd, length, sizeof length, timeout_ms) &&
           write_all(fd, message.data(), message.size(), timeout_ms);
}

std::optional<std::string> read_message(int fd, int timeout_ms) {
    unsigned char length[4] = {};
    if (!read_exact(fd, reinterpret_cast<char*>(length), sizeof length, timeout_ms)) return std::nullopt;
    const std::uint32_t size = std::uint32_t{length[0]} << 24 | std::uint32_t{length[1]} << 16 |
                               std::uint32_t{length[2]} << 8 | std::uint32_t{length[3]};
    if (size > largest_instance_message) return std::nullopt;
    std::string message(size, '\0');
    if (!read_exact(fd, message.data(), message.size(), timeout_ms)) return std::nullopt;
    return message;
}

bool peer_is_same_user(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

}  // namespace posix
