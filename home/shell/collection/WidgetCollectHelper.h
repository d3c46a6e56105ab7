#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"

namespace dirudu {

class MovableWidget;
class OpenedWidgetList;

enum class WidgetCollectStateEnum { COLLECT_READY = 0, COLLECT_ING = 1 };

// Arranges the open windows the window manager shares with it: gathering them in front of the
// user in one or two rows on a circle ("collect"), the photo window beside them, and two layouts
// around a main window held by the laser: the surround layout (the others on an arc beside it,
// following it every frame) and the theatre layout (the main window far and large, the others
// small below it). Lives on the object "WidgetCollectHelper" kept across scene loads. Main thread.
class WidgetCollectHelper : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "WidgetCollectHelper";

    static constexpr float COLLECT_WIDGET_DURATION = 0.5f;
    static constexpr float COLLECT_RESET_DELAY = 0.6f;
    static constexpr float CollectRadius = 3.78f;
    static constexpr float WidgetGapAngle = 0.0f;
    static constexpr float CollectScaleRatio = 0.72f;
    static constexpr float CollectVerticalSpace = 0.37f;
    static constexpr float PHOTO_COLLECT_SCALE = 0.7f;
    static constexpr float CIRCLE_LAYOUT_MAIN_WIDGET_DISTANCE = 3.0f;
    static constexpr float CIRCLE_LAYOUT_MAIN_WIDGET_SCALE_DEFAULT = 1.4f;
    static constexpr float CIRCLE_LAYOUT_MAIN_WIDGET_SCALE_MIN = 0.7f;
    static constexpr float CIRCLE_LAYOUT_MAIN_WIDGET_SCALE_MAX = 2.8f;
    static constexpr float CIRCLE_LAYOUT_WIDGET_ANGLE_SPACE = 2.0f;
    static constexpr float THEATER_LAYOUT_MAIN_WIDGET_DISTANCE = 10.0f;
    static constexpr float THEATER_LAYOUT_MAIN_WIDGET_SCALE_MIN = 2.0f;
    static constexpr float THEATER_LAYOUT_HORIZONTAL_WIDGET_SCALE = 5.64f;
    static constexpr float THEATER_LAYOUT_VERTICAL_WIDGET_SCALE = 4.3f;
    static constexpr float THEATER_LAYOUT_CHILD_WIDGET_SCALE = 2.25f;
    static constexpr float THEATER_LAYOUT_SPECIAL_SCALE_RATE_IN_SLAM_0DOF = 0.72f;

    static constexpr const char* WEB_BACK_FROM_MAX = "Event_WebViewModule_BackFromMax";

    // The browser's part of a collection: whether its windows are in the around layout with one
    // maximised, and re-arranging them after the rows are placed. The browser registers it.
    struct WebLayoutHook {
        std::function<bool()> IsAroundLayout;
        std::function<bool()> IsOneWebMax;
        std::function<void(bool immediate)> EnterAroundLayout;
    };
    static void RegisterWebLayoutHook(WebLayoutHook hook);

    // The manager's own list, not a copy.
    void Init(OpenedWidgetList* list) { m_CurrentOpenedWidgetList = list; }
    void SetOpenedWidgetList(OpenedWidgetList* list) { m_CurrentOpenedWidgetList = list; }
    OpenedWidgetList* openedWidgetList() const { return m_CurrentOpenedWidgetList; }
    WidgetCollectStateEnum CurrentWidgetCollectState = WidgetCollectStateEnum::COLLECT_READY;

    void CollectAllWidgets(bool immediate);
    void CollectPhotoGalleryWidget(const engine::Ref<MovableWidget>& photoWidget, bool immediate, bool rightSide);
    // Sorts the list left to right and gives one pose per window.
    void CaculateWidgetsCollectPoseArray(std::vector<engine::Ref<MovableWidget>>& widgetList,
                                         std::vector<engine::Vector3>& posArr, std::vector<engine::Quaternion>& rotArr);
    static void SortWidgetListByCenter(std::vector<engine::Ref<MovableWidget>>& widgetList, const engine::Pose& centerPose);
    void DelayResetCollectState();
    static bool IsPhotoWidgetContent(const engine::Ref<MovableWidget>& widget);
    static bool IsInSlam0Dof();

    void EnterCircleLayout(const engine::Ref<MovableWidget>& widget);
    void RemoveOtherWidgetsFromCircleWidget();
    void ArrangeCircleLayout();
    bool IsCircleLayoutActive() const { return m_CircleRunning; }
    const std::vector<engine::Ref<MovableWidget>>& widgetsInCircle() const { return m_WidgetsInCircle; }

    void EnterTheaterLayout(const engine::Ref<MovableWidget>& widget);
    void SetOtherWidgetsAroundTheaterWidget();
    void RemoveOtherWidgetsFromTheaterWidget();
    void ShowOtherWidgetsLocationTip();
    static float GetTheaterLayoutMainWidgetScale(bool isVertical);
    std::vector<engine::Ref<MovableWidget>> GetOtherLayoutWidgets() const;
    engine::Ref<MovableWidget> currentMainWidget() const { return m_CurrentMainWidget; }

    static bool CanArrangeLayout(const engine::Ref<MovableWidget>& widget);
    static float GetWidgetWidth(const engine::Ref<MovableWidget>& widget);
    static void SetWidgetMinScale(const engine::Ref<MovableWidget>& widget, float scale);
    static void SetWidgetMaxScale(const engine::Ref<MovableWidget>& widget, float scale);

    // The centre pose: at the head, looking along its forward, level when gravity is used.
    static engine::Pose CenterPose();

    void Update() override;

protected:
    void OnDestroy() override;

private:
    // The saved physics body of a window in the theatre layout, to put back on leaving.
    struct RemovedBody {
        engine::Ref<MovableWidget> widget;
        float mass;
        float drag;
        float angularDrag;
        bool useGravity;
        bool isKinematic;
        int constraints;
        int interpolation;
        int detection;
    };
    void StartCircleRoutine();
    void StopCircleRoutine();
    void ReleaseDeselectHandler();
    void RestoreRemovedBodies();
    std::vector<engine::Ref<MovableWidget>> OpenWidgets() const;

    OpenedWidgetList* m_CurrentOpenedWidgetList = nullptr;
    tween::Tween m_ResetCollectStateTween;
    engine::Ref<MovableWidget> m_CurrentMainWidget;
    std::vector<engine::Ref<MovableWidget>> m_WidgetsInCircle;
    float m_CircleTmpScaleMin = 0.0f;
    float m_CircleTmpScaleMax = 0.0f;
    float m_OtherWidgetMinScale = 0.0f;
    int m_OtherWidgetsLocationTipDialogID = 0;
    int m_OtherWidgetsTemporarilyHideTipDialogID = 0;
    // The surround routine: its first step gathers the windows, the later ones arrange them.
    bool m_CircleRunning = false;
    bool m_CircleGathered = false;
    engine::EventToken m_DeselectToken = 0;
    std::vector<RemovedBody> m_RemovedBodies;
};

}  // namespace dirudu
