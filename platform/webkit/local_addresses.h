#pragma once
// The panes' addresses of local files. The behaviour names a local page by its path
// ("/opt/tornavi/app/flash.htm?12"); the panes read the program folder from the loopback
// server and other files as file: addresses. Events speak of the behaviour's paths again.
#include <string>

namespace desktop {

class LocalAddresses {
public:
    // served_base: the server's address of the folder, ending in "/"; empty when there is
    // no server, and the folder is read as file: addresses too.
    LocalAddresses(std::string folder, std::string served_base);

    // The address a pane loads for address; addresses that are not paths stay as they are.
    std::string to_uri(const std::string& address) const;
    // The behaviour's address for the address a pane shows.
    std::string to_address(const std::string& uri) const;

private:
    std::string folder_;
    std::string served_base_;
};

// Percent-escapes the bytes of a path that cannot stand in an address as they are.
std::string escape_path(const std::string& path);
// Undoes percent escapes; a "%" without two hexadecimal digits stays as it is.
std::string unescape(const std::string& text);

}  // namespace desktop
