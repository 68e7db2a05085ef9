#include "platform/webkit/folder_server.h"

#include <random>

#include "platform/webkit/served_file.h"

namespace desktop {
namespace {

// Eight 32-bit words from std::random_device, with each byte written as two hex digits (low nibble
// first), give a 64-character secret.
std::string random_secret() {
    std::random_device device;
    static constexpr char digits[] = "0123456789abcdef";
    std::string secret;
    for (int i = 0; i < 8; ++i) {
        const unsigned word = device();
        for (int shift = 0; shift < 32; shift += 8) {
            secret += digits[(word >> shift) & 0xF];
            secret += digits[(word >> (shift + 4)) & 0xF];
        }
    }
    return secret;
}

// Every refusal carries an empty static body, so the client learns nothing beyond the status.
void refuse(SoupServerMessage* message, guint status) {
    soup_server_message_set_status(message, status, nullptr);
    soup_server_message_set_response(message, "text/plain", SOUP_MEMORY_STATIC, "", 0);
}

}  // namespace

FolderServer::FolderServer(std::string folder) : folder_(std::move(folder)), secret_(random_secret()) {
    server_ = soup_server_new("server-header", nullptr, nullptr);
    soup_server_add_handler(server_, nullptr, &FolderServer::serve, this, nullptr);
    GError* error = nullptr;
    // Port 0 lets the system choose a free port. On failure host_ and base_ stay empty, which
    // base() reports as no server.
    if (!soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) {
        g_clear_error(&error);
        return;
    }
    GSList* uris = soup_server_get_uris(server_);
    if (uris) {
        // host_ is the exact Host value that answer accepts later, so a request sent to localhost
        // with the same port is refused even though it reaches the same socket.
        host_ = "127.0.0.1:" + std::to_string(g_uri_get_port(static_cast<GUri*>(uris->data)));
        base_ = "http://" + host_ + "/" + secret_ + "/";
    }
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
}

FolderServer::~FolderServer() {
    soup_server_disconnect(server_);
    g_object_unref(server_);
}

// The handler is registered with a null path, so every request lands here. self is the this given
// to soup_server_add_handler.
void FolderServer::serve(SoupServer*, SoupServerMessage* message, const char*, GHashTable*, gpointer self) {
    static_cast<const FolderServer*>(self)->answer(message);
}

void FolderServer::answer(SoupServerMessage* message) const {
    const char* method = soup_server_message_get_method(message);
    if (method != SOUP_METHOD_GET && method != SOUP_METHOD_HEAD) return refuse(message, SOUP_STATUS_METHOD_NOT_ALLOWED);
    SoupMessageHeaders* request = soup_server_message_get_request_headers(message);
    const char* host = soup_message_headers_get_one(request, "Host");
    if (!host || host_ != host) return refuse(message, SOUP_STATUS_FORBIDDEN);
    const char* escaped = g_uri_get_path(soup_server_message_get_uri(message));
    const std::string prefix = "/" + secret_ + "/";
    const std::string path = escaped ? escaped : "";
    // The path is still percent-escaped here. For example, the secret prefix followed by a%20b.htm
    // passes a%20b.htm on, and a request for the secret without its trailing slash gets 404.
    if (!path.starts_with(prefix)) return refuse(message, SOUP_STATUS_NOT_FOUND);
    const auto file = served_file(folder_, path.substr(prefix.size()));
    if (!file) return refuse(message, SOUP_STATUS_NOT_FOUND);
    GMappedFile* mapped = g_mapped_file_new(file->c_str(), FALSE, nullptr);
    if (!mapped) return refuse(message, SOUP_STATUS_FORBIDDEN);
    // The GBytes holds its own reference to the mapping, so dropping this one does not unmap the
    // data before the body is sent.
    GBytes* bytes = g_mapped_file_get_bytes(mapped);
    g_mapped_file_unref(mapped);
    SoupMessageHeaders* response = soup_server_message_get_response_headers(message);
    soup_message_headers_set_content_type(response, content_type_of(*file), nullptr);
    // The secret must not reach a site through the address of the page that linked to it.
    soup_message_headers_replace(response, "Referrer-Policy", "no-referrer");
    soup_message_headers_replace(response, "Cache-Control", "no-cache");
    soup_message_headers_replace(response, "Accept-Ranges", "bytes");
    soup_message_body_append_bytes(soup_server_message_get_response_body(message), bytes);
    g_bytes_unref(bytes);
    soup_server_message_set_status(message, SOUP_STATUS_OK, nullptr);
}

}  // namespace desktop
