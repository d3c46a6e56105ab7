/*
 * Applies an item's stored height, angle, radius and fade to its transforms and material, and
 * passes its button's events on as its own. The Current fields are plain data: a change shows only
 * once the matching Apply method runs.
 */
#include "ui/views/helix/HelixScrollItem.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void HelixScrollItem::Start() {
    if (!m_MXButton) return;
    m_MXButton->SetHoverTween(GetHoverInTween(m_MXButton->transform()));
    m_MXButton->OnHover.Subscribe([this] { OnItemHover.Invoke(); });
    m_MXButton->OnClick.Subscribe([this] { OnItemClick.Invoke(); });
}

tween::Tween HelixScrollItem::GetHoverInTween(const engine::Ref<engine::Transform>& target) {
    // Without SetAutoKill(false) the tween would be discarded on finishing and could not be
    // replayed for the next hover.
    return tween::Scale(target, 1.2f, 0.2f).SetAutoKill(false).Pause();
}

void HelixScrollItem::ApplyLocalPose() {
    transform()->SetLocalPosition(engine::Vector3(0.0f, CurrentDistance, 0.0f));
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, CurrentAngle, 0.0f));
}

void HelixScrollItem::ApplyRadius() {
    // The offset lies in the root's space, so turning the root swings the anchor round the axis:
    // with radius 1, angle 180 puts it at z = +1 instead of -1.
    if (m_OffsetAnchor) m_OffsetAnchor->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -CurrentRadius));
}

void HelixScrollItem::ApplyAlpha(float alpha) {
    if (!m_ContentRenderer) return;
    const engine::Ref<engine::Material> material = m_ContentRenderer->material();
    if (!material) return;
    // An exact comparison is enough, because the scroll view passes the literal 1 outside its fade
    // zones.
    if (alpha == 1.0f) {
        material->SetColor(engine::Color::white);
        return;
    }
    engine::Color color = material->color();
    color.a = alpha;
    material->SetColor(color);
}

void HelixScrollItem::MoveContentAnchorToParent(float duration) {
    if (!m_ContentAnchor) return;
    // A glide from an earlier switch may still be heading for the previous parent's origin and
    // would compete with this one.
    tween::TweenManager::Kill(m_ContentAnchor);
    tween::LocalMove(m_ContentAnchor, engine::Vector3(), duration);
    tween::LocalRotateQuaternion(m_ContentAnchor, engine::Quaternion::identity, duration);
}

void HelixScrollItem::MoveContentAnchorToParentAtOnce() {
    if (!m_ContentAnchor) return;
    tween::TweenManager::Kill(m_ContentAnchor);
    m_ContentAnchor->SetLocalPosition(engine::Vector3());
    m_ContentAnchor->SetLocalRotation(engine::Quaternion::identity);
}

}  // namespace dirudu
