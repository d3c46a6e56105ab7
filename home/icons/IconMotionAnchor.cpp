/*
 * Moves the carrier of an icon between following a grid cell and being carried. The target cell
 * and the picked-up flag decide together: without a cell, or while picked up, the frame step
 * leaves the transform alone.
 */
#include "home/icons/IconMotionAnchor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "home/icons/AppIcon.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/groups/IconGrid.h"
#include "home/icons/groups/IconGroupPanel.h"

namespace dirudu {

void IconMotionAnchor::SetTargetGrid(const engine::Ref<IconGrid>& grid) {
    m_TargetGrid = grid;
    transform()->SetParent(grid ? grid->transform() : engine::Ref<engine::Transform>(), true);
}

// The anchor moves to the icon before the icon is hung under it, so zeroing the icon's local
// position leaves it where it stood.
void IconMotionAnchor::SetRelatedAppIcon(const engine::Ref<AppIcon>& appIcon) {
    if (!appIcon) return;
    relatedAppIcon = appIcon;
    transform()->SetPosition(appIcon->transform()->position());
    engine::Ref<engine::Transform> icon = appIcon->transform();
    icon->SetParent(transform(), false);
    icon->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    icon->SetLocalScale(engine::Vector3::one);
    appIcon->motionAnchor = engine::Ref<IconMotionAnchor>(this);
}

// Skips the glide, which in edit mode would let a newly placed icon drift in from its old
// position.
void IconMotionAnchor::MoveImmediately() {
    if (!m_TargetGrid || isPickedUp) return;
    engine::Ref<engine::Transform> grid = m_TargetGrid->transform();
    transform()->SetParent(grid, true);
    transform()->SetPositionAndRotation(grid->position(), grid->rotation());
}

void IconMotionAnchor::OnPickUp() {
    isPickedUp = true;
    // Carried under the pages' canvas, which stands in thousandths of a metre.
    if (transform()->parent()) transform()->SetLocalScale(engine::Vector3::one * PICKED_UP_SCALE);
    // The group closes up behind the carried icon.
    if (m_TargetGrid && m_TargetGrid->iconGroupPanel)
        m_TargetGrid->iconGroupPanel->ClearMotionAnchor(engine::Ref<IconMotionAnchor>(this));
}

// The world pose is kept, so in edit mode the icon glides to its cell from where it was let go.
void IconMotionAnchor::OnDrop() {
    if (m_TargetGrid) transform()->SetParent(m_TargetGrid->transform(), true);
    isPickedUp = false;
}

void IconMotionAnchor::Update() {
    if (!m_TargetGrid || isPickedUp) return;
    engine::Ref<engine::Transform> grid = m_TargetGrid->transform();
    engine::Ref<engine::Transform> self = transform();
    if (self->parent() != grid) self->SetParent(grid, true);
    const engine::Vector3 target = grid->position();
    // A frame of 0.02 s closes 0.02 * 15 = 0.3 of the gap. From about 0.067 s on the share is
    // clamped to 1, so a long frame lands on the cell and never overshoots it.
    if (IconGroupMediator::IsIconEditorMode())
        self->SetPosition(engine::Vector3::Lerp(self->position(), target,
                                                engine::Mathf::Clamp01(engine::Time::deltaTime() * FOLLOW_SPEED)));
    else
        self->SetPosition(target);
    self->SetRotation(grid->rotation());
}

}  // namespace dirudu
