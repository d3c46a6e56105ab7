/*
 * Only a non-empty key reaches the localisation lookup; plain text and empty input return first,
 * unchanged.
 */
#include "home/dialogs/DialogTexts.h"

#include "framework/uikit/LocalizedText.h"

namespace dirudu {

std::string DialogTexts::Resolve(const std::string& text, bool isKey) {
    if (!isKey || text.empty()) return text;
    std::string localized = LocalizedText::GetText(text);
    return localized.empty() ? text : localized;
}

}  // namespace dirudu
