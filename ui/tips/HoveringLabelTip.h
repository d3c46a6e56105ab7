#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// A label drawn under a runtime parent (on top of it) that keeps following the place it had in
// its view: an anchor object left there carries the pose and the shown state.
class HoveringLabelTip : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> runtimeParent;
    engine::Ref<engine::SceneObject> rootGo;

    // Leaves the anchor "TipFollowAnchor" at the label's place and moves the label under the
    // parent, as its last child at unit scale. Nothing without a parent or once done.
    void Init(const engine::Ref<engine::Transform>& parent);

    const engine::Ref<engine::Transform>& followAnchor() const { return m_FollowAnchor; }

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> m_FollowAnchor;
    bool m_Inited = false;
};

}  // namespace dirudu
