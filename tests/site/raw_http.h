#pragma once
// Requests written byte for byte to a loopback port, and the answer taken apart: the
// tests send what no HTTP client library would send.
#include <map>
#include <string>

struct RawAnswer {
    int status = 0;                              // 0 when no status line came back
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    // The header's value, empty without one.
    std::string header(const std::string& lower_case_name) const {
        const auto found = headers.find(lower_case_name);
        return found == headers.end() ? "" : found->second;
    }
};

// Sends bytes as they are and reads the answer: as long as its Content-Length says, or
// until the server closes the connection.
RawAnswer raw_request(int port, const std::string& bytes);
// A GET of target (sent unchanged), with the extra header lines given ("Name: value\r\n"...).
RawAnswer get(int port, const std::string& target, const std::string& extra_headers = "");
