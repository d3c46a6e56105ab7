/*
 * Draws the laser as a line in local space, refreshed by an end-of-frame coroutine. Each pass
 * checks whether the line may show, takes its far end from the raycaster's last break point or
 * from the default distance, and converts both ends into this object's space. Disabling the
 * component also turns the line renderer off.
 */
#include "sdk/input/laser/ZVLaserVisual.h"

#include <array>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/laser/EndOfFrameStep.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

void ZVLaserVisual::Awake() {
    // Held within the raycaster's range, so a near distance of 1.5 would raise the default 1.2 to
    // 1.5.
    if (m_Raycaster)
        defaultDistance = engine::Mathf::Clamp(defaultDistance, m_Raycaster->NearDistance(), m_Raycaster->FarDistance());
}

void ZVLaserVisual::OnEnable() { StartCoroutine(RunAtEndOfFrame([this] { OnEndOfFrame(); })); }

void ZVLaserVisual::OnDisable() {
    // The renderer is a component of its own and would go on drawing the last line if it were left
    // enabled.
    if (m_LineRenderer) m_LineRenderer->SetEnabled(false);
}

void ZVLaserVisual::OnEndOfFrame() {
    if (!m_LineRenderer) return;
    // The raycaster is tested first, so a missing one counts as no hit and is then caught by the
    // next condition.
    const bool valid = m_Raycaster && m_Raycaster->FirstRaycastResult().isValid();
    if (!m_Raycaster || !ZVInput::LaserVisualActive() || (showOnHitOnly && !valid)) {
        m_LineRenderer->SetEnabled(false);
        return;
    }
    const auto& breakPoints = m_Raycaster->BreakPoints();
    if (breakPoints.size() < 2) return;
    m_LineRenderer->SetEnabled(true);
    // The positions below are relative to this transform, so the line renderer has to share its
    // space.
    m_LineRenderer->SetUseWorldSpace(false);
    const engine::Ref<engine::Transform> self = transform();
    const engine::Ref<engine::Transform> ray = m_Raycaster->transform();
    const engine::Vector3 start = self->TransformPoint(engine::Vector3(0, 0, m_Raycaster->NearDistance()));
    // Both ends are world points at this stage. Without a hit, a ray at the origin facing +z with
    // distance 1.2 ends at (0, 0, 1.2).
    const engine::Vector3 end = valid ? breakPoints.back() : ray->position() + ray->forward() * defaultDistance;
    if (breakPoints.size() == 2) {
        const std::array<engine::Vector3, 2> points{self->InverseTransformPoint(start), self->InverseTransformPoint(end)};
        m_LineRenderer->SetPositionCount(2);
        m_LineRenderer->SetPositions(points);
    }
}

}  // namespace dirudu
