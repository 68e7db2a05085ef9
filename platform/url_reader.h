#pragma once
// Asynchronous reading of a URL into memory, one read per key. Notifications of a
// read arrive on the user-interface thread through the event loop, never from
// inside start() or cancel(); once a read has ended or was cancelled, nothing more
// of it arrives.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The stages a read reports, numbered as the download control knows them.
namespace read_status {
inline constexpr int error = 0;          // value: what went wrong; the read has ended
inline constexpr int connecting = 2;     // text: the address connected to
inline constexpr int redirecting = 3;    // text: the new address; followed unless the read is cancelled meanwhile
inline constexpr int begin_data = 4;     // total: the size the server announced, 0 when it announced none
inline constexpr int data_arriving = 5;  // bytes_read and total
inline constexpr int data_ended = 6;     // bytes_read and total, once, right before completion
inline constexpr int mime_type = 13;     // text: the MIME type
inline constexpr int cache_file = 14;    // text: the name of the cache file holding the data
}  // namespace read_status

struct ReadProgress {
    int status = read_status::error;
    std::string text;
    std::int32_t bytes_read = 0;
    std::int32_t total = 0;
    std::string value;
};

// Everything a read received, kept by the reader's backend in the form it saves best.
class ReceivedBytes {
public:
    virtual ~ReceivedBytes() = default;
    virtual std::int32_t size() const = 0;
    // Writes the bytes to path in one piece, replacing what was there; nobody sees a
    // part of the file, even when writing fails. The bytes are used up doing so.
    // Nothing when the file was written, otherwise what went wrong.
    virtual std::optional<std::string> save(const std::string& path) = 0;
};

class ReadEvents {
public:
    virtual ~ReadEvents() = default;
    virtual void read_progress(const ReadProgress& progress) = 0;
    // The read has ended with everything received; bytes_read equals bytes->size().
    virtual void read_complete(std::int32_t bytes_read, std::unique_ptr<ReceivedBytes> bytes) = 0;
};

struct ReadStartFailure {
    int number = 0;
    std::string description;
};

struct ReadOptions {
    // Fetch from the server even when a cached copy exists.
    bool force_update = false;
    // The path the bytes will most likely be saved to, when known: a backend may gather
    // them in its folder as they arrive, so that saving them there costs little. Saving
    // them under another name or elsewhere still works.
    std::string destination;
};

class UrlReader {
public:
    virtual ~UrlReader() = default;
    // Starts reading url under key, reporting to events until the read ends. Nothing
    // when the read has started, otherwise why it could not.
    virtual std::optional<ReadStartFailure> start(const std::string& key, const std::string& url, ReadOptions options,
                                                  ReadEvents& events) = 0;
    // Stops the read with that key at once. False when no read has that key.
    virtual bool cancel(const std::string& key) = 0;
};
