#include "platform/posix/received_buffer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/unnamed_file.h"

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

// 0 when all was read from the start of the file, otherwise the error number.
int read_all(int fd, char* data, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t read = ::pread(fd, data + done, size - done, static_cast<off_t>(done));
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) return errno;
        if (read == 0) return EIO;
        done += static_cast<std::size_t>(read);
    }
    return 0;
}

}  // namespace

ReceivedBuffer::ReceivedBuffer(std::string destination) : destination_(std::move(destination)) {}

ReceivedBuffer::~ReceivedBuffer() { release(); }

bool ReceivedBuffer::reserve(std::size_t capacity) {
    if (capacity <= capacity_) return true;
    if (capacity > max_size) return false;
    // The file makes room as the bytes come.
    if (to_file()) return true;
    return grow_memory(capacity);
}

bool ReceivedBuffer::append(const char* data, std::size_t size) {
    if (size > max_size - size_) return false;
    if (to_file()) {
        if (write_all(fd_, data, size) == 0) {
            size_ += size;
            return true;
        }
        if (!move_to_memory()) return false;
    }
    if (size_ + size > capacity_ && !grow_memory(std::max({capacity_ * 2, size_ + size, first_capacity})) &&
        !grow_memory(size_ + size))
        return false;
    std::memcpy(data_ + size_, data, size);
    size_ += size;
    return true;
}

// Whether the bytes go to the file, made on the first asking.
bool ReceivedBuffer::to_file() {
    if (!destination_.empty()) {
        const std::string destination = std::exchange(destination_, {});
        // The folder as the system sees it: everything up to the last "/".
        const std::size_t slash = destination.rfind('/');
        const std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
        const std::string folder = name_at == 0 ? "." : destination.substr(0, name_at);
        hidden_ = destination.substr(0, name_at) + "." + destination.substr(name_at) + ".";
        // A file without a name shows in no listing and goes with the process however
        // it ends. Read as well as written, for when the disk fills and the bytes move
        // to memory.
        fd_ = files::open_unnamed(folder, hidden_, O_RDWR | O_CLOEXEC, 0644, file_);
    }
    return fd_ >= 0;
}

bool ReceivedBuffer::move_to_memory() {
    if (size_ > 0 && (!grow_memory(size_) || read_all(fd_, data_, size_) != 0)) return false;
    drop_file();
    return true;
}

bool ReceivedBuffer::grow_memory(std::size_t capacity) {
    const std::size_t mapped = whole_pages(capacity);
    void* grown = data_ == nullptr ? ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)
                                   : ::mremap(data_, capacity_, mapped, MREMAP_MAYMOVE);
    if (grown == MAP_FAILED) return false;
    data_ = static_cast<char*>(grown);
    capacity_ = mapped;
    return true;
}

std::optional<std::string> ReceivedBuffer::save(const std::string& path) {
    const bool in_file = fd_ >= 0;
    int failure = in_file ? name_file(path) : write_copy(path);
    // A file cannot be renamed onto another file system; its bytes are copied there.
    if (in_file && failure == EXDEV) failure = copy_file(path);
    release();
    if (failure == 0) return std::nullopt;
    return std::strerror(failure);
}

// 0 when the file of bytes now has the name path, otherwise the error number.
int ReceivedBuffer::name_file(const std::string& path) {
    if (::fchmod(fd_, 0644) != 0) return errno;
    // A rename replaces an existing file at once, but only a file with a name can be renamed.
    if (file_.empty()) {
        const int failure = name_hidden();
        if (failure != 0) return failure;
    }
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) return errno;
    if (::rename(file_.c_str(), path.c_str()) != 0) return errno;
    file_.clear();
    return 0;
}

// 0 when the file without a name now has a hidden one beside the target, otherwise the
// error number.
int ReceivedBuffer::name_hidden() { return files::name_unnamed(fd_, hidden_, file_); }

// write_copy of the bytes of the hidden file, closed by name_file.
int ReceivedBuffer::copy_file(const std::string& path) {
    fd_ = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return errno;
    if (!move_to_memory()) return ENOMEM;
    return write_copy(path);
}

// 0 when a copy of the bytes in memory now has the name path, otherwise the error number.
int ReceivedBuffer::write_copy(const std::string& path) {
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    int failure = 0;
    for (std::size_t done = 0; failure == 0 && done < size_; done += save_piece) {
        const std::size_t piece = std::min(save_piece, size_ - done);
        failure = write_all(fd, data_ + done, piece);
        // The file's pages hold these bytes now; the next piece's pages can be these.
        if (failure == 0) ::madvise(data_ + done, piece, MADV_DONTNEED);
    }
    if (failure == 0 && ::fchmod(fd, 0644) != 0) failure = errno;
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure == 0 && ::rename(temp.c_str(), path.c_str()) != 0) failure = errno;
    if (failure != 0) ::unlink(temp.c_str());
    return failure;
}

void ReceivedBuffer::drop_file() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!file_.empty()) ::unlink(file_.c_str());
    file_.clear();
}

void ReceivedBuffer::release() {
    if (data_ != nullptr) ::munmap(data_, capacity_);
    data_ = nullptr;
    capacity_ = 0;
    size_ = 0;
    drop_file();
}

}  // namespace posix
