#pragma once
// What the instance channel does on Unix domain sockets: a file name for an address,
// one message framed by its length, and the user at the other end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

struct sockaddr_un;

namespace posix {

// The longest message a running instance accepts; a longer length announced by a peer
// is refused unread.
inline constexpr std::uint32_t largest_instance_message = 1u << 20;

// A file name for address: letters, digits, "-", "." and "_" as they are, any other
// byte as "%HH"; a long one is cut and ends in a hash of the whole, so that the socket
// path fits a socket address.
std::string socket_file_name(const std::string& address);

// Whether path fits the path of a Unix domain socket address.
bool fits_socket_address(const std::string& path);

// Each waits at most timeout_ms in all, however slowly the peer takes or sends its
// part; a reader also gives up at once when wake_fd (if not -1) turns readable.

// Writes all of bytes.
bool write_all(int fd, const char* bytes, std::size_t size, int timeout_ms);
// Reads exactly size bytes.
bool read_exact(int fd, char* bytes, std::size_t size, int timeout_ms, int wake_fd = -1);

// One message: its length as four bytes, most significant first, then its bytes.
bool write_message(int fd, const std::string& message, int timeout_ms);
// Nothing when the peer ends early, is too slow, or announces more than
// largest_instance_message bytes.
std::optional<std::string> read_message(int fd, int timeout_ms, int wake_fd = -1);

// Connects the socket fd to address, leaving it non-blocking. False with errno set when
// it fails: EAGAIN when the listener's queue is full, ETIMEDOUT when it took too long.
bool connect_within(int fd, const sockaddr_un& address, int timeout_ms);

// Whether the process at the other end of a connected socket runs as this user.
bool peer_is_same_user(int fd);

}  // namespace posix
