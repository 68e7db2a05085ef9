/*
 * Builds the escaped copy one byte at a time: each listed character becomes a fixed character
 * reference, and every other byte is appended unchanged, so the result is never shorter than the
 * name.
 */
#include "common/html_escape.h"

std::string html_escape_name(std::string_view name) {
    std::string out;
    // Only a lower bound, since each escape grows by several bytes.
    out.reserve(name.size());
    for (const char c : name) {
        switch (c) {
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '&': out += "&amp;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            case ' ': out += "&#32;"; break;
            case '=': out += "&#61;"; break;
            // These end an unquoted attribute value too.
            case '`': out += "&#96;"; break;
            case '\t': out += "&#9;"; break;
            case '\n': out += "&#10;"; break;
            case '\f': out += "&#12;"; break;
            case '\r': out += "&#13;"; break;
            default: out += c;
        }
    }
    return out;
}
