#include "foundation/android/natives/StringExtensions.h"

#include <cwctype>
#include <stdexcept>

namespace dirudu {

namespace {

// Length in bytes of the UTF-8 sequence that starts with lead, 1 for anything malformed.
size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

char32_t Decode(std::string_view bytes)
{
    auto lead = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) return lead;
    char32_t code = lead & (0x7F >> bytes.size());
    for (size_t i = 1; i < bytes.size(); ++i) code = (code << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    return code;
}

std::string Encode(char32_t code)
{
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::string ChangeFirst(std::string_view input, bool upper)
{
    if (input.empty()) throw std::invalid_argument("input cannot be empty");
    size_t length = SequenceLength(static_cast<unsigned char>(input[0]));
    if (length > input.size()) length = 1;
    std::string_view first = input.substr(0, length);
    char32_t code = Decode(first);
    char32_t changed = static_cast<char32_t>(upper ? std::towupper(static_cast<wint_t>(code))
                                                   : std::towlower(static_cast<wint_t>(code)));
    std::string result = changed == code ? std::string(first) : Encode(changed);
    result.append(input.substr(length));
    return result;
}

} // namespace

std::string StringExtensions::FirstCharToLower(std::string_view input)
{
    return ChangeFirst(input, false);
}

std::string StringExtensions::FirstCharToUpper(std::string_view input)
{
    return ChangeFirst(input, true);
}

} // namespace dirudu
