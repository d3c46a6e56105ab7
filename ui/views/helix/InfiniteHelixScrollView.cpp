/*
 * Lays items out along an endless vertical spiral that scrolls by touch, and moves their contents
 * to a flat wall and back. Init creates the wall anchors and then the items; item k and anchor k
 * belong together by list index. Scrolling passes from Update through UpdateScrolling to
 * ChangeScrollPosition, which moves the items and has ApplyItemParams wrap, pose and fade them.
 * SwitchDisplayState reparents only the contents, while the item roots stay on the spiral.
 * m_DisplayState decides whether fading applies, and m_ScrollLocked whether Update scrolls at all.
 */
#include "ui/views/helix/InfiniteHelixScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "tween/DelayedCall.h"
#include "ui/math/MathUtility.h"
#include "ui/views/helix/HelixScrollItem.h"

namespace dirudu {

namespace {

constexpr float kWallCellWidth = 0.12f;
constexpr float kWallCellHeight = 0.2f;
// Items over which the helix fades in at the bottom and out at the top.
constexpr int kFadeItems = 12;
// The glide loses a share of its speed per frame and would never quite reach zero, so below this
// it is stopped outright.
constexpr float kResidualSpeed = 0.005f;

}  // namespace

// The delayed unlock captures this, so it must not fire after the view is gone.
InfiniteHelixScrollView::~InfiniteHelixScrollView() { m_DelaySetLockTween.Kill(); }

void InfiniteHelixScrollView::Init(int itemsCount, int wallWidth, int wallHeight) {
    // A second call does nothing until ClearLayout resets the flag; a call that fails for lack of
    // a map leaves it unset and can be repeated.
    if (m_Inited) return;
    const auto map = MathUtility::GetRandomMap(1, 0, itemsCount, wallWidth, wallHeight);
    // The map has logged why; without a wall cell for every item nothing is built.
    if (!map) return;
    InitWallAnchors(*map, kWallCellWidth, kWallCellHeight);
    // From here the count is the number of anchors made, which keeps m_WallAnchorsList[k] valid
    // for the items below.
    itemsCount = static_cast<int>(m_WallAnchorsList.size());
    // With a spacing of 0.05 and 40 items the spiral is 2.0 high, fades in up to 0.6 and fades out
    // from 1.4. The zones stay apart from 24 items up. The three values must be set before the
    // items are posed, as wrapping and fading read them.
    m_MaxDistance = m_DistanceBetweenItems * static_cast<float>(itemsCount);
    m_StartFadeDistance = m_DistanceBetweenItems * static_cast<float>(kFadeItems);
    m_EndFadeDistance = m_MaxDistance - m_StartFadeDistance;
    for (int k = 0; k < itemsCount; ++k) {
        const engine::Ref<engine::SceneObject> clone = engine::Templates::Instantiate(m_HelixScrollItemPrefab, helixRoot);
        if (!clone) break;  // Instantiate has logged why
        const engine::Ref<HelixScrollItem> item = clone->GetComponent<HelixScrollItem>();
        if (!item) {
            engine::Debug::LogError("[InfiniteHelixScrollView] The item template '" + m_HelixScrollItemPrefab +
                                    "' has no HelixScrollItem on its root");
            // The clone is not in the list yet, so ClearLayout would never reach it.
            engine::Object::Destroy(clone);
            break;
        }
        item->CurrentDistance = static_cast<float>(k) * m_DistanceBetweenItems;
        item->CurrentAngle = static_cast<float>(k) * m_AngleBetweenItems;
        item->CurrentRadius = m_HelixRadius;
        // Brings the running angle into one turn: at 30° per item, item 25 starts at 750° and is
        // stored as 30°.
        ApplyItemParams(item);
        item->ApplyRadius();
        // Activated only once it is posed and faded.
        clone->SetActive(true);
        m_ScrollItemsList.push_back(item);
        if (m_DisplayState == DisplayState::Wall && item->m_ContentAnchor) {
            const engine::Ref<engine::Transform>& content = item->m_ContentAnchor;
            content->SetParent(m_WallAnchorsList[k], false);
            content->SetLocalPosition(engine::Vector3());
            content->SetLocalRotation(engine::Quaternion::identity);
            content->SetLocalScale(engine::Vector3::one);
        }
    }
    m_Inited = true;
}

void InfiniteHelixScrollView::InitWallAnchors(const std::vector<std::vector<int>>& map, float cellWidth,
                                              float cellHeight) {
    const int width = static_cast<int>(map.size());
    for (int x = 0; x < width; ++x) {
        const int height = static_cast<int>(map[x].size());
        for (int y = 0; y < height; ++y) {
            // Cells marked 1 are taken column by column and from the top down, and this order
            // decides which item gets which place. In a column of 5 cells 0.2 high, row 0 stands
            // at 0.8 and row 4 at 0.
            if (map[x][y] != 1) continue;
            const engine::Ref<engine::SceneObject> anchor =
                engine::SceneObject::Create("wall_anchor_" + std::to_string(m_WallAnchorsList.size()), wallRoot);
            // Row 0 is the top row; the wall is centred on its root across.
            anchor->transform()->SetLocalPosition(
                engine::Vector3(static_cast<float>(x) * cellWidth - static_cast<float>(width) * cellWidth * 0.5f,
                                static_cast<float>(height - 1 - y) * cellHeight, 0.0f));
            anchor->transform()->SetLocalRotation(engine::Quaternion::identity);
            anchor->transform()->SetLocalScale(engine::Vector3::one);
            m_WallAnchorsList.push_back(anchor->transform());
        }
    }
}

void InfiniteHelixScrollView::SwitchDisplayState(DisplayState displayState, bool atOnce) {
    // A repeated request neither restarts the glides nor extends the scroll lock.
    if (displayState == m_DisplayState) return;
    if (displayState == DisplayState::Helix) {
        // Runs while m_DisplayState is still Wall and the contents still hang on the wall.
        OnSwitchingToHelix();
        TranslateToHelix(atOnce);
    }
    else
        TranslateToWall(atOnce);
}

void InfiniteHelixScrollView::TranslateToWall(bool atOnce) {
    // Set before the loop, because UpdateItemAlpha reads it: in the wall state items that were
    // faded on the spiral become opaque.
    m_DisplayState = DisplayState::Wall;
    SetScrollLock(true);
    for (size_t k = 0; k < m_ScrollItemsList.size(); ++k) {
        const engine::Ref<HelixScrollItem>& item = m_ScrollItemsList[k];
        if (!item) continue;
        // Keeps the world pose, so the glide starts from where the content is seen now.
        if (item->m_ContentAnchor && k < m_WallAnchorsList.size()) item->m_ContentAnchor->SetParent(m_WallAnchorsList[k], true);
        if (atOnce)
            item->MoveContentAnchorToParentAtOnce();
        else
            item->MoveContentAnchorToParent(m_TranslateDuration);
        UpdateItemAlpha(item);
    }
    // The wall stays locked.
    m_DelaySetLockTween.Kill();
}

void InfiniteHelixScrollView::TranslateToHelix(bool atOnce) {
    m_DisplayState = DisplayState::Helix;
    for (const engine::Ref<HelixScrollItem>& item : m_ScrollItemsList) {
        if (!item) continue;
        if (item->m_ContentAnchor && item->m_OffsetAnchor) item->m_ContentAnchor->SetParent(item->m_OffsetAnchor, true);
        if (atOnce)
            item->MoveContentAnchorToParentAtOnce();
        else
            FlyToHelix(item);
        UpdateItemAlpha(item);
    }
    // No scrolling while the items fly in; real time, so a slowed clock does not hold it.
    m_DelaySetLockTween.Kill();
    // The wait also applies when atOnce has placed the contents without a glide.
    m_DelaySetLockTween = tween::DelayedCall(m_TranslateDuration, [this] { SetScrollLock(false); }, true);
}

void InfiniteHelixScrollView::FlyToHelix(const engine::Ref<HelixScrollItem>& item) {
    item->MoveContentAnchorToParent(m_TranslateDuration);
}

void InfiniteHelixScrollView::ClearLayout() {
    m_DelaySetLockTween.Kill();
    // Contents hang on either their item or a wall anchor, so they go with one of them.
    for (const engine::Ref<HelixScrollItem>& item : m_ScrollItemsList)
        if (item) engine::Object::Destroy(item->sceneObject());
    for (const engine::Ref<engine::Transform>& anchor : m_WallAnchorsList)
        if (anchor) engine::Object::Destroy(anchor->sceneObject());
    m_ScrollItemsList.clear();
    m_WallAnchorsList.clear();
    m_MaxDistance = m_StartFadeDistance = m_EndFadeDistance = 0.0f;
    m_CurrentScrollSpeed = 0.0f;
    m_Inited = false;
}

engine::Ref<HelixScrollItem> InfiniteHelixScrollView::GetHelixScrollItem(int index) const {
    if (index < 0 || index >= static_cast<int>(m_ScrollItemsList.size())) return {};
    return m_ScrollItemsList[index];
}

void InfiniteHelixScrollView::SetScrollLock(bool isLock) {
    m_ScrollLocked = isLock;
    // Drops the leftover speed, so scrolling starts from rest after unlocking instead of resuming
    // an old glide.
    if (isLock) m_CurrentScrollSpeed = 0.0f;
}

void InfiniteHelixScrollView::ApplyItemParams(const engine::Ref<HelixScrollItem>& item) {
    if (!item) return;
    // With a height of 2.0, a distance of -0.05 becomes 1.95. The check keeps Repeat from being
    // given a length of zero.
    if (m_MaxDistance > 0.0f) item->CurrentDistance = engine::Mathf::Repeat(item->CurrentDistance, m_MaxDistance);
    // Repeat brings a negative angle into range as adding 360 until it is not negative would.
    item->CurrentAngle = engine::Mathf::Repeat(item->CurrentAngle, 360.0f);
    // Rounding can turn a tiny negative angle into exactly 360, which is the same direction as 0.
    if (item->CurrentAngle >= 360.0f) item->CurrentAngle = 0.0f;
    item->ApplyLocalPose();
    UpdateItemAlpha(item);
}

void InfiniteHelixScrollView::UpdateItemAlpha(const engine::Ref<HelixScrollItem>& item) {
    if (item) item->ApplyAlpha(GetItemAlphaByDistance(item->CurrentDistance));
}

float InfiniteHelixScrollView::GetItemAlphaByDistance(float distance) const {
    // A start distance of zero means no layout is set up, and returning here also avoids dividing
    // by it.
    if (m_DisplayState == DisplayState::Wall || m_StartFadeDistance <= 0.0f) return 1.0f;
    float alpha = 1.0f;
    if (distance < m_StartFadeDistance)
        alpha = distance / m_StartFadeDistance;
    else if (distance > m_EndFadeDistance)
        alpha = 1.0f - (distance - m_EndFadeDistance) / m_StartFadeDistance;
    // With the zones at 0.6 and 1.4 of 2.0, distance 0.15 gives 0.25, 1.0 gives 1 and 1.7 gives
    // 0.5.
    return engine::Mathf::Clamp01(alpha);
}

int InfiniteHelixScrollView::IndexOf(const engine::Ref<HelixScrollItem>& item) const {
    for (size_t i = 0; i < m_ScrollItemsList.size(); ++i)
        if (m_ScrollItemsList[i].Get() == item.Get()) return static_cast<int>(i);
    return -1;
}

engine::Ref<HelixScrollItem> InfiniteHelixScrollView::GetPreviousItem(const engine::Ref<HelixScrollItem>& item) const {
    const int index = item ? IndexOf(item) : -1;
    if (index < 0) return {};
    const int count = static_cast<int>(m_ScrollItemsList.size());
    // Adding count first keeps the remainder from going negative: with 40 items, index 0 gives 39.
    return m_ScrollItemsList[(index + count - 1) % count];
}

engine::Ref<HelixScrollItem> InfiniteHelixScrollView::GetNextItem(const engine::Ref<HelixScrollItem>& item) const {
    const int index = item ? IndexOf(item) : -1;
    if (index < 0) return {};
    return m_ScrollItemsList[(index + 1) % m_ScrollItemsList.size()];
}

// Moves and turns the items by the same scroll amount, noting which one leaves the range before
// ApplyItemParams wraps it and hides the fact. The angle is mended only after the loop, when the
// neighbours have moved as well.
void InfiniteHelixScrollView::ChangeScrollPosition(float deltaScroll) {
    engine::Ref<HelixScrollItem> wrapped;
    for (const engine::Ref<HelixScrollItem>& item : m_ScrollItemsList) {
        if (!item) continue;
        item->CurrentDistance += m_MoveSensitivity * deltaScroll;
        item->CurrentAngle += m_RotateSensitivity * deltaScroll;
        // At the top itself the item wraps to 0 as well.
        if (item->CurrentDistance < 0.0f || item->CurrentDistance >= m_MaxDistance) wrapped = item;
        ApplyItemParams(item);
    }
    if (!wrapped) return;
    // The wrapped item goes on with the spiral where it reappears; it is fully faded there, so the
    // corrected angle shows from its next pose.
    if (deltaScroll < 0.0f) {
        // The full spiral need not be a whole number of turns: 40 items at 30° make 1200°, so an
        // item wrapping with its old angle would sit 120° off. Going down, item 0 reappears above
        // item 39 and takes that angle plus one step.
        if (const engine::Ref<HelixScrollItem> previous = GetPreviousItem(wrapped))
            wrapped->CurrentAngle = previous->CurrentAngle + m_AngleBetweenItems;
    } else if (deltaScroll > 0.0f) {
        // Going up, the last item reappears below item 0 and takes that angle minus one step.
        if (const engine::Ref<HelixScrollItem> next = GetNextItem(wrapped))
            wrapped->CurrentAngle = next->CurrentAngle - m_AngleBetweenItems;
    }
}

void InfiniteHelixScrollView::Update() {
    if (!m_ScrollLocked) UpdateScrolling();
}

void InfiniteHelixScrollView::UpdateScrolling() {
    const float deltaTime = engine::Time::deltaTime();
    if (m_FocusTrigger && m_FocusTrigger->IsFocusing()) {
        m_IsBeingControlling = ZVInput::IsTouching();
        if (m_IsBeingControlling) {
            const float dx = ZVInput::GetDeltaTouch().x;
            // Remembers the finger's speed for the glide after release; a frame of zero length
            // keeps the previous value.
            if (deltaTime > 0.0f) m_CurrentScrollSpeed = dx / deltaTime;
            // Dragging moves by the exact touch delta, without the speed limit. The sign matches
            // the glide below, so the motion goes on in the same direction on release.
            ChangeScrollPosition(-dx);
            return;
        }
    } else {
        // Losing focus in mid-drag ends the control, and the last speed carries on as a glide.
        m_IsBeingControlling = false;
    }
    if (std::fabs(m_CurrentScrollSpeed) > kResidualSpeed) {
        m_CurrentScrollSpeed = std::clamp(m_CurrentScrollSpeed, -MAX_SCROLL_SPEED, MAX_SCROLL_SPEED);
        // A 0.02 s frame takes off 4 %, so a speed of 1.0 drops to 0.96.
        m_CurrentScrollSpeed = engine::Mathf::Lerp(m_CurrentScrollSpeed, 0.0f, 2.0f * deltaTime);
        ChangeScrollPosition(-m_CurrentScrollSpeed * deltaTime);
    } else {
        m_CurrentScrollSpeed = 0.0f;
    }
}

}  // namespace dirudu
