// What one full redraw of each program's main window costs: the window drawn from its
// surfaces and labels, as the desktop does after every event, onto an image of its size.
// No display is needed. Prints milliseconds per redraw.
#include <cairo.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "gamebox/game_box.h"
#include "gamebox/main_mod.h"
#include "platform/forms/units.h"
#include "platform/gtk/form_painter.h"
#include "platform/headless/world.h"
#include "skins/gamebox_resources.h"
#include "skins/videobox_resources.h"
#include "videobox/main_mod.h"
#include "videobox/video_box.h"

namespace {

// Paints the whole form rounds times into one RGB24 image of the window's pixel size. The flush
// sits inside the timed span, so drawing still pending counts too. The result is the mean per
// round, so rounds must be above 0.
double milliseconds_per_paint(const forms::Form& window, int rounds) {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, forms::to_pixels(window.Width),
                                                         forms::to_pixels(window.Height));
    cairo_t* cr = cairo_create(target);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < rounds; ++i) desktop::paint_form(cr, window);
    cairo_surface_flush(target);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    cairo_destroy(cr);
    cairo_surface_destroy(target);
    return spent.count() / rounds;
}

template <class App, class Resources>
void measure(const char* name, void (*main)(App&), int rounds) {
    const auto folder = std::filesystem::temp_directory_path() / ("window_paint_bench_" + std::string(name));
    std::filesystem::create_directories(folder);
    {
        Resources resources;
        headless::World world(folder.string(), "http://site.invalid/", resources);
        App app(world.platform);
        main(app);
        const forms::Form& window = *app.main_window();
        std::printf("%-8s %4d x %3d px  %7.3f ms per full redraw (%d rounds)\n", name, forms::to_pixels(window.Width),
                    forms::to_pixels(window.Height), milliseconds_per_paint(window, rounds), rounds);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

// Both programs get 200 rounds each, one after the other, in the same process.
int main() {
    measure<videobox::VideoBox, skins::VideoboxResources>("videobox", &videobox::Main_Mod::Main, 200);
    measure<gamebox::GameBox, skins::GameboxResources>("gamebox", &gamebox::Main_Mod::Main, 200);
}
