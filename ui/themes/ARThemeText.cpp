/*
 * Copies a theme entry's font and look onto a text component that is found on first use and kept.
 */
#include "ui/themes/ARThemeText.h"

#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "ui/themes/TextData.h"

namespace dirudu {

void ARThemeText::UpdateUI() {
    if (!m_Text) m_Text = GetComponent<engine::Text>();
    const TextData* data = GetFlexibleObject<TextData>();
    if (data == nullptr || !m_Text) return;
    m_Text->SetFont(data->font);
    m_Text->SetFontSize(data->fontSize);
    m_Text->SetFontStyle(data->fontStyle);
    m_Text->SetColor(data->color);
    // Passed on without a test, so an entry with no material hands over an empty reference.
    m_Text->SetMaterial(data->material);
}

}  // namespace dirudu
