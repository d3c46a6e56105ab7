/*
 * Builds a world-space canvas that shows one picture, and swaps or destroys the texture on it.
 */
#include "apps/photos/tools/PhotoItem.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

engine::Ref<PhotoItem> PhotoItem::Build(const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("PhotoItem", parent);
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({WIDTH, HEIGHT});
    object->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    engine::Ref<PhotoItem> item = object->AddComponent<PhotoItem>();
    item->m_RawImage = object->AddComponent<engine::RawImage>();
    // Keeps the picture from catching pointer rays meant for controls behind it.
    item->m_RawImage->SetRaycastTarget(false);
    return item;
}

// Does not destroy the texture shown before; its owner has to, or ClearTexture must run first.
void PhotoItem::SetTexture(const engine::Ref<engine::Texture>& texture) {
    if (m_RawImage) m_RawImage->SetTexture(texture);
}

// Destroys the shown texture itself, so nothing else may still need it. It is detached first, so
// the image is not left pointing at a destroyed object.
void PhotoItem::ClearTexture() {
    if (!m_RawImage) return;
    engine::Ref<engine::Texture> shown = m_RawImage->texture();
    m_RawImage->SetTexture(nullptr);
    if (shown) engine::Object::Destroy(shown);
}

}  // namespace dirudu
