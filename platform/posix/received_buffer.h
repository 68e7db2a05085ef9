#pragma once
// Received bytes, held once. Told where they will probably be saved, the buffer
// writes them as they arrive into a file without a name in that folder: the system
// puts them on disk while more arrive, nobody sees them half-received, and they go
// with the process if it dies. Saving gives the file a hidden name and renames it onto
// the target. On a file system that makes no files without a name, the bytes gather in
// a hidden file there instead. Where no file can be made there, or the file takes no
// more (a full disk), the bytes are held in memory mapped for them alone and written
// out when saved, so that saving fails as it would have.
#include <cstddef>
#include <string>

#include "platform/url_reader.h"

namespace posix {

class ReceivedBuffer : public ReceivedBytes {
public:
    // Holds the bytes in memory.
    ReceivedBuffer() = default;
    // Gathers the bytes in the folder of destination, in a file made when the first
    // room is taken; in memory when destination is empty.
    explicit ReceivedBuffer(std::string destination);
    // Lets go of the file of bytes that were not saved.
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
    bool to_file();
    bool move_to_memory();
    bool grow_memory(std::size_t capacity);
    int name_file(const std::string& path);
    int name_hidden();
    int copy_file(const std::string& path);
    int write_copy(const std::string& path);
    void drop_file();
    void release();

    std::string destination_;  // until the file is made
    std::size_t size_ = 0;
    // The file while the bytes are in it; its path is empty while it has no name.
    int fd_ = -1;
    std::string file_;
    // The file's hidden name in the folder but for its last six characters.
    std::string hidden_;
    // The bytes while they are in memory.
    char* data_ = nullptr;
    std::size_t capacity_ = 0;
};

}  // namespace posix
