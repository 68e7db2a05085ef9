// The demo site: serves the site folder on the loopback address and computes the
// answers the programs ask the site for, from the catalogues of the data folder.
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <thread>

#include "platform/codepage.h"
#include "site/server/answers.h"
#include "site/server/server_options.h"
#include "site/server/site_data.h"
#include "site/server/site_path.h"

namespace fs = std::filesystem;

namespace {

// The catalogue's text; a missing one leaves the site without films or games, and says so.
std::string read_catalogue(const fs::path& path) {
    // Opened in binary mode so the text reaches the parser unchanged. If the file is missing, the
    // failed stream yields empty text, and the catalogue has no records.
    std::ifstream in(path, std::ios::binary);
    if (!in) std::cerr << "demo_site: no catalogue at " << path.string() << "\n";
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Built next to the executable: www/, data/ and the log, so that it starts with no flags.
site::ServerOptions defaults() {
    std::error_code error;
    // /proc/self/exe links to the running executable. On error the path is empty, so the defaults
    // become the relative paths "www", "data" and "stats.log" under the current directory.
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    // Fields in declaration order: port, root, data, log, manifest switches.
    return {18960, folder / "www", folder / "data", folder / "stats.log", {}};
}

template <typename T>
std::vector<T> report_skipped(site::Catalogue<T> catalogue, const fs::path& file) {
    for (const std::string& why : catalogue.skipped) std::cerr << file.string() << ": skipped " << why << "\n";
    return std::move(catalogue.items);
}

// The programs read the site's text answers in their code page.
void text_answer(httplib::Response& res, const std::string& utf8) {
    // The body is converted from UTF-8 to the code page, and the header names GB18030 to match.
    res.set_content(codepage::to_ansi(utf8), "text/plain; charset=gb18030");
}

// Requests for these paths skip the pre-routing file checks so that the handlers in serve_answers
// answer them. The list must match those routes.
constexpr const char* computed_paths[] = {"/video/h.asp",         "/video/tj/tj.asp",  "/game/tj/tj.asp",
                                          "/video/lib/wen.txt",   "/game/lib/wen.txt", "/game/app/app.asp",
                                          "/game/app/flash_info.asp", "/video/films.asp", "/game/games.asp"};

void serve_files(httplib::Server& server, const fs::path& root) {
    server.set_mount_point("/", root.string());
    for (const auto& [extension, type] : {std::pair{"htm", "text/html; charset=utf-8"},
                                          {"html", "text/html; charset=utf-8"},
                                          {"js", "text/javascript; charset=utf-8"},
                                          {"css", "text/css; charset=utf-8"},
                                          {"txt", "text/plain; charset=utf-8"},
                                          {"png", "image/png"},
                                          {"gif", "image/gif"},
                                          {"wasm", "application/wasm"},
                                          {"swf", "application/x-shockwave-flash"},
                                          {"webm", "video/webm"},
                                          {"mp4", "video/mp4"}})
        server.set_file_extension_and_mimetype_mapping(extension, type);
    // Runs before routing for every request. Handled ends the request here; Unhandled passes it on
    // to a route or the mount point.
    server.set_pre_routing_handler([root](const httplib::Request& req, httplib::Response& res) {
        for (const char* path : computed_paths)
            if (req.path == path) return httplib::Server::HandlerResponse::Unhandled;
        // When site::path_inside gives no path for the request, the request is refused with 403
        // before the mount point sees it.
        const auto file = site::path_inside(root, req.path);
        if (!file) {
            res.status = 403;
            return httplib::Server::HandlerResponse::Handled;
        }
        std::error_code error;
        // A folder asked for without a trailing "/" is redirected, e.g. "/game" to "/game/", so
        // that relative links in its index resolve inside it.
        if (req.path.back() != '/' && fs::is_directory(*file, error)) {
            res.set_redirect(req.path + "/", 301);
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Bodies that a handler already set are kept; only empty error responses get the page
        // below.
        if (!res.body.empty()) return;
        // 403 and 404 get their own text; every other status gets a general one.
        const std::string text = res.status == 403 ? "不能访问这个地址。" : res.status == 404 ? "没有找到这个页面。" : "请求有误。";
        res.set_content("<!DOCTYPE html><html lang=\"zh-CN\"><head><meta charset=\"utf-8\"><title>" +
                            std::to_string(res.status) + "</title></head><body><p>" + text + "</p></body></html>",
                        "text/html; charset=utf-8");
    });
}

// Handlers share this state by reference and may run on several server threads at once. Only the
// log writes take log_lock, and address is set before the server listens.
struct SiteState {
    std::vector<site::Film> films;
    std::vector<site::Game> games;
    site::ManifestSwitches manifest;
    std::string address;  // "http://127.0.0.1:PORT/"
    fs::path log;
    std::mutex log_lock;
};

void serve_answers(httplib::Server& server, SiteState& state) {
    server.Get("/video/h.asp", [&state](const httplib::Request& req, httplib::Response& res) {
        text_answer(res, site::episode_answer(state.films, req.get_param_value("id"), req.get_param_value("v"),
                                              req.get_param_value("v1"), state.address + "video/"));
    });
    // One handler serves both sections; each route captures its section by value.
    for (const auto& manifest : {std::pair{"/video/lib/wen.txt", site::Section::video},
                                 {"/game/lib/wen.txt", site::Section::game}})
        server.Get(manifest.first, [&state, section = manifest.second](const httplib::Request&, httplib::Response& res) {
            text_answer(res, site::manifest_answer(section, state.manifest));
        });
    for (const auto& statistics :
         {std::pair{"/video/tj/tj.asp", site::Section::video}, {"/game/tj/tj.asp", site::Section::game}})
        server.Get(statistics.first, [&state, section = statistics.second](const httplib::Request& req,
                                                                           httplib::Response& res) {
            const std::string line = site::statistics_line(section, req.get_param_value("id"), std::time(nullptr));
            // The lock keeps appends from concurrent requests from interleaving within a line.
            const std::lock_guard lock(state.log_lock);
            // The log is reopened in append mode on every request. The answer is "ok" whether or
            // not the line was written.
            std::ofstream(state.log, std::ios::app | std::ios::binary) << line;
            text_answer(res, "ok");
        });
    server.Get("/video/films.asp", [&state](const httplib::Request&, httplib::Response& res) {
        res.set_content(site::films_json(state.films), "application/json; charset=utf-8");
    });
    server.Get("/game/games.asp", [&state](const httplib::Request&, httplib::Response& res) {
        res.set_content(site::games_json(state.games, state.address + "game/"), "application/json; charset=utf-8");
    });
    server.Get("/game/app/app.asp", [&state](const httplib::Request& req, httplib::Response& res) {
        // A known key gets a redirect to the game page. An unknown one gets 404, which the error
        // handler fills with its page.
        if (const auto target = site::app_page_target(state.games, req.get_param_value("id"), state.address + "game/"))
            res.set_redirect(*target);
        else
            res.status = 404;
    });
    server.Get("/game/app/flash_info.asp", [&state](const httplib::Request& req, httplib::Response& res) {
        res.set_content(site::game_info_page(state.games, req.get_param_value("id")), "text/html; charset=utf-8");
    });
}

// SIGINT and SIGTERM stop the server from a thread of their own: a signal handler may
// not call into it. A stop asked for before the server listens would be lost, so the
// thread waits for it to listen, or for main to say that it no longer will.
std::thread stop_on_signal(httplib::Server& server, const std::atomic<bool>& listen_over) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // The mask is set before any other thread exists. The stopper and every thread the server
    // starts later inherit it, so only sigwait receives these signals.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return std::thread([&server, &listen_over, signals] {
        int received = 0;
        // Returns on SIGINT or SIGTERM, including the SIGTERM that end_stopper sends.
        sigwait(&signals, &received);
        while (!server.is_running() && !listen_over) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        server.stop();
    });
}

// Wakes the stopping thread when the server ends by itself, and waits for it.
void end_stopper(std::thread& stopper, std::atomic<bool>& listen_over) {
    // listen_over is set before the signal, so the woken thread does not wait for a server that
    // will never listen.
    listen_over = true;
    // SIGTERM is blocked in that thread, so it stays pending until sigwait takes it.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
}

}  // namespace

int main(int argc, char** argv) {
    // Skips argv[0]; the options given on the command line override the ones next to the
    // executable.
    const auto parsed = site::parse_options({argv + 1, argv + argc}, defaults());
    // A string alternative is the reason the command line is wrong: print it with the usage and
    // exit with 2.
    if (const auto* why = std::get_if<std::string>(&parsed)) {
        std::cerr << "demo_site: " << *why
                  << "\nusage: demo_site [--port N] [--root DIR] [--data DIR] [--log FILE] [--ads] [--offer-upgrade]\n";
        return 2;
    }
    const auto& options = std::get<site::ServerOptions>(parsed);
    std::error_code error;
    // canonical fails for a missing path and otherwise gives an absolute root with no symlinks or
    // "..".
    const fs::path root = fs::canonical(options.root, error);
    if (error || !fs::is_directory(root)) {
        std::cerr << "demo_site: no site folder at " << options.root << "\n";
        return 1;
    }
    SiteState state;
    const fs::path films = fs::path(options.data) / "films.txt", games = fs::path(options.data) / "games.txt";
    // Every skipped line is reported on stderr, and the valid records are kept.
    state.films = report_skipped(site::read_films(read_catalogue(films)), films);
    state.games = report_skipped(site::read_games(read_catalogue(games)), games);
    state.manifest = options.manifest;
    state.log = options.log;

    httplib::Server server;
    std::atomic<bool> listen_over = false;
    // Must come before the server starts any thread, so that the signals are already blocked when
    // those threads inherit the mask.
    std::thread stopper = stop_on_signal(server, listen_over);
    serve_files(server, root);
    serve_answers(server, state);
    // Port 0 asks bind_to_any_port for a free port, which returns that port or -1. A given port
    // maps bind_to_port's false to -1. Both bind only the loopback address.
    const int port = options.port == 0 ? server.bind_to_any_port("127.0.0.1")
                                       : (server.bind_to_port("127.0.0.1", options.port) ? options.port : -1);
    if (port <= 0) {
        std::cerr << "demo_site: cannot listen on 127.0.0.1:" << options.port << "\n";
        // The stopper must be joined before returning: destroying a joinable std::thread calls
        // std::terminate.
        end_stopper(stopper, listen_over);
        return 1;
    }
    // Set after binding so that it carries the real port, and before listening so that every
    // handler sees it.
    state.address = "http://127.0.0.1:" + std::to_string(port) + "/";
    std::cout << "demo site on " << state.address << " serving " << root.string() << std::endl;
    // Blocks until server.stop() is called from the stopping thread.
    server.listen_after_bind();
    end_stopper(stopper, listen_over);
    return 0;
}
