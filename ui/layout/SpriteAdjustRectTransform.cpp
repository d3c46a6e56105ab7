/*
 * Multiplies the target's size by scaleFactor each frame, so 200 x 50 becomes 2 x 0.5 by default;
 * without target or renderer, it does nothing.
 */
#include "ui/layout/SpriteAdjustRectTransform.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

void SpriteAdjustRectTransform::Start() { m_SpriteRender = GetComponent<engine::SpriteRenderer>(); }

void SpriteAdjustRectTransform::Update() {
    if (!targetRectTransform || !m_SpriteRender) return;
    m_SpriteRender->SetSize(targetRectTransform->rect().Size() * scaleFactor);
}

}  // namespace dirudu
