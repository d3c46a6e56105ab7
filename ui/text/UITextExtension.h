#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Helpers for UI texts.
class UITextExtension {
public:
    static constexpr const char* EllipsisString = "\u2026";
    static constexpr char32_t SpaceCharCode = U'\u00A0';

    // Shows value in the text on one unbroken run (spaces become no-break spaces); when it does
    // not fit the text's rectangle it is cut and ended with "…". An empty value empties the text.
    static void SetTextWithEllipsis(const engine::Ref<engine::Text>& textComponent, const std::string& value);
};

}  // namespace dirudu
