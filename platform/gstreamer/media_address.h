#pragma once
// The player's addresses: a local path or an address with a scheme ("http://...",
// "qvod://..."), turned into the URI the pipeline opens.
#include <string>

namespace desktop {

// A URI for the address: a path becomes a file URI, an address with a scheme is
// kept; empty when the address is neither.
std::string media_uri(const std::string& address);
// Whether the pipeline reads the address over the network (http or https).
bool is_network_address(const std::string& address);

}  // namespace desktop
