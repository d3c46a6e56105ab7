/*
 * Turns bytes into text forms that carry them, Base64 by groups of three bytes and
 * percent-escaping byte by byte. Both treat the bytes as unsigned, so values from 0x80 up are not
 * sign-extended.
 */
#include "intake/TextCodes.h"

#include <cstdio>

namespace intake {

std::string Base64(std::string_view text) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The exact size, four characters for each started group of three: 4 bytes give 4 * (6 / 3) =
    // 8.
    out.reserve(4 * ((text.size() + 2) / 3));
    std::size_t i = 0;
    for (; i + 2 < text.size(); i += 3) {
        const unsigned value = (unsigned(static_cast<unsigned char>(text[i])) << 16) |
                               (unsigned(static_cast<unsigned char>(text[i + 1])) << 8) | static_cast<unsigned char>(text[i + 2]);
        // "foo" is 0x666F6F, which splits into 25, 38, 61 and 47: "Zm9v".
        for (int shift = 18; shift >= 0; shift -= 6) out.push_back(kAlphabet[(value >> shift) & 63]);
    }
    // One or two bytes are left. Missing bits count as zero, so "f" gives 25 and 32, "Zg", and
    // then two "=".
    if (i < text.size()) {
        unsigned value = unsigned(static_cast<unsigned char>(text[i])) << 16;
        if (i + 1 < text.size()) value |= unsigned(static_cast<unsigned char>(text[i + 1])) << 8;
        out.push_back(kAlphabet[(value >> 18) & 63]);
        out.push_back(kAlphabet[(value >> 12) & 63]);
        out.push_back(i + 1 < text.size() ? kAlphabet[(value >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string PercentEncode(std::string_view text, std::string_view keep) {
    std::string out;
    for (const unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
            c == '~' || keep.find(static_cast<char>(c)) != std::string_view::npos) {
            out.push_back(static_cast<char>(c));
        } else {
            // Room for "%", two digits and the closing NUL.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

}  // namespace intake
