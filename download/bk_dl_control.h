#pragma once
// bkDLControl: the game box's download control. It fetches one URL at a time through
// the platform's URL reader, reports every stage to its container as an event,
// draws a progress bar on its surface, and writes everything received to the target
// file in one piece when the transfer completes. A constructed control is a new
// instance; read_properties() turns it into one loaded with its form.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/dialogs.h"
#include "platform/event_loop.h"
#include "platform/forms/control.h"
#include "platform/property_store.h"
#include "platform/url_reader.h"

// What the control needs from the form that holds it.
struct DLControlHost {
    EventLoop& loop;
    UrlReader& reader;
    Dialogs& dialogs;
    PropertyStore& store;
    Font ambient_font;
};

class bkDLControl : public forms::Control, private ReadEvents {
public:
    explicit bkDLControl(DLControlHost host, std::string name = "dl", int index = -1);
    ~bkDLControl() override;

    // The properties the form designer saved for this instance, read back / written.
    void read_properties();
    void write_properties();

    std::uint32_t BackColor() const { return back_color_; }
    void set_BackColor(std::uint32_t color);
    std::uint32_t ForeColor() const { return fore_color_; }
    void set_ForeColor(std::uint32_t color);
    // Enabled is the surface's own property; this also marks it changed.
    void set_Enabled(bool enabled);
    const ::Font& Font() const { return font_; }
    void set_Font(const ::Font& font);
    std::int16_t BorderStyle() const { return border_style_; }
    // 0 no border, 1 fixed single; other values are refused.
    void set_BorderStyle(std::int16_t style);
    const std::string& FileURL() const { return file_url_; }
    void set_FileURL(const std::string& url);
    // Assigned the full path of the target file; reads back its folder.
    const std::string& SaveFilePath() const { return save_file_path_; }
    void set_SaveFilePath(const std::string& path);
    const std::string& SaveFileName() const { return save_file_name_; }
    bool FailOnRedirect() const { return fail_on_redirect_; }
    void set_FailOnRedirect(bool fail);
    // A redirect can only rename the file when it does not fail the transfer.
    bool RenameOnRedirect() const { return rename_on_redirect_ && !fail_on_redirect_; }
    void set_RenameOnRedirect(bool rename);
    bool ShowProgress() const { return show_progress_; }
    void set_ShowProgress(bool show);
    std::int32_t BytesRead() const { return bytes_read_; }
    std::int32_t FileSize() const { return file_size_; }
    const std::string& ConnectionAddress() const { return connection_address_; }
    const std::string& RedirectFile() const { return redirect_file_; }
    const std::string& MIMEType() const { return mime_type_; }
    const std::string& CacheFile() const { return cache_file_; }

    // Starts fetching FileURL into SaveFileName. With Wait, returns once the transfer
    // has ended, whether it wrote the file; pending events of the whole program run
    // meanwhile.
    bool BeginDownload(bool Wait = false);
    void CancelDownload();
    void Refresh();

    // The surface as last painted: Width x Height pixels.
    forms::Image surface;
    const forms::Image* painted() const override { return &surface; }

    // Events, after Click, DblClick, MouseDown, MouseMove and MouseUp of the surface.
    // Percent is a fraction from 0 to 1.
    std::function<void(float Percent, std::int32_t BytesRead, std::int32_t TotalBytes)> DLProgress;
    std::function<void()> DLCanceled;
    std::function<void(std::int32_t E, const std::string& Error)> DLError;
    std::function<void(std::int32_t Bytes)> DLComplete;
    std::function<void(const std::string& ConnAddr)> DLConnected;
    std::function<void(const std::string& ConnAddr)> DLRedirect;
    std::function<void(const std::string& FileName)> DLCacheFile;
    std::function<void(const std::string& MIMEType)> DLMIMEType;
    std::function<void(std::int32_t Bytes)> DLFileSize;
    std::function<void()> DLBeginDownload;

private:
    void read_progress(const ReadProgress& progress) override;
    void read_complete(std::int32_t bytes_read, std::unique_ptr<ReceivedBytes> bytes) override;
    void handle_stage(const ReadProgress& progress);
    void download_error(std::int32_t code, const std::string& text);
    void start_failed(const ReadStartFailure& failure);
    void recompute_target();
    void reset_transfer_information();

    DLControlHost host_;

    std::uint32_t back_color_;
    std::uint32_t fore_color_;
    ::Font font_;
    std::int16_t border_style_ = 1;
    std::string file_url_;
    std::string save_file_path_;
    std::string save_file_name_;
    bool fail_on_redirect_ = true;
    bool rename_on_redirect_ = true;
    bool show_progress_ = true;

    std::int32_t bytes_read_ = 0;
    std::int32_t file_size_ = 0;
    std::string connection_address_;
    std::string redirect_file_;
    std::string mime_type_;
    std::string cache_file_;

    bool downloading_ = false;
    bool completed_ = false;
    float progress_ = 0;
    std::string name_part_;
    // The key the running read was started under: cancelling names the read that
    // runs, even when the target was assigned anew meanwhile.
    std::string read_key_;
};
