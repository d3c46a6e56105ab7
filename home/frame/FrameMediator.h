#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/Routine.h"
#include "framework/events/EventCenter.h"
#include "home/frame/model/FrameInfo.h"
#include "home/icons/OpenAppInfoBody.h"
#include "mvc/Mediator.h"
#include "sdk/input/state/ControllerState.h"

namespace dirudu {

class AppInfo;
class FrameViewBase;
class FrameViewManager;

// The controller of the home wall. Once the home has started it builds one view per frame of
// the frame proxy in the saved arrangement and follows frames added and removed; it runs edit
// mode (a long press picks a frame up and every frame shakes; a click on nothing or HOME ends
// it); and it opens what an entry stands for by its application type: phone application, MR
// application (after the capture is stopped while one runs), built-in widget, bundle or web page.
// Main thread.
class FrameMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "FrameMediator";
    // Touch-pad movement up to which a click on nothing still ends edit mode.
    static constexpr float JUDGE_TOUCH_MOVED_DISTANCE = 0.1f;
    static constexpr float NATIVE_START_SCALE = 0.2f;
    static constexpr float RECORDING_TIP_DELAY = 0.3f;
    static constexpr float RECORDING_OPEN_DELAY = 2.8f;
    static constexpr float RECORDING_TIP_SECONDS = 2.0f;
    static constexpr float ENTERING_TIP_SECONDS = 2.0f;
    static constexpr float NOT_SUPPORT_TIP_SECONDS = 3.0f;
    static constexpr const char* RECORDING_DIALOG_LABEL = "DialogOpenMRWhileRecording";
    static constexpr const char* NOT_SUPPORT_DIALOG_LABEL = "DialogAppNotSupportOnDevice";
    static constexpr const char* TUTORIAL_WIDGET = "TutorialWidgetContent";
    static constexpr const char* LIVE_WIDGET = "LiveWindowWidgetContent";
    static constexpr const char* CLOUDXR_WIDGET = "CloudXRWidgetContent";
    static constexpr const char* BICYCLE_WIDGET = "BicycleWidgetContent";
    static constexpr const char* CLOUDXR_ACTIVITY = "ai.zelvo.cloudxrclient.CloudXRActivity";
    static constexpr const char* INTENT_CLASS = "android.content.Intent";

    // The root is an optional view object; a home-frame menu on it hosts the wall when the frame
    // module has none.
    explicit FrameMediator(engine::Ref<engine::Transform> root = nullptr);
    ~FrameMediator() override;

    bool AnyPicked() const { return static_cast<bool>(m_CurrentPickedFrame); }
    bool IsEditFrameLayout() const { return m_InEditorMode; }
    void SetIsEditFrameLayout(bool value) { m_InEditorMode = value; }
    FrameViewManager* GetFrameViewManager() const { return m_FrameViewManager.get(); }
    const engine::Ref<FrameViewBase>& CurrentPickedFrame() const { return m_CurrentPickedFrame; }
    static int& NotSupportOpenTutorialDialogID();

    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const mvc::Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

    void RefreshView();
    // (smallest x, largest x + width), both starting at 0.
    static std::pair<int, int> CalculateMaxRegion(const FrameInfoList& frames);

    void OpenAppInfo(const std::shared_ptr<AppInfo>& entry, const engine::Ref<engine::Transform>& sender);
    void OpenNativeApp(const std::shared_ptr<AppInfo>& entry, const engine::Ref<engine::Transform>& sender);
    void OpenMRStandalone(const std::shared_ptr<AppInfo>& entry);
    void OpenMRWidget(const std::shared_ptr<AppInfo>& entry, const engine::Ref<engine::Transform>& sender);
    void OpenWebView(const std::shared_ptr<AppInfo>& entry, const engine::Ref<engine::Transform>& sender);
    bool TryOpenTutorial();

    void OnPickUpFrame(const engine::Ref<FrameViewBase>& view);
    void DropCurrentPickedFrameView(bool goBack);
    void StopEditorMode();
    void OnPressDownTrigger();
    void OnClickTrigger();
    void OnFrameInfoAdded(const std::shared_ptr<FrameInfo>& frameInfo);
    void OnFrameInfoRemoved(const std::shared_ptr<FrameInfo>& frameInfo);

private:
    static engine::Routine AsyncRefreshView(FrameMediator* self, std::weak_ptr<int> life);
    static bool HomeStarted();
    void CreateFrameViewManager();
    void OpenMRWhileRecording(const std::shared_ptr<AppInfo>& entry);
    void StartCloudXRActivity();
    void OpenWindow(const std::shared_ptr<AppInfo>& entry, const engine::Ref<engine::Transform>& sender);
    void FeedFrame(const std::shared_ptr<FrameInfo>& frameInfo);
    void SaveFrameLayout();
    std::shared_ptr<class FrameInfoProxy> FrameProxy() const;
    void OnFrameInfoAddedEvent(const std::any& sender, const EventCenter::Args& args);
    void OnFrameInfoRemovedEvent(const std::any& sender, const EventCenter::Args& args);

    engine::Ref<engine::Transform> m_Root;
    std::unique_ptr<FrameViewManager> m_FrameViewManager;
    engine::Ref<FrameViewBase> m_CurrentPickedFrame;
    bool m_InEditorMode = false;
    engine::Vector2 m_PressDownPos;
    std::shared_ptr<int> m_Life;
    ControllerState::ButtonAction m_PressDownAction;
    ControllerState::ButtonAction m_ClickAction;
    bool m_Listening = false;
};

}  // namespace dirudu
