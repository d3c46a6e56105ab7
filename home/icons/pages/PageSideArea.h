#pragma once

#include <any>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class ScrolleViewController;

enum class AreaSideEnum { Left = 0, Right = 1 };

// An edge arrow of the icon pages, there only in edit mode and enabled only while an icon is
// carried and a page lies its way: a carried icon's laser resting on it for 0.7 s turns one page
// (Right on, Left back). The arrow grows towards the page while hovered. Main thread.
class PageSideArea : public engine::Behaviour {
public:
    static constexpr float HOVER_DURATION = 0.7f;
    static constexpr float HOVER_MOVE_OFFSET = 0.05f;
    static constexpr float HOVER_SPRITE_HEIGHT = 4.5f;
    static constexpr float HOVER_SPRITE_SCALE = 0.8f;

    AreaSideEnum areaSide = AreaSideEnum::Right;
    engine::Ref<engine::Transform> turnPageTF;
    engine::Ref<engine::SpriteRenderer> m_TurnPageSpriteRender;

    // Called by the carried icon's ray each frame it hits the area.
    void OnHovering() { m_IsHovering = true; }
    void UpdateAreaState();
    void SetAreaEnabled(bool enabled);
    void TriggerArea();
    bool isAreaEnabled() const { return m_AreaEnabled; }
    float hoverTimer() const { return m_HoverTimer; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnEditorModeChanged(bool isEditorMode);
    void OnPickupIcon(const std::any& sender, const EventCenter::Args& args);
    void OnDropIcon(const std::any& sender, const EventCenter::Args& args);
    void ApplyLook(bool hovered);
    void Listen(bool on);

    engine::Vector2 m_OriginSpriteSize;
    float m_HoverTimer = 0.0f;
    bool m_IsHovering = false;
    bool m_Inited = false;
    bool m_AreaEnabled = false;
    bool m_Listening = false;
    engine::Ref<ScrolleViewController> m_ScrolleViewController;
    engine::EventToken m_EditorModeToken = 0;
    engine::EventToken m_CompletedToken = 0;
};

}  // namespace dirudu
