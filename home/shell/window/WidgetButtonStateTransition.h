#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MXTweenButton;

// A window button's hover feedback: the icon lifts toward the viewer and its background shows,
// with the home's hover sound.
class WidgetButtonStateTransition : public engine::Behaviour {
public:
    static constexpr float ICON_HOVER_Z = -20.0f;
    static constexpr float ICON_HOVER_DURATION = 0.2f;
    static constexpr const char* HOVER_SOUND = "Overall_hover.wav";

    // The tweened button on the same object when not set.
    engine::Ref<MXTweenButton> m_Button;
    engine::Ref<engine::SceneObject> m_Icon;
    engine::Ref<engine::SceneObject> m_IconBg;

    void Start() override;
};

}  // namespace dirudu
