#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Fits strings into UI texts of a given width.
class TextUtility {
public:
    // Shows the longest prefix of str whose preferred width is below maxWidth, followed by ".."
    // when it had to be shortened (the dots are not measured); when not even one character fits,
    // the first character alone. Lengths count UTF-16 units, never splitting a character.
    static void AdjustDisplayText(const engine::Ref<engine::Text>& text, const std::string& str, float maxWidth);
    // The same against rows x maxWidth - 10.
    static void AdjustDisplayTextMulRows(const engine::Ref<engine::Text>& text, const std::string& str,
                                         float maxWidth, int rows);
};

}  // namespace dirudu
