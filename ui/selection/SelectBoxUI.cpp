/*
 * Fits eight corner markers to a box collider and shows or hides them. BindCollider stores the
 * collider, reparents the frame, fits the corners and then sets the visibility, which goes either
 * to sprite fades or to the corner objects' active state. Fitting takes vertices from collider
 * space through world space into the frame's own space.
 */
#include "ui/selection/SelectBoxUI.h"

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "tween/MaterialTweens.h"
#include "tween/TweenManager.h"

namespace dirudu {

namespace {
constexpr float kShowDuration = 0.6f;
constexpr float kHideDuration = 0.3f;
// Signs of the vertices, in their fixed order.
constexpr int kSigns[8][3] = {{1, -1, 1}, {-1, -1, 1}, {-1, -1, -1}, {1, -1, -1},
                              {1, 1, 1},  {-1, 1, 1},  {-1, 1, -1},  {1, 1, -1}};
}  // namespace

// Enabling hides the frame even if it was visible before, so a caller that wants it shown must
// call SetVisible or BindCollider afterwards.
void SelectBoxUI::OnEnable() { SetVisible(false); }

void SelectBoxUI::BindCollider(const engine::Ref<engine::BoxCollider>& bc, bool isVisible) {
    if (!bc) {
        engine::Debug::LogError("[SelectBoxUI] box collider is null !!");
        return;
    }
    m_BoxCollider = bc;
    transform()->SetParent(bc->transform(), true);
    UpdateCorners();
    SetVisible(isVisible);
}

void SelectBoxUI::UnbindCollider() {
    m_BoxCollider = nullptr;
    transform()->SetParent(nullptr, true);
    SetVisible(false);
}

std::array<engine::Vector3, 8> SelectBoxUI::GetBoxColliderVertexPositions() const {
    std::array<engine::Vector3, 8> vertices{};
    if (!m_BoxCollider) return vertices;
    const engine::Vector3 c = m_BoxCollider->center();
    const engine::Vector3 half = m_BoxCollider->size() * 0.5f;
    const engine::Ref<engine::Transform> space = m_BoxCollider->transform();
    for (int i = 0; i < 8; ++i) {
        // With centre (0, 1, 0) and size (2, 4, 6), half is (1, 2, 3) and vertex 0 becomes (1, -1,
        // 3).
        const engine::Vector3 local{c.x + kSigns[i][0] * half.x, c.y + kSigns[i][1] * half.y, c.z + kSigns[i][2] * half.z};
        vertices[static_cast<std::size_t>(i)] = space->TransformPoint(local);
    }
    return vertices;
}

void SelectBoxUI::UpdateCorners() {
    if (!m_BoxCollider) return;
    const engine::Ref<engine::Transform> box = transform();
    const engine::Ref<engine::Transform> space = m_BoxCollider->transform();
    // The pose must be set before the loop, because InverseTransformPoint below converts into the
    // frame's space as it then stands.
    box->SetPositionAndRotation(space->position(), space->rotation());
    const std::array<engine::Vector3, 8> vertices = GetBoxColliderVertexPositions();
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (corners[i]) corners[i]->SetLocalPosition(box->InverseTransformPoint(vertices[i]));
}

void SelectBoxUI::SetVisible(bool isVisible) {
    m_Visible = isVisible;
    if (HasRenderers()) {
        UpdateRenderers();
        return;
    }
    for (const engine::Ref<engine::Transform>& corner : corners)
        if (corner) corner->sceneObject()->SetActive(isVisible);
}

// A list holding nothing but null entries counts as no renderers, so SetVisible falls back to
// switching the corner objects.
bool SelectBoxUI::HasRenderers() const {
    for (const engine::Ref<engine::SpriteRenderer>& sprite : spriteRenders)
        if (sprite) return true;
    return false;
}

void SelectBoxUI::UpdateRenderers() {
    m_TargetAlpha = m_Visible ? 1.0f : 0.0f;
    const float duration = m_Visible ? kShowDuration : kHideDuration;
    for (const engine::Ref<engine::SpriteRenderer>& sprite : spriteRenders) {
        if (!sprite) continue;
        // Ends the sprite's running fade first; otherwise a show soon after a hide would leave two
        // tweens writing the same alpha.
        tween::TweenManager::Kill(sprite);
        tween::Fade(sprite, m_TargetAlpha, duration);
    }
}

}  // namespace dirudu
