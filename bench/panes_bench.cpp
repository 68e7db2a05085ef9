// The floor of the desktop programs: a bare window of eleven related WebKitGTK panes, each
// showing a small page of a program folder through the loopback server. Prints the time
// to the window's first paint and to every pane loaded, and the proportional set size
// (PSS) of the program and each of its helper processes once every pane has loaded.
// Needs a display:
//
//   scripts/with_display.sh build-rel/bench/panes_bench [--panes N]
#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/gtk/native_view.h"
#include "platform/webkit/nested_wait.h"
#include "platform/webkit/webkit_browsers.h"

namespace {

using Clock = std::chrono::steady_clock;

// The events of one pane. Only download_complete acts: it adds one to a counter that all panes
// share, which main reads as the number of panes loaded. Navigation is allowed, new windows are
// refused, and both menu questions return true.
struct CountedLoads : BrowserEvents {
    int* finished;
    explicit CountedLoads(int* counter) : finished(counter) {}
    bool page_navigates(const std::string&) override { return true; }
    bool page_opens_window() override { return false; }
    void navigate_error(const std::string&, int) override {}
    void download_begin() override {}
    void download_complete() override { ++*finished; }
    bool context_menu() override { return true; }
    bool frame_context_menu(std::size_t) override { return true; }
};

// The PSS of a process in KiB, from its smaps_rollup.
long pss_kib(const std::string& pid) {
    // Reads the file word by word, taking the first word of each line as its key and skipping the
    // rest of any other line (up to 64 KiB). Returns the Pss figure, in KiB, or 0 when the file is
    // missing or has no Pss line.
    std::ifstream in("/proc/" + pid + "/smaps_rollup");
    for (std::string key; in >> key;) {
        if (key == "Pss:") {
            long value = 0;
            in >> value;
            return value;
        }
        in.ignore(1 << 16, '\n');
    }
    return 0;
}

// The program's process and its children, by name.
std::map<std::string, long> pss_by_process() {
    // The program's own PSS is stored under "program". Direct children, whose parent field equals
    // this pid, are keyed by the name field of their stat line. Children with the same name are
    // summed, and grandchildren are not counted.
    std::map<std::string, long> sizes{{"program", pss_kib(std::to_string(getpid()))}};
    const std::string self = std::to_string(getpid());
    DIR* proc = opendir("/proc");
    while (dirent* entry = readdir(proc)) {
        // Entries that are not processes, such as "." and "..", have no stat file, so the read
        // fails and they are skipped.
        std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
        std::string pid, name, state, parent;
        if (stat >> pid >> name >> state >> parent && parent == self) sizes[name] += pss_kib(pid);
    }
    closedir(proc);
    return sizes;
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Reached by the draw handler through a pointer, so it must outlive the window. main destroys the
// window before this goes out of scope.
struct PaintClock {
    double* first_paint;
    Clock::time_point start;
};

// Only the first draw is recorded, because first_paint starts at -1. Returning FALSE lets the
// window's own drawing go on.
gboolean first_draw(GtkWidget*, cairo_t*, gpointer clock) {
    auto& when = *static_cast<PaintClock*>(clock);
    if (*when.first_paint < 0) *when.first_paint = ms_since(when.start);
    return FALSE;
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point start = Clock::now();
    // --panes is clamped to at least 1, so a value of 0 or a non-number (atoi gives 0) means one
    // pane.
    int panes = 11;
    // The arguments are scanned one at a time, so --panes may appear anywhere.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--panes") panes = std::max(1, std::atoi(argv[i + 1]));
    if (!gtk_init_check(&argc, &argv)) {
        std::fprintf(stderr, "no display: run it through scripts/with_display.sh\n");
        return 1;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "panes_bench.XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    // One page, loaded by every pane.
    std::ofstream(folder + "/page.htm") << "<html><body style='background:#f4f0e8'><h3>pane</h3>"
                                           "<p>a small page of the program folder</p></body></html>";

    double first_paint = -1;
    int loaded = 0;
    {
        // Kept inside the block, so that the panes, the window and the browser factory are all
        // gone before the folder is removed.
        desktop::WebKitBrowsers browsers(folder);
        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_default_size(GTK_WINDOW(window), 1000, 700);
        GtkWidget* grid = gtk_grid_new();
        gtk_container_add(GTK_CONTAINER(window), grid);
        PaintClock paint_clock{&first_paint, start};
        g_signal_connect(window, "draw", G_CALLBACK(first_draw), &paint_clock);
        std::vector<std::unique_ptr<CountedLoads>> events;
        std::vector<std::unique_ptr<Browser>> browsers_made;
        for (int i = 0; i < panes; ++i) {
            events.push_back(std::make_unique<CountedLoads>(&loaded));
            // Panes are named Web1, Web2 and so on. Each pane's events object lives in events,
            // which is declared before browsers_made and so outlives the browsers.
            browsers_made.push_back(browsers.create("Web" + std::to_string(i + 1), *events.back()));
            GtkWidget* view = dynamic_cast<desktop::NativeView&>(*browsers_made.back()).widget();
            gtk_widget_set_size_request(view, 240, 220);
            // Four panes per row: i = 4 goes to column 0 of row 1, and eleven panes fill rows 0 to
            // 2, with three in the last.
            gtk_grid_attach(GTK_GRID(grid), view, i % 4, i / 4, 1, 1);
            browsers_made.back()->load(folder + "/page.htm");
        }
        gtk_widget_show_all(window);
        // After 60 s the figures are still printed, but loaded stays below panes and the program
        // exits with 1.
        desktop::wait_until([&] { return loaded >= panes; }, std::chrono::seconds(60));
        const double all_loaded = ms_since(start);
        // Let the panes paint and the helper processes settle before measuring.
        desktop::wait_until([] { return false; }, std::chrono::seconds(2));
        const auto sizes = pss_by_process();
        long total = 0;
        std::printf("panes: %d (loaded: %d)\n", panes, loaded);
        std::printf("first window paint: %.0f ms after start\n", first_paint);
        std::printf("all panes loaded:   %.0f ms after start\n", all_loaded);
        for (const auto& [name, kib] : sizes) {
            std::printf("PSS %-22s %8.1f MiB\n", name.c_str(), kib / 1024.0);
            total += kib;
        }
        std::printf("PSS total                  %8.1f MiB\n", total / 1024.0);
        // The panes are released before the window that holds their widgets is destroyed.
        browsers_made.clear();
        gtk_widget_destroy(window);
    }
    std::filesystem::remove_all(folder);
    return loaded >= panes ? 0 : 1;
}
