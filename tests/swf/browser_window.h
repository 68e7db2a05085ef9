#pragma once
// A Chromium window filling the virtual display with one page, its top left corner at the
// screen's; the browser and every process it started end with the object. Its profile and
// temporary files go into `profile_folder`, which the caller removes.
#include <string>

#include <sys/types.h>

class BrowserWindow {
public:
    BrowserWindow(const std::string& url, const std::string& profile_folder, const std::string& log_file);
    ~BrowserWindow();
    BrowserWindow(const BrowserWindow&) = delete;
    BrowserWindow& operator=(const BrowserWindow&) = delete;

    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};
