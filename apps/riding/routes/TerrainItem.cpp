#include "apps/riding/routes/TerrainItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RawImage.h"

namespace dirudu {

void TerrainItem::Show(const engine::Ref<engine::Texture>& texture) {
    if (!m_TerrainImage) return;
    m_TerrainImage->SetTexture(texture);
    sceneObject()->SetActive(true);
}

void TerrainItem::Close() { sceneObject()->SetActive(false); }

}  // namespace dirudu
