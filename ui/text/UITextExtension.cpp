/*
 * Fits a string into a text's rectangle by measuring it with the text's own settings and cutting
 * it where it stops being visible.
 */
#include "ui/text/UITextExtension.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextGenerator.h"
#include "engine/ui/text/Utf8.h"

namespace dirudu {

void UITextExtension::SetTextWithEllipsis(const engine::Ref<engine::Text>& textComponent, const std::string& value) {
    if (!textComponent) return;
    if (value.empty()) {
        textComponent->SetText(std::string());
        return;
    }
    // Works on code points, so the cut cannot split a multi-byte UTF-8 character.
    std::u32string characters = engine::utf8::Decode(value);
    for (char32_t& c : characters)
        if (c == U' ') c = SpaceCharCode;
    std::string text = engine::utf8::Encode(characters);

    const engine::Ref<engine::RectTransform> rect = textComponent->rectTransform();
    const engine::Vector2 extents = rect ? rect->rect().Size() : engine::Vector2();
    engine::TextGenerator generator;
    generator.Populate(text, textComponent->GetGenerationSettings(extents));
    const int fit = generator.CharacterCountVisible();
    // One visible character gives way to the ellipsis: if 6 of 10 fit, 5 are kept. When none fit,
    // the text is set uncut.
    if (fit > 0 && static_cast<std::size_t>(fit) < characters.size())
        text = engine::utf8::Encode(std::u32string_view(characters).substr(0, static_cast<std::size_t>(fit) - 1)) +
               EllipsisString;
    textComponent->SetText(text);
}

}  // namespace dirudu
