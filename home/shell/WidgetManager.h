#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "framework/applist/APPType.h"
#include "framework/events/EventCenter.h"
#include "home/shell/OpenedWidgetList.h"
#include "home/shell/WidgetSpatialInfo.h"
#include "home/shell/window/MovableWidget.h"

namespace phone {
class JavaObject;
}

namespace dirudu {

template <class T>
class SingleTon;
class WidgetCollectHelper;

// Owns every floating window of the home space: it makes an entry's window from the design's
// template with the content its kind needs, keeps it for reuse once closed, opens it at a pose
// within the open-window limit (a tip when full), resets a window opened again, closes and
// destroys windows, answers counts and lists of open windows, marks each frame the window the
// laser points at, and ends the open durations of every application when the program quits.
// Arranging windows goes through the collection helper it makes in Init.
//
// Windows belong to entries by identity: an entry given as a shared object is that object, so
// two entries of one package are two windows. An entry given as a plain reference that is not
// one the manager holds is copied; such copies are found again by package and address, as the
// samples and module loaders that open a window from a passing entry expect. Main thread.
class WidgetManager {
public:
    using Entry = std::shared_ptr<AppInfo>;
    using OpenCallback = std::function<void(engine::Ref<MovableWidget>)>;

    static constexpr float EXTRA_AVOID_DISTANCE = 0.3f;
    static constexpr const char* LIMIT_DIALOG_LABEL = "WidgetManager";
    static constexpr const char* LIMIT_ICON = "Views/Dialogs/Icons/AppLimit";
    static constexpr const char* SHOW_ALL_OPENED_WIDGET = "Event_Home_Show_All_Opened_Widget";
    static constexpr const char* READY_TO_QUIT = "Event_Application_ReadyToQuit";
    static constexpr const char* AVOID_HIT_WIDGETS = "Event_Home_Avoid_Hit_Widgets";
    static constexpr const char* CONTENT_NAMESPACE = "ZELVO.HOME.";
    static constexpr float RESET_DURATION = 0.5f;
    static constexpr float LIMIT_TIP_SECONDS_COMMON = 3.82f;
    static constexpr float LIMIT_TIP_SECONDS_CLASSIC = 3.0f;

    // The process's manager; its windows belong to the engine run they were made in, so a new
    // run starts with none.
    static WidgetManager& Instance();

    // Where windows without a parent window live: the home centre's object once the main scene has
    // one, else the scene root.
    static engine::Ref<engine::Transform> WindowsParent();

    // Once: the per-frame pointing step, the quit listener and the collection helper.
    void Init();
    bool Inited() const { return m_Inited; }

    OpenedWidgetList& CurrentOpenedWidgetList() { return m_CurrentOpenedWidgetList; }
    int CurrentOpenedWidgetCount() const { return m_CurrentOpenedWidgetList.Count(); }
    engine::Ref<WidgetCollectHelper> GetWidgetCollectHelper() const { return m_WidgetCollectHelper; }
    int MaxOpenedWidgetNumber() const;
    // Set in the zero-degree-of-freedom mode: held windows stop growing once too wide.
    static bool& LimitWidgetMaxScaleByDistance();
    void AddOpenedWidgetListChangedListener(const OpenedWidgetList::ChangedHandler& handler);
    void RemoveOpenedWidgetListChangedListener(const OpenedWidgetList::ChangedHandler& handler);

    // Opens the entry's window at the pose (the default screen scale), or resets it when it is
    // open already; none at the limit or when no window can be made.
    engine::Ref<MovableWidget> OpenWidget(const AppInfo& info, const engine::Vector3& startPos,
                                          const engine::Quaternion& startRot, bool autoPickUp,
                                          const OpenCallback& onOpen = nullptr,
                                          engine::Ref<MovableWidget> parentWidget = nullptr);
    engine::Ref<MovableWidget> OpenWidget(const AppInfo& info, const engine::Vector3& startPos,
                                          const engine::Quaternion& startRot, const engine::Vector3& startScale,
                                          bool autoPickUp, const OpenCallback& onOpen = nullptr,
                                          engine::Ref<MovableWidget> parentWidget = nullptr);
    engine::Ref<MovableWidget> OpenWidget(const Entry& info, const engine::Vector3& startPos,
                                          const engine::Quaternion& startRot, bool autoPickUp,
                                          const OpenCallback& onOpen = nullptr,
                                          engine::Ref<MovableWidget> parentWidget = nullptr);
    engine::Ref<MovableWidget> OpenWidget(const Entry& info, const engine::Vector3& startPos,
                                          const engine::Quaternion& startRot, const engine::Vector3& startScale,
                                          bool autoPickUp, const OpenCallback& onOpen = nullptr,
                                          engine::Ref<MovableWidget> parentWidget = nullptr);
    // A further window for a new entry, counted as a similar web window until closed.
    engine::Ref<MovableWidget> OpenSimilarWidget(const Entry& info, const engine::Vector3& startPos,
                                                 const engine::Quaternion& startRot, const engine::Vector3& startScale,
                                                 bool autoPickUp, const OpenCallback& onOpen = nullptr,
                                                 engine::Ref<MovableWidget> parentWidget = nullptr);
    // Opens a prepared window; no limit check. Nothing for a window without content or one open.
    void OpenWidget(const engine::Ref<MovableWidget>& widget, const engine::Vector3& startPos,
                    const engine::Quaternion& startRot, const engine::Vector3& startScale, bool autoPickUp,
                    const OpenCallback& onOpen = nullptr);

    // The entry's window, made (not opened) when it has none; none for an entry whose kind has
    // no content.
    engine::Ref<MovableWidget> GetOrCreateWidget(const Entry& info, engine::Ref<MovableWidget> parentWidget = nullptr);
    // The entry's live window, or none.
    engine::Ref<MovableWidget> GetWidget(const AppInfo& info);
    engine::Ref<MovableWidget> GetWidget(const Entry& info);

    // Moves an open window back in front of the user over half a second, then pushes aside the
    // windows it lands on.
    void ResetWidget(const engine::Ref<MovableWidget>& widget);
    // True when no further window may open; then the limit tip shows unless one is up already.
    bool CheckOpenedWidgetCountFull(bool showTip);
    // In front of the head (lowered 0.2 m) or along the dominant laser, at the distance; upright
    // toward the head with gravity, else turned as the head is.
    engine::Pose GetWidgetOpenPose(float distanceFromCamera, bool frontOfCameraCenter) const;
    // In front of the head at the height of the icon pages, upright toward the head.
    engine::Pose GetWidgetOpenPoseInFront(float distanceFromCamera) const;

    // Closes the window (its content first); the window stays for reuse.
    void CloseWidget(const AppInfo& info);
    void CloseWidget(const engine::Ref<MovableWidget>& widget);
    void CloseSimilarWebWidget(const engine::Ref<MovableWidget>& widget);
    void CloseAllWidgets();
    // Every open window not in the list (all of them without one), in opening order.
    void CloseAllWidgetsExcept(const std::vector<engine::Ref<MovableWidget>>* excludedList);
    // Closes, forgets and destroys the entry's window; false when it had none.
    bool TryDestroyWidget(const AppInfo& info);
    bool TryDestroyWidget(const Entry& info);
    // The window of the last entry of the package; else closes and destroys the target window
    // (and answers false). Nothing for an empty package name.
    bool DestroyWidget(const engine::Ref<MovableWidget>& targetWidget, const std::string& packageName);
    void AddSimilarWebWidget(const engine::Ref<MovableWidget>& webWidget);
    void RemoveSimilarWebWidget(const engine::Ref<MovableWidget>& webWidget);

    bool IsWidgetOpened(const engine::Ref<MovableWidget>& movableWidget) const;
    int GetCurrentOpenedWidgetCount(APPType appType) const;
    int GetCurrentOpenedWebWidgetCount() const;
    std::vector<engine::Ref<MovableWidget>> GetCurrentOpenedWebWidgetList() const;
    // The first open web window whose page runs in the Android container; none when there is none.
    engine::Ref<MovableWidget> GetWebviewWidget(const phone::JavaObject& container) const;
    // The distinct addresses of the open web-page windows; none (not an empty list) without one.
    std::optional<std::vector<std::string>> GetCurrentOpenedWebUrlList() const;
    bool IsWidgetWeb(const engine::Ref<MovableWidget>& widget) const;
    std::vector<std::string> GetOpenedPackageNames() const;
    std::vector<WidgetSpatialInfo> GetOpenedWidgetSpatialInfos() const;
    engine::Ref<MovableWidget> GetPointingAtWidget() const;
    // No entry marks an application as protected against capture.
    bool IsAnySecureWidgetOpened() const { return false; }

    // Brings pushed-aside windows back.
    void ShowAllOpenedWidget(bool immediate);
    void CollectAllWidgets(bool immediate);
    // Pushes the windows of the list that the window overlaps behind it; each pushed window
    // pushes those of the rest it then overlaps, so none moves twice.
    void AvoidWidgetCollision(const engine::Ref<MovableWidget>& widget,
                              const std::vector<engine::Ref<MovableWidget>>& otherOpenedWidgets);
    // The move that puts the test window behind the main window's centre plane.
    engine::Vector3 GetAvoidMoveVector(const engine::Ref<MovableWidget>& mainWidget,
                                       const engine::Ref<MovableWidget>& testWidget) const;
    static void SetWidgetsTriggerEnabled(const std::vector<engine::Ref<MovableWidget>>& widgetList, bool isEnabled);
    // Moves every window in front of the head back together when any blocks the line of sight to
    // the target; always raises "Event_Home_Avoid_Hit_Widgets".
    void AvoidHitWidgets(const engine::Vector3& targetPosition);
    void AvoidHitWidgets(const engine::Ref<engine::Transform>& target);
    // Before a window goes to stand at a pose (at that scale): each other open window it would
    // cover there, as the wearer sees the two, slides along its own right axis to the side it
    // stands on, by the window's width or more, until the two no longer meet in the wearer's
    // view; so a window opens beside what is open rather than over it. A window the wearer carries
    // stays; one pushed back for the home's wall returns to its new place.
    void MakeRoomFor(const engine::Ref<MovableWidget>& widget, const engine::Pose& pose, const engine::Vector3& scale);
    // Moves the open windows whose bounds meet the window's aside by its width.
    void CheckWidgetCollision(const engine::Ref<MovableWidget>& widget, const engine::Vector3& startPos,
                              const engine::Quaternion& startRot);
    static bool IsAtRightSideOfTransform(const engine::Ref<engine::Transform>& selfTF,
                                         const engine::Ref<engine::Transform>& otherTF);
    // The content class the window was made with; empty for a window the manager did not make.
    std::string ContentClassOf(const engine::Ref<MovableWidget>& widget) const;

    void ShowCaptureContentInvalidWarning();
    void ShowRecordingModeAppSecurityWarning();

    // The pointing step: marks the nearest open window the laser hits (the earlier one on a tie)
    // unless something nearer that is not part of it takes the laser.
    void UpdateWidgetsPointingAtState();
    // The same over a given ray and raycast target.
    void UpdateWidgetsPointingAtState(const engine::Ray& ray, const engine::Ref<engine::SceneObject>& target);

private:
    friend class SingleTon<WidgetManager>;
    struct Record {
        Entry info;
        engine::Ref<MovableWidget> widget;
        // The content class the window was made with.
        std::string contentClass;
        // A copy of a passing entry: found by package and address.
        bool byValue = false;
    };

    WidgetManager() = default;
    void FollowRun();
    Record* Find(const AppInfo& info);
    Record* Find(const Entry& info);
    const Record* FindByWidget(const MovableWidget* widget) const;
    engine::Ref<MovableWidget> Live(Record* record);
    Entry KeyFor(const AppInfo& info, bool& byValue);
    engine::Ref<MovableWidget> OpenEntry(const Entry& info, bool byValue, const engine::Vector3& startPos,
                                         const engine::Quaternion& startRot, const engine::Vector3& startScale,
                                         bool autoPickUp, const OpenCallback& onOpen,
                                         engine::Ref<MovableWidget> parentWidget);
    engine::Ref<MovableWidget> CreateWidget(const Entry& info, bool byValue, engine::Ref<MovableWidget> parentWidget);
    void DestroyRecord(std::size_t index);
    void AvoidWidgetCollision(const engine::Ref<MovableWidget>& widget,
                              const std::shared_ptr<std::vector<engine::Ref<MovableWidget>>>& others);
    void OnApplicationReadyToQuit(const std::any& sender, const EventCenter::Args& args);
    int ShowWarning(const std::string& key, int shownId);

    std::uint64_t m_Run = 0;
    bool m_Inited = false;
    std::vector<Record> m_WidgetDict;
    OpenedWidgetList m_CurrentOpenedWidgetList;
    engine::Ref<WidgetCollectHelper> m_WidgetCollectHelper;
    std::vector<engine::Ref<MovableWidget>> m_SimilarWebWidget;
    int m_CaptureContentInvalidDialogID = 0;
    int m_RecordingModeAppSecurityDialogID = 0;
    Action m_PointingCallback;
};

}  // namespace dirudu
