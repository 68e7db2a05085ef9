#pragma once
// Received bytes in memory mapped for them alone. The mapping grows in place, so
// the bytes are never held twice; saving gives it back piece by piece as the file
// takes the bytes, so the file's pages take the place of the buffer's rather than
// adding to them.
#include <cstddef>

#include "platform/url_reader.h"

namespace posix {

class ReceivedBuffer : public ReceivedBytes {
public:
    ReceivedBuffer() = default;
    ~ReceivedBuffer() override;
    ReceivedBuffer(const ReceivedBuffer&) = delete;
    ReceivedBuffer& operator=(const ReceivedBuffer&) = delete;

    // Room for capacity bytes in all; false when the system has none.
    bool reserve(std::size_t capacity);
    // False when there is no room for more.
    bool append(const char* data, std::size_t size);

    std::int32_t size() const override { return static_cast<std::int32_t>(size_); }
    std::optional<std::string> save(const std::string& path) override;

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace posix
