#include "platform/posix/received_buffer.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace posix {
namespace {

constexpr std::size_t first_capacity = 1024 * 1024;
// Small enough that the pages given back after one piece serve the next.
constexpr std::size_t save_piece = 4 * 1024 * 1024;
constexpr std::size_t max_size = std::numeric_limits<std::int32_t>::max();

std::size_t whole_pages(std::size_t bytes) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return (bytes + page - 1) / page * page;
}

// 0 when all was written, otherwise the error number.
int write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return 0;
}

}  // namespace

ReceivedBuffer::~ReceivedBuffer() {
    if (data_ != nullptr) ::munmap(data_, capacity_);
}

bool ReceivedBuffer::reserve(std::size_t capacity) {
    if (capacity <= capacity_) return true;
    if (capacity > max_size) return false;
    const std::size_t mapped = whole_pages(capacity);
    void* grown = data_ == nullptr ? ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                   : ::mremap(data_, capacity_, mapped, MREMAP_MAYMOVE);
    if (grown == MAP_FAILED) return false;
    data_ = static_cast<char*>(grown);
    capacity_ = mapped;
    return true;
}

bool ReceivedBuffer::append(const char* data, std::size_t size) {
    if (size > max_size - size_) return false;
    if (size_ + size > capacity_ && !reserve(std::max({capacity_ * 2, size_ + size, first_capacity})) &&
        !reserve(size_ + size))
        return false;
    std::memcpy(data_ + size_, data, size);
    size_ += size;
    return true;
}

std::optional<std::string> ReceivedBuffer::save(const std::string& path) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return std::strerror(errno);
    int failure = 0;
    for (std::size_t done = 0; failure == 0 && done < size_; done += save_piece) {
        const std::size_t piece = std::min(save_piece, size_ - done);
        failure = write_all(fd, data_ + done, piece);
        // The file's pages hold these bytes now; the next piece's pages can be these.
        if (failure == 0) ::madvise(data_ + done, piece, MADV_DONTNEED);
    }
    size_ = 0;
    if (failure == 0 && ::fchmod(fd, 0644) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temp.c_str(), path.c_str()) != 0) failure = errno;
    if (failure == 0) return std::nullopt;
    ::unlink(temp.c_str());
    return std::strerror(failure);
}

}  // namespace posix
