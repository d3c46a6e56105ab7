/*
 * Writes one theme colour into a named property of the object's material.
 */
#include "ui/themes/ARThemeMaterialPropertyColor.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "ui/themes/ColorData.h"

namespace dirudu {

void ARThemeMaterialPropertyColor::UpdateUI() {
    const engine::Ref<engine::MeshRenderer> renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    const ColorData* data = GetFlexibleObject<ColorData>();
    if (data == nullptr) return;
    // material() is reached only once the renderer, its shared material and the colour entry are
    // known to exist.
    renderer->material()->SetColor(m_ColorKey, data->color);
}

}  // namespace dirudu
