#include "framework/utilities/TextUtility.h"

#include <cstddef>
#include <vector>

#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

// For every length in UTF-16 units from 0 to the string's, the bytes of the longest whole-character
// prefix within it.
std::vector<std::size_t> PrefixBytesByUnits(const std::string& str) {
    std::vector<std::size_t> bytes{0};
    std::size_t at = 0;
    while (at < str.size()) {
        const auto lead = static_cast<unsigned char>(str[at]);
        std::size_t length = 1;
        int units = 1;
        if (lead >= 0xF0) {
            length = 4;
            units = 2;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        if (at + length > str.size()) length = str.size() - at;
        // Half of a character is no prefix: the shorter length keeps the bytes before it.
        if (units == 2) bytes.push_back(at);
        at += length;
        bytes.push_back(at);
    }
    return bytes;
}

}  // namespace

void TextUtility::AdjustDisplayText(const engine::Ref<engine::Text>& text, const std::string& str, float maxWidth) {
    if (!text) {
        ZVLogger::Error("[TextUtility] AdjustDisplayText: the text is missing");
        return;
    }
    if (str.empty()) {
        text->SetText("");
        return;
    }
    const std::vector<std::size_t> prefixBytes = PrefixBytesByUnits(str);
    const std::size_t units = prefixBytes.size() - 1;
    for (std::size_t k = 0; k < units; ++k) {
        const std::string prefix = str.substr(0, prefixBytes[units - k]);
        text->SetText(prefix);
        if (maxWidth > text->preferredWidth()) {
            if (k > 0) text->SetText(prefix + "..");
            return;
        }
    }
}

void TextUtility::AdjustDisplayTextMulRows(const engine::Ref<engine::Text>& text, const std::string& str,
                                           float maxWidth, int rows) {
    AdjustDisplayText(text, str, static_cast<float>(rows) * maxWidth - 10.0f);
}

}  // namespace dirudu
