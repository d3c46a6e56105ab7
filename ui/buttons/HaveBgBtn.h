#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;

// A button with a background image on its own object: hovering shows the background, pushes the
// active icon back by OffsetZ and grows the button by a tenth; pressing pushes the icon and
// shrinks the button by a tenth. Each motion is built once, from the icon and scales of its
// first use, and then played forward and back.
class HaveBgBtn : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::Ref<engine::SceneObject> m_IconObj;
    engine::Ref<engine::SceneObject> m_IconObjSecond;
    // Whether the background shows at rest.
    bool IsHaveBg = false;
    // In the icon's local units.
    float OffsetZ = 30.0f;

    virtual void OnHover();
    virtual void OnOut();
    // Bound by the scene to the item's press and release.
    void ClickDown();
    void ClickUp();

    const tween::Tween& hoverInTween() const { return m_HoverInTween; }
    const tween::Tween& clickTween() const { return m_ClickTween; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Picks the active icon and shows the background.
    void TakeIcon();
    tween::Tween Build(float scaleFactor);
    void SetBackground(bool enabled);

    tween::Tween m_HoverInTween;
    tween::Tween m_ClickTween;
    engine::Ref<engine::Transform> m_Trans;
    engine::EventToken m_HoverToken = 0;
    engine::EventToken m_OutToken = 0;
};

}  // namespace dirudu
