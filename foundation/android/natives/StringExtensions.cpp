/*
 * Changes the case of the first character of a UTF-8 string and copies the remaining bytes as they
 * are. Both public methods end in ChangeFirst, which measures the leading sequence, decodes it,
 * maps it with the C library's wide-character functions and encodes the result again.
 */
#include "foundation/android/natives/StringExtensions.h"

#include <cwctype>
#include <stdexcept>

#include "engine/ui/text/Utf8.h"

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
    // The shifted mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for
    // three. C3 89 gives 3, then (3 << 6) | 9 = 0xC9.
    auto lead = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 1) return lead;
    char32_t code = lead & (0x7F >> bytes.size());
    for (size_t i = 1; i < bytes.size(); ++i) code = (code << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    return code;
}

std::string ChangeFirst(std::string_view input, bool upper)
{
    if (input.empty()) throw std::invalid_argument("input cannot be empty");
    size_t length = SequenceLength(static_cast<unsigned char>(input[0]));
    // A sequence cut off by the end of the input counts as one byte, which keeps the reads in
    // Decode within bounds.
    if (length > input.size()) length = 1;
    std::string_view first = input.substr(0, length);
    char32_t code = Decode(first);
    char32_t changed = static_cast<char32_t>(upper ? std::towupper(static_cast<wint_t>(code))
                                                   : std::towlower(static_cast<wint_t>(code)));
    std::string result;
    // An unmapped character keeps its own bytes instead of being encoded anew.
    if (changed == code) result = first;
    else engine::utf8::Append(changed, result);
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
