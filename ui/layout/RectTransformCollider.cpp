/*
 * Looks up the rectangle and the collider once at start, then copies the chosen dimensions across;
 * the collider's depth is kept.
 */
#include "ui/layout/RectTransformCollider.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

void RectTransformCollider::Start() {
    m_RectTransform = GetComponent<engine::RectTransform>();
    m_Collider = GetComponent<engine::BoxCollider>();
}

void RectTransformCollider::Update() {
    if (updateOnlyOnce && m_HasUpdated) return;
    if (!m_RectTransform || !m_Collider) return;
    const engine::Rect& rect = m_RectTransform->rect();
    const engine::Vector3 size = m_Collider->size();
    m_Collider->SetSize(engine::Vector3(forceColliderWidth ? rect.width : size.x,
                                        forceColliderHeight ? rect.height : size.y, size.z));
    // Set only after a size was written, so a frame that returned early doesn't use up the single
    // update.
    m_HasUpdated = true;
}

}  // namespace dirudu
