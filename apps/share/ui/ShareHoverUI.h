#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;

// The hover of a share button: under the laser its target comes forward (whole units) and grows,
// and goes back when the laser leaves.
class ShareHoverUI : public engine::Behaviour {
public:
    // Default: the item on the same object.
    engine::Ref<ARInteractiveItem> m_Interactive;
    // Default: the object's own transform.
    engine::Ref<engine::RectTransform> m_Target;
    bool m_MoveSwitch = true;
    float m_HoverZ = -20.0f;
    bool m_ScaleSwitch = true;
    float m_HoverScaleValue = 1.4f;
    float m_Duration = 0.4f;

    void OnHover();
    void OnOut();
    float OrgZ() const { return m_OrgZ; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void TweenTo(float z, float scale);

    float m_OrgZ = 0.0f;
    engine::EventToken m_HoverToken = 0;
    engine::EventToken m_OutToken = 0;
};

}  // namespace dirudu
