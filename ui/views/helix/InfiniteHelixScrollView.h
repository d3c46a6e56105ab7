#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "tween/Tween.h"

namespace dirudu {

class FocusTrigger;
class HelixScrollItem;

enum class DisplayState { Wall = 0, Helix = 1 };

// Shows its items either on a wall, at randomly chosen cells of a grid, or strung along a helix
// about a vertical axis that the touch pad scrolls up and down without end, with inertia, the
// items fading in over the lowest turn and out over the highest. Switching moves every item's
// content between its wall anchor and its helix place. The wall is locked against scrolling;
// the helix unlocks once its items have flown in. Built once by Init; main thread.
class InfiniteHelixScrollView : public engine::Behaviour {
public:
    static constexpr float MAX_SCROLL_SPEED = 20.0f;

    // Template path of an item; its root carries a HelixScrollItem.
    std::string m_HelixScrollItemPrefab;
    engine::Ref<engine::Transform> wallRoot;
    engine::Ref<engine::Transform> helixRoot;
    // The touch pad scrolls only while it has the focus; without one it never does.
    engine::Ref<FocusTrigger> m_FocusTrigger;

    float m_MoveSensitivity = 0.2f;
    float m_RotateSensitivity = 200.0f;
    float m_HelixRadius = 0.3f;
    float m_DistanceBetweenItems = 0.015f;
    float m_AngleBetweenItems = 30.0f;
    float m_TranslateDuration = 0.7f;

    ~InfiniteHelixScrollView() override;

    // Builds the wall anchors and the items; callers keep itemsCount <= wallWidth * wallHeight
    // (else the map's error is logged and nothing is built). Later calls do nothing.
    void Init(int itemsCount, int wallWidth, int wallHeight);
    void SwitchDisplayState(DisplayState displayState, bool atOnce);
    DisplayState CurrentDisplayState() const { return m_DisplayState; }
    // Null outside the items.
    engine::Ref<HelixScrollItem> GetHelixScrollItem(int index) const;
    // Locking also stops the inertia.
    void SetScrollLock(bool isLock);

    // Moves every item along the helix by deltaScroll (touch-pad units); the item that wraps
    // round continues the spiral at the end where it reappears.
    void ChangeScrollPosition(float deltaScroll);
    // Wraps the item's height and angle into range, poses it and fades it.
    void ApplyItemParams(const engine::Ref<HelixScrollItem>& item);
    // The neighbours in creation order, wrapping round; null for an item not in the view.
    engine::Ref<HelixScrollItem> GetPreviousItem(const engine::Ref<HelixScrollItem>& item) const;
    engine::Ref<HelixScrollItem> GetNextItem(const engine::Ref<HelixScrollItem>& item) const;
    void UpdateItemAlpha(const engine::Ref<HelixScrollItem>& item);
    // 1 on the wall; on the helix the fade in over the lowest turn and out over the highest.
    float GetItemAlphaByDistance(float distance) const;
    // The frame's touch-pad scroll or inertia; the frame step runs it while unlocked.
    void UpdateScrolling();

    bool scrollLocked() const { return m_ScrollLocked; }
    bool isBeingControlling() const { return m_IsBeingControlling; }
    float currentScrollSpeed() const { return m_CurrentScrollSpeed; }
    float maxDistance() const { return m_MaxDistance; }
    const std::vector<engine::Ref<engine::Transform>>& wallAnchors() const { return m_WallAnchorsList; }

protected:
    void Update() override;
    // Views built on this one: a sound as the items leave the wall, each item's flight onto the
    // helix, and a layout dropped so that the next Init builds it anew.
    virtual void OnSwitchingToHelix() {}
    virtual void FlyToHelix(const engine::Ref<HelixScrollItem>& item);
    void ClearLayout();
    int itemCount() const { return static_cast<int>(m_ScrollItemsList.size()); }
    bool inited() const { return m_Inited; }

private:
    void InitWallAnchors(const std::vector<std::vector<int>>& map, float cellWidth, float cellHeight);
    void TranslateToWall(bool atOnce);
    void TranslateToHelix(bool atOnce);
    int IndexOf(const engine::Ref<HelixScrollItem>& item) const;

    DisplayState m_DisplayState = DisplayState::Wall;
    std::vector<engine::Ref<HelixScrollItem>> m_ScrollItemsList;
    std::vector<engine::Ref<engine::Transform>> m_WallAnchorsList;
    float m_MaxDistance = 0.0f;
    float m_StartFadeDistance = 0.0f;
    float m_EndFadeDistance = 0.0f;
    bool m_IsBeingControlling = false;
    bool m_Inited = false;
    bool m_ScrollLocked = false;
    float m_CurrentScrollSpeed = 0.0f;
    tween::Tween m_DelaySetLockTween;
};

}  // namespace dirudu
