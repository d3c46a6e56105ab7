#include "ui/text/SetRenderQueueForTextMesh.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"

namespace dirudu {

void SetRenderQueueForTextMesh::Start() {
    m_TextMesh = GetComponent<engine::TextMesh>();
    if (!m_TextMesh) return;
    // Its own copy of the font material, so other texts keep the shared one's queue.
    const engine::Ref<engine::Material> material = m_TextMesh->material();
    if (!material) return;
    material->SetRenderQueue(overrideRenderQueue);
    const engine::CompareFunction depthTest = isOverlay ? engine::CompareFunction::Always : engine::CompareFunction::LessEqual;
    material->SetFloat("_ZTest", static_cast<float>(depthTest));
}

}  // namespace dirudu
