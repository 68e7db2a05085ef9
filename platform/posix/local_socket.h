#pragma once
// What the instance channel does on Unix domain sockets: a file name for an address,
// one message framed by its length, and the user at the other end.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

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

// Writes all of bytes, waiting at most timeout_ms for the peer to take each part.
bool write_all(int fd, const char* bytes, std::size_t size, int timeout_ms);
// Reads exactly size bytes, waiting at most timeout_ms for each part.
bool read_exact(int fd, char* bytes, std::size_t size, int timeout_ms);

// One message: its length as four bytes, most significant first, then its bytes.
bool write_message(int fd, const std::string& message, int timeout_ms);
// Nothing when the peer ends early, is too slow, or announces more than
// largest_instance_message bytes.
std::optional<std::string> read_message(int fd, int timeout_ms);

// Whether the process at the other end of a connected socket runs as this user.
bool peer_is_same_user(int fd);

}  // namespace posix
