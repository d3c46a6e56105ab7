#pragma once

#include <any>
#include <array>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class HomeCenter;
class MovableWidget;
class ScanManager;
class SmartLayoutRoot;

// The surround arrangement of browser windows: five slots on an arc around the wearer, 0 to 4
// from left to right with 2 in the middle, handed out from the middle outwards. It tracks which
// window stands in which slot, closes gaps towards the middle when a window closes, shows add
// markers beside the used slots, turns with horizontal swipes on the touch pad and snaps by one
// slot step, moves the others aside for a maximised window and faces the wearer on request. In
// the free state it spreads the open windows on a free grid instead. The browser's mediator owns
// the one layout; the windows' contents and bars call it too. Main thread.
class Layout5 : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "WebView/Layout5";
    static constexpr const char* OBJECT_NAME = "WebViewLayout";
    static constexpr int SlotCount = 5;
    static constexpr int CenterSlot = 2;
    // Degrees of turn per pad unit of horizontal travel.
    static constexpr float RotateSpeed = 8.0f;
    // Pad units of travel a swipe needs to step the ring.
    static constexpr float StepThreshold = 0.3f;
    static constexpr float SnapSeconds = 0.3f;
    static constexpr float EnterSeconds = 0.5f;
    static constexpr float MoveSeconds = 0.2f;
    static constexpr float AvoidSeconds = 0.3f;
    static constexpr float SlideTipSeconds = 2.5f;
    // The order free slots are handed out in.
    static constexpr std::array<int, SlotCount> SlotOrder{2, 3, 1, 4, 0};

    // The slot objects by slot number; each carries its add marker and is active while it shows.
    std::vector<engine::Ref<engine::Transform>> TransList;
    float _defaultRadius = 3000.0f;
    float _defaultAngle = 30.0f;

    // The layout under the home centre, offset metres along the main camera's forward direction.
    static engine::Ref<Layout5> Create(float offset);

    void EnterLayout(const engine::Ref<MovableWidget>& centerWidget);
    void EnterAroundLayout(bool immediate);
    void EnterFreeGridLayout(const engine::Ref<MovableWidget>& centerWidget, const engine::Ref<SmartLayoutRoot>& layoutRoot);
    void CloseWeb(const engine::Ref<MovableWidget>& widget);
    void MoveWidget(int from, int to);
    void MoveToFrontPos(bool usingGravity);
    void AvoidMaxWidget(const engine::Ref<MovableWidget>& widget);
    // The first free slot in the order 2, 3, 1, 4, 0; -1 when all are used.
    int GetBlankPosIndex() const;
    engine::Ref<engine::Transform> GetTransformByIndex(int index) const;
    void OpenNewWeb(const engine::Ref<MovableWidget>& widget, int index);
    // Every slotted window under the layout, so it turns and moves with it.
    void AllWidgetBeChild();
    void HidePlusDisplay();
    // The markers of the free neighbours of every used slot, in Around with no window maximised.
    void RefreshAddBtnDisplay();
    void MoveScaleToChild();

    // The slot of the window, -1 without one.
    int SlotOf(const engine::Ref<MovableWidget>& widget) const;
    bool IsUsed(int index) const;
    const engine::Ref<MovableWidget>& WidgetAt(int index) const;
    bool IsRotating() const { return _isRotatingWeb; }
    bool CanRotate() const { return _canRotate; }
    float RotateValue() const { return _rotateVal; }
    int SlideTipDialogId() const { return _aroundLayoutDialogId; }
    // Forgets the slide tip, as a new run would (tests).
    static void ResetSlideTip() { _aroundLayoutDialogId = 0; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void PlaceSlots();
    void BeChildOfLayout5(const engine::Ref<MovableWidget>& widget, int index);
    void CheckDisplay(int index);
    bool InRange(int index) const { return index >= 0 && index < static_cast<int>(TransList.size()) && index < SlotCount; }
    bool SwipeActive();
    void OnAvoidHitWidgets(const std::any& sender, const EventCenter::Args& args);
    void OnShowAllOpenedWidget(const std::any& sender, const EventCenter::Args& args);
    void Listen(bool listen);

    std::array<int, SlotCount> _displayArray{};
    std::vector<engine::Ref<MovableWidget>> _widgets = std::vector<engine::Ref<MovableWidget>>(SlotCount);
    float _rotateVal = 0.0f;
    bool _isRotatingWeb = false;
    bool _canRotate = true;
    bool m_Listening = false;
    engine::Ref<HomeCenter> m_Home;
    engine::Ref<ScanManager> m_Scan;
    // Once a run.
    static inline int _aroundLayoutDialogId = 0;
};

}  // namespace dirudu
