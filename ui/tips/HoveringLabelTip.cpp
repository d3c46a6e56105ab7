/*
 * Moves a label under another parent once and then, in each LateUpdate, copies onto it the pose of
 * an anchor left at its old place. Start calls Init with the preset parent; if Init has already
 * done the move, that call does nothing.
 */
#include "ui/tips/HoveringLabelTip.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

void HoveringLabelTip::Start() { Init(runtimeParent); }

void HoveringLabelTip::Init(const engine::Ref<engine::Transform>& parent) {
    // A second move would leave an anchor under the runtime parent, which follows nothing.
    if (!parent || m_Inited) return;
    const engine::Ref<engine::Transform> label = transform();
    // Has to come before SetParent, while the label's parent and local pose still describe the old
    // place.
    m_FollowAnchor = engine::SceneObject::Create("TipFollowAnchor", label->parent())->transform();
    m_FollowAnchor->SetLocalPositionAndRotation(label->localPosition(), label->localRotation());
    label->SetParent(parent, true);
    label->SetLocalScale(engine::Vector3::one);
    label->SetAsLastSibling();
    runtimeParent = parent;
    m_Inited = true;
}

void HoveringLabelTip::LateUpdate() {
    if (!m_Inited || !m_FollowAnchor) return;
    if (rootGo) rootGo->SetActive(m_FollowAnchor->sceneObject()->activeInHierarchy());
    transform()->SetPositionAndRotation(m_FollowAnchor->position(), m_FollowAnchor->rotation());
}

}  // namespace dirudu
