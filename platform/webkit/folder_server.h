#pragma once
// Serves the program folder to the program's own panes over loopback HTTP, on the GLib
// main loop: pages that play Flash content through Ruffle need http, not file:.
//
// Only the panes may read: the server listens on 127.0.0.1 at a port of its own, and every
// address starts with a random secret that only the panes are given. Other users and
// programs on the machine, and site pages in other panes, cannot guess it; a check of the
// peer's user id would let every program of the same user in. A request whose Host is not
// the server's own is refused too, so that a site's name pointed at 127.0.0.1 gets nothing.
#include <libsoup/soup.h>

#include <string>

namespace desktop {

class FolderServer {
public:
    explicit FolderServer(std::string folder);
    ~FolderServer();
    FolderServer(const FolderServer&) = delete;
    FolderServer& operator=(const FolderServer&) = delete;

    // The address of the folder, ending in "/"; empty when the server could not listen.
    const std::string& base() const { return base_; }

private:
    static void serve(SoupServer* server, SoupServerMessage* message, const char* path, GHashTable* query,
                      gpointer self);
    void answer(SoupServerMessage* message) const;

    std::string folder_;
    std::string secret_;
    std::string host_;
    std::string base_;
    SoupServer* server_ = nullptr;
};

}  // namespace desktop
