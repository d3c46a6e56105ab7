#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace dirudu {

class ARInteractiveItem;

// Hover look of a toggle: a hover-effect object shown and the check background recoloured while
// the item of its own object is hovered. Starts in its rest look.
class MXColorToggle : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> m_HoverEffect;
    engine::Ref<engine::Image> m_CheckBgImg;
    engine::Color m_BgNormalColor = engine::Color::white;
    engine::Color m_BgHightLightColor = engine::Color::white;

    virtual void OnHoverIn();
    virtual void OnHoverOut();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Toggle> m_Toggle;
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::EventToken m_HoverToken = 0;
    engine::EventToken m_OutToken = 0;
};

}  // namespace dirudu
