/*
 * Turns a carried icon's rest on the area into a new group or a page turn. OnHovering adds up the
 * time and marks the frame, while Update clears the mark and resets the timer once a frame passes
 * without one. TryInsertGroup then chooses between turning the page and inserting, with inserts
 * spaced by a time that all areas share. The sizes read in Init are the base of each later resize.
 */
#include "home/icons/groups/IconGroupSideArea.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/groups/IconGroupEntity.h"
#include "home/icons/groups/IconGroupPanel.h"

namespace dirudu {

void IconGroupSideArea::Awake() { Init(); }

void IconGroupSideArea::Init() {
    if (m_Inited) return;
    m_Inited = true;
    m_Collider = GetComponent<engine::BoxCollider>();
    if (m_Collider) m_OriginColliderSize = m_Collider->size();
    if (engine::Ref<engine::RectTransform> rect = transform().As<engine::RectTransform>())
        m_OriginWidth = rect->rect().width;
    else if (m_Collider)
        m_OriginWidth = m_OriginColliderSize.x;
    // Comes after the sizes are read, because SetAreaExpand computes from them.
    if (areaSide == AreaSideEnum::Left) SetAreaExpand(true);
}

void IconGroupSideArea::OnEnable() {
    m_HoverTimer = 0.0f;
    m_HoveringFlag = 0;
}

void IconGroupSideArea::SetAreaExpand(bool expand) {
    // The panel's Update calls this every frame for the right area, so an unchanged state must
    // cost nothing.
    if (expand == m_IsExpanded) return;
    m_IsExpanded = expand;
    const float width = expand ? m_OriginWidth * EXPAND_WIDTH_RATIO : m_OriginWidth;
    if (m_Collider) m_Collider->SetSize(engine::Vector3(width, m_OriginColliderSize.y, m_OriginColliderSize.z));
    // The area hangs on the panel's edge and reaches outwards by its width.
    const float outwards = areaSide == AreaSideEnum::Right ? width * 0.5f : -width * 0.5f;
    if (engine::Ref<engine::RectTransform> rect = transform().As<engine::RectTransform>()) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
        // A width of 40 expanded to 80 moves a right area from 20 to 40, so its inner edge stays
        // on the panel's edge while the outer one moves out.
        rect->SetAnchoredPosition(engine::Vector2(outwards, rect->anchoredPosition().y));
    }
}

void IconGroupSideArea::OnHovering(const engine::Ref<IconMotionAnchor>& motionAnchor) {
    m_HoveringFlag = 1;
    m_HoverTimer += engine::Time::deltaTime();
    if (m_HoverTimer > HOVER_DURATION && motionAnchor) {
        // Once per hover: the timer cannot reach the duration again until the hover ends.
        m_HoverTimer = std::numeric_limits<float>::lowest();
        TryInsertGroup();
    }
}

void IconGroupSideArea::Update() {
    // The mark outlasts one Update, so it does not matter whether OnHovering runs before or after
    // Update within a frame.
    if (m_HoveringFlag == 0) m_HoverTimer = 0.0f;
    m_HoveringFlag = 0;
}

void IconGroupSideArea::TryInsertGroup() {
    if (m_IconGroupPanel && m_IconGroupPanel->IsEmpty()) return;
    IconGroupMediator* mediator = IconGroupMediator::Instance();
    if (!mediator) return;
    // Stands before the interval check, so a page turn is neither held back by a recent insert nor
    // counted as one.
    if (groupEntity && groupEntity->IsLastInPage && mediator->IsCurrentPageFull()) {
        mediator->MoveToNextPage();
        return;
    }
    const float now = engine::Time::unscaledTime();
    // The shared time starts at the lowest float, so the first insert passes.
    if (now - m_LastInsertTime < MIN_INSERT_GROUP_INTERVAL) return;
    m_LastInsertTime = now;
    mediator->InsertGroup(mediator->CreateNewGroup(mediator->CachedGroupName), groupEntity ? groupEntity->Index : 0,
                          transform()->position(), false, areaSide == AreaSideEnum::Right ? 1 : -1);
}

}  // namespace dirudu
