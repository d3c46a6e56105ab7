#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class MovableWidget;
class PointableItem;

// The icon and label over a window: gone at once while the window is not pointed at or the item
// is hovered, else easing back in frame by frame.
class WidgetIconLabelFadeBehaviour : public engine::Behaviour {
public:
    engine::Ref<MovableWidget> m_Widget;
    engine::Ref<PointableItem> m_InteractiveItem;
    float m_TargetAlpha = 1.0f;
    float m_FadeSpeed = 1.0f;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
};

}  // namespace dirudu
