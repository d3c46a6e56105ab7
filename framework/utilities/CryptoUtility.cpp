#include "framework/utilities/CryptoUtility.h"

#include <cctype>

#include "framework/net/EncryptionUtility.h"

namespace dirudu {

namespace {

// The number of bytes of the UTF-8 sequence starting with this byte, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

std::string ToAscii(std::string_view input) {
    std::string ascii;
    ascii.reserve(input.size());
    std::size_t at = 0;
    while (at < input.size()) {
        const auto lead = static_cast<unsigned char>(input[at]);
        int length = SequenceLength(lead);
        for (int i = 1; i < length; ++i)
            if (at + static_cast<std::size_t>(i) >= input.size() ||
                !IsContinuation(static_cast<unsigned char>(input[at + static_cast<std::size_t>(i)])))
                length = 0;
        if (length == 1) {
            ascii += static_cast<char>(lead);
        } else if (length == 0) {
            ascii += '?';  // a stray byte stands for one unreadable character
            length = 1;
        } else {
            // Characters beyond the basic plane take two UTF-16 units.
            ascii += length == 4 ? "??" : "?";
        }
        at += static_cast<std::size_t>(length);
    }
    return ascii;
}

}  // namespace

std::string CryptoUtility::CreateMD5(std::string_view input) {
    std::string digest = EncryptionUtility::GetMd5(ToAscii(input));
    for (char& c : digest) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return digest;
}

}  // namespace dirudu
