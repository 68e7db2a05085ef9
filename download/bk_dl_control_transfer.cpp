/*
 * Runs one download. BeginDownload starts a read through the host's UrlReader with this control as
 * its receiver. read_progress turns each stage into field updates and events, and read_complete
 * saves the received bytes to the target. Every failure goes through download_error, which clears
 * the bar, ends the transfer and raises DLError and then DLComplete(0). downloading_ refuses a
 * second start and tells CancelDownload whether there is anything to cancel.
 */
#include "download/bk_dl_control.h"
#include "download/target_path.h"

namespace {

// The E codes DLError reports; 99 is used for an error stage reported by the reader itself.
constexpr std::int32_t error_cannot_start = 1;
constexpr std::int32_t error_redirected = 2;
constexpr std::int32_t error_zero_bytes = 3;
constexpr std::int32_t error_cannot_write = 4;
constexpr std::int32_t error_read_failed = 99;

template <typename Slot, typename... Args>
void raise(const Slot& slot, const Args&... args) {
    // An unset handler is skipped, so the container hooks only the events it wants.
    if (slot) slot(args...);
}

}  // namespace

bool bkDLControl::BeginDownload(bool Wait) {
    if (downloading_) return false;
    if (save_file_path_.empty() || file_url_.empty()) return false;
    const ReadOptions options{.force_update = true, .destination = save_file_name_};
    // A refused start returns a failure, which start_failed reports, and leaves the control idle.
    if (auto failure = host_.reader.start(save_file_name_, file_url_, options, *this)) {
        start_failed(*failure);
        return false;
    }
    read_key_ = save_file_name_;
    downloading_ = true;
    // Per-transfer values are cleared only once the read has started, so a refused start leaves
    // the previous transfer's values readable.
    reset_transfer_information();
    completed_ = false;
    if (!Wait) return true;
    // Each wait runs pending events, and their callbacks clear downloading_; the loop also ends
    // when wait returns false.
    while (downloading_ && host_.loop.wait()) {
    }
    // Only the success path of read_complete sets completed_, so an error or a cancel returns
    // false.
    return completed_;
}

void bkDLControl::CancelDownload() {
    if (!downloading_) return;
    host_.reader.cancel(read_key_);
    // Cancelling clears the bar and raises DLCanceled, but not DLComplete as an error does.
    progress_ = 0;
    Refresh();
    downloading_ = false;
    raise(DLCanceled);
}

void bkDLControl::reset_transfer_information() {
    file_size_ = 0;
    bytes_read_ = 0;
    connection_address_.clear();
    cache_file_.clear();
    redirect_file_.clear();
    mime_type_.clear();
}

void bkDLControl::read_progress(const ReadProgress& progress) {
    handle_stage(progress);
    Refresh();
}

void bkDLControl::handle_stage(const ReadProgress& progress) {
    const std::string& text = progress.text;
    switch (progress.status) {
        case read_status::error:
            download_error(error_read_failed, progress.value);
            break;
        case read_status::connecting:
            connection_address_ = text;
            raise(DLConnected, text);
            break;
        case read_status::redirecting:
            redirect_file_ = text;
            // With FailOnRedirect, the read is cancelled here and reported as error 2. Otherwise
            // the container hears only DLRedirect, and redirect_file_ is kept for renaming at
            // completion.
            if (fail_on_redirect_) {
                host_.reader.cancel(read_key_);
                download_error(error_redirected, "Redirected to " + text);
            } else {
                raise(DLRedirect, text);
            }
            break;
        case read_status::begin_data:
            file_size_ = progress.total;
            raise(DLFileSize, progress.total);
            raise(DLBeginDownload);
            break;
        case read_status::data_arriving:
        case read_status::data_ended:
            // A total below 1 gives 0, which avoids dividing by zero; 512 of 2048 bytes gives
            // 0.25.
            progress_ = progress.total < 1 ? 0.0F
                                           : static_cast<float>(static_cast<double>(progress.bytes_read) / progress.total);
            bytes_read_ = progress.bytes_read;
            raise(DLProgress, progress_, progress.bytes_read, progress.total);
            break;
        case read_status::mime_type:
            mime_type_ = text;
            raise(DLMIMEType, text);
            break;
        case read_status::cache_file:
            cache_file_ = text;
            raise(DLCacheFile, text);
            break;
        default:
            break;
    }
}

void bkDLControl::read_complete(std::int32_t bytes_read, std::unique_ptr<ReceivedBytes> bytes) {
    // A transfer with no bytes is a failure, and nothing is written.
    if (bytes_read == 0) {
        download_error(error_zero_bytes, "Zero bytes retrieved");
        return;
    }
    if (!redirect_file_.empty() && rename_on_redirect_)
        save_file_name_ = target_path::join(save_file_path_, target_path::last_element(redirect_file_));
    // save returns a message on failure and nothing on success.
    const std::optional<std::string> failure = bytes->save(save_file_name_);
    // The received bytes are let go before the container hears of the result.
    bytes.reset();
    if (failure) {
        download_error(error_cannot_write, *failure + " [" + save_file_name_ + "]");
        return;
    }
    completed_ = true;
    raise(DLComplete, bytes_read);
    // downloading_ clears only after DLComplete returns, so a handler cannot start another
    // download from inside it.
    downloading_ = false;
}

void bkDLControl::download_error(std::int32_t code, const std::string& text) {
    progress_ = 0;
    Refresh();
    // Here downloading_ clears before the events are raised, so a DLError or DLComplete handler
    // may start a new download.
    downloading_ = false;
    raise(DLError, code, text);
    raise(DLComplete, std::int32_t{0});
}

void bkDLControl::start_failed(const ReadStartFailure& failure) {
    download_error(error_cannot_start, failure.description);
    const std::string number = std::to_string(failure.number);
    // A refused start also shows an error box, after the events have been raised.
    host_.dialogs.message_box(number + "Error: " + "\n" + failure.description, Buttons::ok, Icon::error,
                              "bkDLControl Internal Error: " + number);
}
