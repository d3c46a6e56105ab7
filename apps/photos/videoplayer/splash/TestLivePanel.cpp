/*
 * Puts the raw image's current texture on the sprite's material at each call, so a replaced
 * texture is picked up; it does nothing while a part is missing.
 */
#include "apps/photos/videoplayer/splash/TestLivePanel.h"

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"

namespace dirudu {

void TestLivePanel::CopyPicture() {
    if (!m_SpriteRender || !m_Image) return;
    if (engine::Ref<engine::Material> material = m_SpriteRender->material())
        material->SetTexture(TexturePropertyName, m_Image->mainTexture());
}

}  // namespace dirudu
