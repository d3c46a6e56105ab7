/*
 * Copies a theme entry's look onto a sprite renderer that is looked up once and kept.
 */
#include "ui/themes/ARThemeSpriteRenderer.h"

#include "engine/render/SpriteRenderer.h"
#include "ui/themes/SpriteRendererData.h"

namespace dirudu {

void ARThemeSpriteRenderer::UpdateUI() {
    if (!m_SpriteRenderer) m_SpriteRenderer = GetComponent<engine::SpriteRenderer>();
    const SpriteRendererData* data = GetFlexibleObject<SpriteRendererData>();
    if (data == nullptr || !m_SpriteRenderer) return;
    m_SpriteRenderer->SetSprite(data->sprite);
    m_SpriteRenderer->SetColor(data->color);
    // An entry without a material leaves the renderer's present one in place, even one that an
    // earlier theme set.
    if (data->material) m_SpriteRenderer->SetSharedMaterial(data->material);
    m_SpriteRenderer->SetDrawMode(data->drawMode);
}

}  // namespace dirudu
