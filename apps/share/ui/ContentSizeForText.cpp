#include "apps/share/ui/ContentSizeForText.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace dirudu {

void ContentSizeForText::Awake() {
    m_Text = GetComponent<engine::Text>();
    m_RectTransform = GetComponent<engine::RectTransform>();
}

void ContentSizeForText::Update() {
    if (!m_RectTransform) return;
    engine::Vector2 size = m_RectTransform->sizeDelta();
    if (m_Text) size.x = m_Text->preferredWidth() + offsetWidth;
    size.x = std::max(std::min(size.x, MaxWidth), minWidth);
    m_RectTransform->SetSizeDelta(size);
}

void ContentSizeForText::OnPointerClick(engine::PointerEventData&) {}

}  // namespace dirudu
