#pragma once
// The lines and fields of a list file, kept as the bytes of the file (ANSI code
// page). Lines that an operation keeps are written back byte for byte, so a record in
// a broken code page or from an older program survives operations on other records;
// only the fields an operation looks at are decoded.
#include <string>
#include <string_view>
#include <vector>

namespace list_lines {

inline constexpr std::string_view line_break = "\r\n";

// The physical lines of the file, without their line ends. CR LF and a lone CR end a
// line, a lone LF does not; a line end at the very end of the file starts no further line.
std::vector<std::string> split(std::string_view bytes);

// The line split at "|". A "|" byte that is the second byte of a double-byte character
// does not separate fields.
std::vector<std::string_view> fields(std::string_view line);

// A field may hold "|" (a file name on Linux may) or a carriage return (a title from the
// site may), which would end the field or the line. Inside a field each is stored as the
// byte 0xFF, which the ANSI code page never writes, followed by its code in two hex
// digits ("\xFF" "7C", "\xFF" "0D"), so that every field without them keeps its bytes exactly.
inline constexpr char field_escape = '\xFF';

// The field as stored: "|" characters and carriage returns escaped.
std::string escape_field(std::string_view field);
// The stored field as it was given: every escape back to its byte; a 0xFF without two
// hex digits after it stays as it is.
std::string unescape_field(std::string_view field);

// Field i, or the empty text when the line has fewer fields.
std::string_view field(const std::vector<std::string_view>& fields, std::size_t i);

// Whether a field holds a number equal to id; a field that is no number is never equal.
bool number_equals(std::string_view field, long long id);

// The lines joined with line breaks, without one after the last.
std::string join(const std::vector<std::string>& lines);

}  // namespace list_lines
