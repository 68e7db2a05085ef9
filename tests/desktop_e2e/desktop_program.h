#pragma once
// A program run on the test's display as a person would run it: a window on the desktop,
// clicked with the pointer and looked at through screenshots of the whole screen. The
// program is stopped (SIGTERM, then SIGKILL) when the object goes, also when a test fails.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

class DesktopProgram {
public:
    // runtime_folder and cache_folder become XDG_RUNTIME_DIR and XDG_CACHE_HOME; what the
    // program prints goes to log_file.
    DesktopProgram(const std::string& program, const std::vector<std::string>& arguments,
                   const std::string& runtime_folder, const std::string& cache_folder, const std::string& log_file);
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    bool running() const { return pid_ > 0; }
    void stop();

private:
    pid_t pid_ = -1;
};

// The whole screen, 0xRRGGBB per pixel.
struct Screen {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)]; }
};

// Takes a screenshot, keeps it as png_file and gives its pixels (empty when it failed).
Screen screenshot(const std::string& png_file);
// Moves the pointer to (x, y) and clicks the left button there.
void click_at(int x, int y);
// Whether a visible window with this title is on the display.
bool window_shown(const std::string& title);
// Asks again and again until the answer is yes or the time is up.
bool wait_until(const std::function<bool()>& ready, std::chrono::seconds limit);
// A file's bytes, empty when there is none.
std::string file_text(const std::string& path);
