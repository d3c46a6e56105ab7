#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "home/dialogs/notifications/SwipeTrigger.h"

namespace dirudu {

class PointableItem;
struct NotificationInfo;

// One notification card: slides in, stays 10 s and fades out, or is swiped sideways off the list
// while the laser is on it; then it shrinks away and is gone.
class NotificationListCellView : public engine::Behaviour {
public:
    static constexpr float LIFE_SECONDS = 10.0f;
    static constexpr float LEAVE_SECONDS = 0.15f;
    static constexpr const char* APPEAR = "appear";
    static constexpr const char* DISAPPEAR = "disappear";

    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_ContentTitle;
    engine::Ref<engine::Text> m_ContextText;
    engine::Ref<SwipeTrigger> m_SwipeTrigger;
    engine::Ref<PointableItem> m_InteractiveItem;
    engine::Ref<engine::RectTransform> m_ContentAnchor;

    void UpdateContent(const NotificationInfo& notificationInfo);
    void OnSwipe(SwipeTrigger::SwipeDirection direction, float distance);
    void FadeExit();
    void Shrink();
    void OnHover();
    void OnOut();

    bool isExiting() const { return m_IsExiting; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::LayoutElement> m_LayoutElement;
    bool m_IsExiting = false;
};

}  // namespace dirudu
