/*
 * Converts text between UTF-8 and GB18030 and measures GB18030 characters in place. to_ansi first
 * walks the UTF-8 with utf8::next, putting "?" for broken sequences and for characters holds
 * rejects, then hands the cleaned text to an iconv Converter; from_ansi converts straight back,
 * putting U+FFFD for bad bytes. Each thread builds its own converter per direction on first use,
 * so no descriptor is shared between threads. char_length reads only byte ranges and never
 * converts.
 */
#include "platform/codepage.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <stdexcept>

#include "platform/utf8.h"

namespace codepage {
namespace {

// One converter per direction and thread; iconv descriptors carry shift state,
// so each call resets it.
class Converter {
public:
    // iconv_open failing throws, and since the converters are built on first call that exception
    // leaves to_ansi or from_ansi.
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open failed");
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in; on a byte that cannot be converted appends replacement and skips one byte.
    std::string convert(std::string_view in, std::string_view replacement) {
        // Resets the shift state so nothing left over from the previous call on this thread
        // changes this conversion.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        // Only a guess at the size to save reallocations; the output grows past it when needed.
        out.reserve(in.size() * 2);
        char buffer[4096];
        auto* src = const_cast<char*>(in.data());
        std::size_t src_left = in.size();
        while (src_left > 0) {
            char* dst = buffer;
            std::size_t dst_left = sizeof buffer;
            // E2BIG only means the buffer is full: the loop appends it and goes on from where
            // iconv stopped.
            const std::size_t rc = iconv(cd_, &src, &src_left, &dst, &dst_left);
            // Appended before the error check, because iconv has already advanced dst over what it
            // converted before stopping.
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            // Any other failure, a bad byte or a sequence cut by the end of input, costs one byte:
            // e.g. input ending in a lone 0x81 appends the replacement and ends the loop.
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                out.append(replacement);
                ++src;
                --src_left;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return out;
    }

private:
    iconv_t cd_;
};

}  // namespace

bool holds(char32_t cp) {
    static constexpr char32_t remapped[] = {0xE78D, 0xE78E, 0xE78F, 0xE790, 0xE791, 0xE792, 0xE793, 0xE794,
                                            0xE795, 0xE796, 0xE816, 0xE817, 0xE818, 0xE81E, 0xE826, 0xE82B,
                                            0xE82C, 0xE831, 0xE832, 0xE83B, 0xE843, 0xE854, 0xE855, 0xE864};
    // True for every code point except those in the table, so an unpaired or out-of-range value
    // still passes here.
    return std::find(std::begin(remapped), std::end(remapped), cp) == std::end(remapped);
}

std::string to_ansi(std::string_view utf8_text) {
    std::string clean;
    clean.reserve(utf8_text.size());
    for (std::size_t i = 0; i < utf8_text.size();) {
        const std::size_t at = i;
        const char32_t cp = utf8::next(utf8_text, i);
        // utf8::next returns U+FFFD for broken bytes too; only when the bytes read are not the
        // real encoding EF BF BD is it broken and replaced.
        if ((cp == 0xFFFD && utf8_text.substr(at, i - at) != "\xEF\xBF\xBD") || !holds(cp))
            clean += '?';
        else
            clean.append(utf8_text.substr(at, i - at));
    }
    thread_local Converter converter("GB18030", "UTF-8");
    return converter.convert(clean, "?");
}

std::string from_ansi(std::string_view ansi) {
    thread_local Converter converter("UTF-8", "GB18030");
    return converter.convert(ansi, "\xEF\xBF\xBD");
}

std::size_t char_length(std::string_view s, std::size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // Below 0x81 is one byte, 0xFF never leads, and a lead byte at the end is cut; s[i] must
    // exist.
    if (b < 0x81 || b == 0xFF || i + 1 >= s.size()) return 1;
    const auto b2 = static_cast<unsigned char>(s[i + 1]);
    if (b2 >= 0x30 && b2 <= 0x39) {
        // The four-byte form needs three more bytes: "\x81\x30\x81\x30" at i = 0 gives 4, the same
        // with one byte missing gives 1.
        if (i + 3 >= s.size()) return 1;
        const auto b3 = static_cast<unsigned char>(s[i + 2]);
        const auto b4 = static_cast<unsigned char>(s[i + 3]);
        return b3 >= 0x81 && b3 <= 0xFE && b4 >= 0x30 && b4 <= 0x39 ? 4 : 1;
    }
    // A two-byte trail lies in 0x40 to 0xFE without 0x7F.
    return (b2 >= 0x40 && b2 != 0x7F && b2 != 0xFF) ? 2 : 1;
}

}  // namespace codepage
