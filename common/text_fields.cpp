/*
 * Splits, trims and filters the separator-delimited texts of links, answers and lists. Each
 * function takes its text by value or as a view and returns a new string.
 */
#include "common/text_fields.h"

std::vector<std::string> split_fields(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    // Example: "a||b" split at "|" gives "a", "" and "b". A separator at the end gives a final
    // empty field.
    for (std::size_t start = 0;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            fields.emplace_back(text.substr(start));
            return fields;
        }
        fields.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

std::string field(const std::vector<std::string>& fields, std::size_t i) { return i < fields.size() ? fields[i] : std::string(); }

std::string remove_all(std::string text, std::string_view what) {
    // An empty what is returned at once; searching for it would match at every position.
    if (what.empty()) return text;
    std::string out;
    std::size_t start = 0;
    // Matches are removed left to right without overlapping, so removing "aa" from "aaa" leaves
    // "a".
    for (std::size_t at; (at = text.find(what, start)) != std::string::npos; start = at + what.size())
        out.append(text, start, at - start);
    out.append(text, start);
    return out;
}

std::string drop_trailing_slash(std::string text) {
    if (!text.empty() && text.back() == '/') text.pop_back();
    return text;
}

std::string drop_trailing_line_ends(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    return text;
}
