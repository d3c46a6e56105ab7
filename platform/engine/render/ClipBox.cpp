#include "engine/render/ClipBox.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"

namespace engine {

void ClipBox::LateUpdate() {
    // World positions into the unit square the shader keeps.
    const Matrix4x4 worldToBox =
        Matrix4x4::Scale(Vector3(1.0f / m_Size.x, 1.0f / m_Size.y, 1.0f)) * transform()->worldToLocalMatrix();
    if (m_Applied && worldToBox == m_WorldToBox) return;
    Apply(true, worldToBox);
    m_WorldToBox = worldToBox;
    m_Applied = true;
}

void ClipBox::OnDisable() {
    Apply(false, m_WorldToBox);
    m_Applied = false;
}

void ClipBox::Apply(bool clipping, const Matrix4x4& worldToBox) {
    for (const Ref<Renderer>& renderer : GetComponentsInChildren<Renderer>(true)) {
        // Through the property block, so the renderers' own material settings stay theirs.
        MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        block.SetMatrix("_ClipMatrix", worldToBox);
        block.SetFloat("_UseClipBox", clipping ? 1.0f : 0.0f);
        renderer->SetPropertyBlock(block);
    }
}

}  // namespace engine
