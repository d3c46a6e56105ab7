/*
 * Turns hovering over an edge area into a page turn. The hover report only raises a flag;
 * LateUpdate consumes it, adds up the time, starts the turn and eases the arrow's look. Edit mode
 * shows or hides the whole object, while pick-ups, drops and finished scrolls decide whether the
 * area is enabled. Both conditions, flag and enabled state, must hold for time to count.
 */
#include "home/icons/pages/PageSideArea.h"
#include "home/icons/pages/PageSideAreaHover.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "home/icons/AppIcon.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/pages/ScrolleViewController.h"

namespace dirudu {

void PageSideArea::Awake() {
    if (m_TurnPageSpriteRender) {
        m_TurnPageSpriteRender->SetDrawMode(engine::SpriteDrawMode::Sliced);
        // The resting size that ApplyLook eases back to, so it has to be taken before any hover
        // changes the sprite.
        m_OriginSpriteSize = m_TurnPageSpriteRender->size();
    }
    engine::Ref<PageSideArea> self(this);
    m_EditorModeToken = IconGroupMediator::OnEditorModeChanged().Subscribe([self](bool on) {
        if (self) self->OnEditorModeChanged(on);
    });
    // Comes last: the edit mode subscription above is what brings the object back.
    sceneObject()->SetActive(false);
}

void PageSideArea::OnDestroy() {
    if (m_EditorModeToken != 0) IconGroupMediator::OnEditorModeChanged().Unsubscribe(m_EditorModeToken);
    if (m_ScrolleViewController && m_CompletedToken != 0) m_ScrolleViewController->OnScrolleCompleted.Unsubscribe(m_CompletedToken);
    Listen(false);
}

void PageSideArea::OnEditorModeChanged(bool isEditorMode) {
    sceneObject()->SetActive(isEditorMode);
    if (!isEditorMode) {
        // Also clears the timer and the hover flag, so the next edit session starts from zero.
        SetAreaEnabled(false);
        Listen(false);
        return;
    }
    if (!m_Inited) {
        m_Inited = true;
        if (IconGroupMediator* mediator = IconGroupMediator::Instance()) m_ScrolleViewController = mediator->m_ScrolleViewController;
        if (m_ScrolleViewController) {
            engine::Ref<PageSideArea> self(this);
            m_CompletedToken = m_ScrolleViewController->OnScrolleCompleted.Subscribe([self] {
                if (self) self->UpdateAreaState();
            });
        }
    }
    // An icon may already be in hand when edit mode starts, and its pick-up event will not come
    // again.
    UpdateAreaState();
    Listen(true);
}

void PageSideArea::Listen(bool on) {
    // Keeps the handlers from being added twice. The flag below changes only once the bus is
    // found, so a call without a bus can be repeated later.
    if (on == m_Listening) return;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    m_Listening = on;
    const EventCenter::Handler pickup(this, &PageSideArea::OnPickupIcon);
    const EventCenter::Handler drop(this, &PageSideArea::OnDropIcon);
    if (on) {
        bus->AddEventListener(AppIcon::EVENT_PICKUP_ICON, pickup);
        bus->AddEventListener(AppIcon::EVENT_DROP_ICON, drop);
    } else {
        bus->RemoveEventListener(AppIcon::EVENT_PICKUP_ICON, pickup);
        bus->RemoveEventListener(AppIcon::EVENT_DROP_ICON, drop);
    }
}

void PageSideArea::OnPickupIcon(const std::any&, const EventCenter::Args&) { UpdateAreaState(); }

// Switches off without asking the mediator, so it does not matter whether the carrying state has
// been cleared yet.
void PageSideArea::OnDropIcon(const std::any&, const EventCenter::Args&) { SetAreaEnabled(false); }

void PageSideArea::UpdateAreaState() {
    if (!m_ScrolleViewController) return;
    IconGroupMediator* mediator = IconGroupMediator::Instance();
    // Without a mediator the carrying test is skipped and the page position alone decides.
    if (mediator && !mediator->IsCarryingIcon()) {
        SetAreaEnabled(false);
        return;
    }
    SetAreaEnabled(areaSide == AreaSideEnum::Right ? !m_ScrolleViewController->IsCurrentPageLast()
                                                   : !m_ScrolleViewController->IsCurrentPageFirst());
}

void PageSideArea::SetAreaEnabled(bool enabled) {
    m_AreaEnabled = enabled;
    if (engine::Ref<engine::BoxCollider> box = sceneObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(enabled);
    if (turnPageTF) turnPageTF->sceneObject()->SetActive(enabled);
    // Restarts on every call, even when the area was already enabled, so a scroll that ends
    // mid-hover starts the count again.
    m_HoverTimer = 0.0f;
    if (!enabled) m_IsHovering = false;
}

void PageSideArea::TriggerArea() {
    // Disabled before the move, so that a scroll completed during the call can enable the area
    // again without being overruled here.
    SetAreaEnabled(false);
    IconGroupMediator* mediator = IconGroupMediator::Instance();
    if (!mediator) return;
    if (areaSide == AreaSideEnum::Right)
        mediator->MoveToNextPage();
    else
        mediator->MoveToLastPage();
}

void PageSideArea::LateUpdate() {
    const bool hovered = m_IsHovering && m_AreaEnabled;
    if (hovered && m_HoverTimer < HOVER_DURATION) {
        // At 0.02 s a frame, the 0.7 s are reached after about 35 hovered frames.
        m_HoverTimer += engine::Time::deltaTime();
        if (m_HoverTimer >= HOVER_DURATION) {
            TriggerArea();
            m_HoverTimer = 0.0f;
        }
    }
    ApplyLook(hovered);
    // Each hit counts for one frame; without this a single report would keep the timer running.
    m_IsHovering = false;
}

void PageSideArea::ApplyLook(bool hovered) {
    // At 60 frames a second k is about 0.27; from 1/16 s a frame upwards it is 1 and the look
    // snaps to its target.
    const float k = engine::Mathf::Clamp(16.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    if (m_TurnPageSpriteRender) {
        const engine::Vector2 size = m_TurnPageSpriteRender->size();
        const engine::Vector2 target = hovered ? engine::Vector2(size.x, HOVER_SPRITE_HEIGHT) : m_OriginSpriteSize;
        m_TurnPageSpriteRender->SetSize(engine::Vector2::Lerp(size, target, k));
    }
    if (!turnPageTF) return;
    const float towardsPage = areaSide == AreaSideEnum::Right ? -HOVER_MOVE_OFFSET : HOVER_MOVE_OFFSET;
    const engine::Vector3 position = hovered ? engine::Vector3(towardsPage, 0.0f, 0.0f) : engine::Vector3::zero;
    turnPageTF->SetLocalPosition(engine::Vector3::Lerp(turnPageTF->localPosition(), position, k));
    // Shrinks the whole arrow while the sprite gets taller: from a height of 3, the hovered arrow
    // ends at 4.5 * 0.8 = 3.6, still taller than at rest.
    const float scale = hovered ? HOVER_SPRITE_SCALE : 1.0f;
    turnPageTF->SetLocalScale(engine::Vector3::Lerp(turnPageTF->localScale(), engine::Vector3::one * scale, k));
}

}  // namespace dirudu

namespace dirudu {

// True means only that an area is there. A disabled one also answers true, and LateUpdate then
// ignores the hover.
bool HoverPageSideArea(const engine::Ref<engine::SceneObject>& object) {
    engine::Ref<PageSideArea> area = object ? object->GetComponent<PageSideArea>() : nullptr;
    if (!area) return false;
    area->OnHovering();
    return true;
}

}  // namespace dirudu
