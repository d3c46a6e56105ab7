/*
 * Listens to the image-tracking anchor tool on the same object and copies the pose of the anchor
 * it last announced to another transform every frame. The transform is not parented to the anchor,
 * so it keeps its last pose while the anchor is not located.
 */
#include "sdk/extensions/anchors/tools/AnchorSynchronization.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/anchors/ZVWorldAnchor.h"
#include "sdk/extensions/anchors/tools/ImageTrackingAnchorTool.h"

namespace dirudu {

void AnchorSynchronization::Start() {
    m_ImageTrackingAnchorTool = GetComponent<ImageTrackingAnchorTool>();
    if (!m_ImageTrackingAnchorTool) return;
    engine::Ref<AnchorSynchronization> self(this);
    // Announcements are not repeated, so an anchor raised before this handler is added would be
    // missed.
    m_ImageTrackingAnchorTool->OnAnchorLoaded.push_back(
        [self](const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor) {
            if (self) self->OnImageTrackingAnchorLoaded(key, anchor);
        });
}

void AnchorSynchronization::OnImageTrackingAnchorLoaded(const std::string& key, const engine::Ref<ZVWorldAnchor>& anchor) {
    ZVDebugger::Info("[AnchorSynchronization] The anchor:{0} is Loaded", key);
    // The anchor may be null, since the tool also announces a save that made no anchor; Update
    // then leaves the transform alone.
    m_Anchor = anchor;
}

void AnchorSynchronization::Update() {
    if (!m_Anchor || !m_Anchor->isLocated() || !m_SynchronousTransform) return;
    const engine::Ref<engine::Transform> anchor = m_Anchor->transform();
    m_SynchronousTransform->SetPositionAndRotation(anchor->position(), anchor->rotation());
}

}  // namespace dirudu
