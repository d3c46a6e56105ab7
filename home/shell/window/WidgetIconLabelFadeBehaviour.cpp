/*
 * Drives a canvas group's alpha directly each frame, without a tween, so hiding is instant and
 * showing gradual.
 */
#include "home/shell/window/WidgetIconLabelFadeBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/input/PointableItem.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {

void WidgetIconLabelFadeBehaviour::Awake() {
    m_CanvasGroup = GetComponent<engine::CanvasGroup>();
    if (!m_CanvasGroup) m_CanvasGroup = sceneObject()->AddComponent<engine::CanvasGroup>();
}

void WidgetIconLabelFadeBehaviour::Update() {
    if (!m_Widget || !m_InteractiveItem) return;
    // The step is a fraction of the remaining distance: at speed 1 with 0.02 s frames, alpha goes
    // from 0 to 0.02 and then to 0.0396, so it nears 1 ever more slowly.
    if (!m_Widget->isBeingPointAt() || m_InteractiveItem->IsHovering)
        m_CanvasGroup->SetAlpha(0.0f);
    else
        m_CanvasGroup->SetAlpha(engine::Mathf::Lerp(m_CanvasGroup->alpha(), 1.0f,
                                                   engine::Time::deltaTime() * m_FadeSpeed));
}

}  // namespace dirudu
