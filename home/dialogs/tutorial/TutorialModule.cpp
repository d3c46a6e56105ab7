/*
 * Ties the tutorial manager to the home space around it. Loading builds the panel, registers its
 * mediator, hands the manager its views and subscribes to bus, controller and manager events.
 * Requests from the bus then go through the open, close, skip and back methods to the manager,
 * whose own events come back to OnTutorialTriggerEvent, where the main menu, button mask, music
 * and analytics are put back or closed off. Unloading undoes the subscriptions, with the input
 * ones behind a flag because the destructor removes them too.
 */
#include "home/dialogs/tutorial/TutorialModule.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/tutorial/TipsItem.h"
#include "home/dialogs/tutorial/TutoriaDotViewer.h"
#include "home/dialogs/tutorial/TutorialMediator.h"
#include "home/dialogs/tutorial/TutorialPhoneView.h"
#include "home/dialogs/tutorial/TutorialTipsViewer.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "home/dialogs/tutorial/TutorialView.h"
#include "home/shell/HomeCentreLink.h"
#include "home/shell/WidgetManager.h"
#include "mvc/Facade.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "sdk/input/interaction/panel/HomeVirtualController.h"
#include "tween/DelayedCall.h"
#include "ui/audio/BGMManager.h"

namespace dirudu {
namespace {

// What the engine drives of the tutorial's views: the dots, the phone picture, the tips.
class HomeTutorialViews : public ITutorialViews {
public:
    void CreatDotView(int count) override { TutoriaDotViewer::Instance().CreatDotView(count); }
    void SetDotState(int index) override { TutoriaDotViewer::Instance().SetDotState(index); }
    void ClearDotViews() override {
        if (engine::Ref<TutorialDotView> row = TutoriaDotViewer::Instance().DotView) row->ClearDotViews();
    }
    void InitTutorialPhoneView() override { TutorialPhoneViewHelper::Instance().InitTutorialPhoneView(); }
    void SetPhoneAnimator(bool play) override { TutorialPhoneViewHelper::Instance().SetPhoneViewAni(play); }
    void DestroyPhoneView() override { TutorialPhoneViewHelper::Instance().OnDestroyObj(); }
    void ShowTips(const TutorialTips& tip, float tipsduration) override { TutorialTipsViewer::Instance().Show(tip, tipsduration); }
    void ClearTips() override { TutorialTipsViewer::Instance().Clear(); }
    engine::Ref<engine::Transform> TutorialRoot() override { return TutorialMediator::TutorialRoot(); }
};

// A value outside the four cases gives an empty string, so the log line still prints.
const char* ToString(TutorialEventType type) {
    switch (type) {
        case TutorialEventType::OnStarted: return "OnStarted";
        case TutorialEventType::OnFinished: return "OnFinished";
        case TutorialEventType::OnInterrupted: return "OnInterrupted";
        case TutorialEventType::OnClosed: return "OnClosed";
    }
    return "";
}

DataAnalysisSystem* Analytics() { return DataAnalysisManager::System(); }

// Analytics may be absent, in which case this and the two helpers below drop the event and the
// tutorial goes on.
void LogStart(const std::string& name) {
    if (DataAnalysisSystem* analytics = Analytics()) {
        const Bundle stamp = AnalysisTools::BuildTimeStampParam();
        analytics->LogStartEvent(name, &stamp, true);
    }
}

void LogEnd(const std::string& name, const std::string& startName) {
    if (DataAnalysisSystem* analytics = Analytics()) {
        Bundle stamp = AnalysisTools::BuildTimeStampParam();
        analytics->LogEndEvent(name, startName, &stamp);
    }
}

void LogStamped(const std::string& name) {
    if (DataAnalysisSystem* analytics = Analytics()) {
        const Bundle stamp = AnalysisTools::BuildTimeStampParam();
        analytics->LogEvent(name, &stamp);
    }
}

// Nothing happens before the main scene's home centre is there.
void SetMainMenuShown(bool shown) {
    if (shown) HomeCentreLink::Get().ShowMainMenu();
    else HomeCentreLink::Get().HideMainMenu();
}

const char* Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

// The order matters: the mediator, the manager's views and the bus listeners must all be in place
// before the last step, which may open the tutorial at once.
void TutorialModule::OnLoad() {
    engine::Debug::Log("[TutorialModule] Load");
    Facade = mvc::Facade::GetInstance(NAME);

    // Carrier "VD" has a panel template of its own; every other value takes the public one.
    const std::string panel = SharedSettings::Carrier() == "VD" ? "TutorialView" : "TutorialView_Public";
    if (engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(panel, TutorialMediator::TutorialRoot())) {
        object->SetName(panel);
        engine::Ref<engine::Transform> transform = object->transform();
        transform->SetLocalPosition(engine::Vector3::zero);
        transform->SetLocalRotation(engine::Quaternion::identity);
        transform->SetLocalScale(engine::Vector3::one);
        m_View = object->GetComponent<TutorialView>();
    }
    // The mediator is registered even when no panel could be made. It checks its view before use,
    // and the root is still recentred without one.
    Facade->RegisterMediator(std::make_shared<TutorialMediator>(m_View));

    TutorialTriggerManager& manager = TutorialTriggerManager::Instance();
    manager.SetViews(std::make_shared<HomeTutorialViews>());
    manager.ClearHistory();
    manager.Init();
    m_TriggerHandler = ZVEvent<TutorialEventType>::Handler(this, &TutorialModule::OnTutorialTriggerEvent);
    // Subscribed after ClearHistory and Init, so an event raised during those calls would not
    // reach the module.
    manager.OnTutorialTriggerEvent += m_TriggerHandler;

    TutoriaDotViewer::Instance().InitTutoriaDotViewer();

    m_RecenteredHandler = ZVEvent<>::Handler(this, &TutorialModule::OnControllerRecentered);
    ZVInput::OnControllerRecentered += m_RecenteredHandler;
    for (ControllerHandEnum hand : {ControllerHandEnum::Right, ControllerHandEnum::Left})
        ZVInput::AddClickListener(hand, ControllerButton::HOME, ControllerState::ButtonAction(this, &TutorialModule::TriggerHome));
    // Set only once both the recentre handler and the two button listeners are on, since
    // StopInputListening removes them together.
    m_InputListening = true;
    m_Bus = EventCenter::Instance();
    if (m_Bus) {
        m_Bus->AddEventListener(Constant::Event_Tutorial_Open, EventCenter::Handler(this, &TutorialModule::OnOpenEvent));
        m_Bus->AddEventListener(Constant::Event_Tutorial_Close, EventCenter::Handler(this, &TutorialModule::OnCloseEvent));
        m_Bus->AddEventListener(Constant::Event_Tutorial_Skip, EventCenter::Handler(this, &TutorialModule::OnSkipEvent));
        m_Bus->AddEventListener(Constant::Event_Tutorial_Back, EventCenter::Handler(this, &TutorialModule::OnBackEvent));
    }

    // With no stored value the default is true, so a fresh installation counts as a first start.
    // The member is read before OpenTutorial writes false to storage and stays true for this run,
    // which lets the finish handler still tell a first start.
    m_IsFirstStarted = DataPersistence::Get<bool>(Constant::IsFirstStartUpKey, true);
    engine::Debug::Log(std::string("[TutorialModule] FirstStart:") + Bool(m_IsFirstStarted));
    // The check is held off from load on a first start; otherwise it is on until a tutorial opens.
    PersistenceDataProxy::checkLaserLostEnabled = !m_IsFirstStarted;
    if (m_IsFirstStarted || Constant::ForceStartTutorial()) {
        OpenTutorial();
        // This event is sent besides the general open event that OpenTutorial logs, so a first
        // start yields both.
        if (m_IsFirstStarted) LogStart("vezaruvuzer_tutorial_first_open");
    }
}

void TutorialModule::OnUnload() {
    engine::Debug::Log("[TutorialModule] OnUnload");
    if (m_Bus) {
        m_Bus->RemoveEventListener(Constant::Event_Tutorial_Open, EventCenter::Handler(this, &TutorialModule::OnOpenEvent));
        m_Bus->RemoveEventListener(Constant::Event_Tutorial_Close, EventCenter::Handler(this, &TutorialModule::OnCloseEvent));
        m_Bus->RemoveEventListener(Constant::Event_Tutorial_Skip, EventCenter::Handler(this, &TutorialModule::OnSkipEvent));
        m_Bus->RemoveEventListener(Constant::Event_Tutorial_Back, EventCenter::Handler(this, &TutorialModule::OnBackEvent));
        // This listener is added by OpenTutorial and not by OnLoad, but it is bound to the module
        // all the same and must go with it.
        m_Bus->RemoveEventListener(Constant::Event_Share_Open, EventCenter::Handler(this, &TutorialModule::ShareOpen));
    }
    StopInputListening();
    SetMainMenuShown(false);
    TutorialTriggerManager& manager = TutorialTriggerManager::Instance();
    // Closing comes before the handler is taken off and the mediator removed, so a close event
    // raised here still clears the button mask, stops the music and reaches the mediator.
    manager.Close();
    manager.OnTutorialTriggerEvent -= m_TriggerHandler;
    // The close just above may have scheduled the menu's return. Left alive, the call would show
    // the main menu after the module had hidden it and unloaded.
    if (m_ShowMainMenuCall.IsActive()) m_ShowMainMenuCall.Kill();
    if (Facade) Facade->RemoveMediator(TutorialMediator::NAME);
}

// The module goes with its host's module manager also when it was never unloaded: the recentre
// event and the controller's buttons outlive the host and must not call into it.
TutorialModule::~TutorialModule() { StopInputListening(); }

void TutorialModule::StopInputListening() {
    // Both OnUnload and the destructor come here; the flag turns the second call into a no-op, as
    // it does for a module that never loaded.
    if (!m_InputListening) return;
    m_InputListening = false;
    for (ControllerHandEnum hand : {ControllerHandEnum::Right, ControllerHandEnum::Left})
        ZVInput::RemoveClickListener(hand, ControllerButton::HOME, ControllerState::ButtonAction(this, &TutorialModule::TriggerHome));
    ZVInput::OnControllerRecentered -= m_RecenteredHandler;
}

void TutorialModule::OpenTutorial() {
    if (m_Bus) {
        // Beside the other listeners of the share: only this one is replaced.
        const EventCenter::Handler share(this, &TutorialModule::ShareOpen);
        m_Bus->RemoveEventListener(Constant::Event_Share_Open, share);
        // Removing first means that opening twice in a row leaves one registration, so a share
        // runs ShareOpen once.
        m_Bus->AddEventListener(Constant::Event_Share_Open, share);
    }
    // Stays off while the tutorial runs; the handling of OnClosed turns it on again, either at
    // once or together with the menu.
    PersistenceDataProxy::checkLaserLostEnabled = false;
    engine::Debug::Log("[TutorialModule] OpenTutorial");
    SetMainMenuShown(false);
    TutorialTriggerManager::Instance().Open();
    // The mediator answers by hiding the laser visual and recentring the tutorial root.
    if (Facade) Facade->SendNotification(TutorialMediator::EVENT_TUTORIAL_MEDIATOR_OPEN);
    SwitchControllerMask(true);
    // Stored at opening and not at finishing, so a tutorial broken off halfway does not open by
    // itself as a first start next time.
    DataPersistence::Set(Constant::IsFirstStartUpKey, false);
    WidgetManager::Instance().CloseAllWidgets();
    LogStart("vezaruvuzer_tutorial_open");
    EnableControllerExtras(false);
}

// Only asks the manager to close and gives the extras back. The menu, mask, music and closing log
// follow from the manager's OnClosed event, so closes that do not pass through here get them as
// well.
void TutorialModule::CloseTutorial() {
    engine::Debug::Log("[TutorialModule] CloseTutorial");
    TutorialTriggerManager::Instance().Close();
    EnableControllerExtras(true);
}

// Does not close the tutorial itself: the manager decides what the next key frame is, and the step
// is logged after the request.
void TutorialModule::SkipTutorial() {
    engine::Debug::Log("[TutorialModule] SkipTutorial");
    TutorialTriggerManager::Instance().StepDownToNextKeyFrame();
    LogStamped("vezaruvuzer_tutorial_skip");
}

void TutorialModule::BackTutorial() {
    engine::Debug::Log("[TutorialModule] BackTutorial");
    TutorialTriggerManager::Instance().StepUpToNextKeyFrame();
    LogStamped("vezaruvuzer_tutorial_back");
}

// Bound to the home button of both hands. The press is handed on as a named trigger whether or not
// a tutorial is playing, and the manager decides what it means.
void TutorialModule::TriggerHome() { TutorialTriggerManager::Instance().Tirgger("Trigger_Home"); }

void TutorialModule::OnOpenEvent(const std::any&, const EventCenter::Args&) { OpenTutorial(); }
void TutorialModule::OnCloseEvent(const std::any&, const EventCenter::Args&) { CloseTutorial(); }
void TutorialModule::OnSkipEvent(const std::any&, const EventCenter::Args&) { SkipTutorial(); }
void TutorialModule::OnBackEvent(const std::any&, const EventCenter::Args&) { BackTutorial(); }

void TutorialModule::ShareOpen(const std::any&, const EventCenter::Args&) {
    TutorialTriggerManager& manager = TutorialTriggerManager::Instance();
    // A share after the tutorial ended must not cost the next tutorial its menu's return.
    if (manager.CurrentState() == TutorialState::Playing) m_ForceQuit = true;
    // The flag has to be set before this call, because the close event it leads to reads the flag
    // to decide whether the menu comes back.
    manager.Close();
    HomeCentreLink::Get().SetIgnoreMenuCommand(false);
}

void TutorialModule::OnControllerRecentered() {
    engine::Debug::Log("[TutorialModule] Controller Recentered");
    // Opening the tutorial hid the laser visual; a recentred controller brings it back.
    ZVInput::SetLaserVisualActive(true);
    ZVInput::TriggerHapticVibration(0.1f, 200.0f, 0.8f);
}

// OnStarted and OnInterrupted are only logged. OnFinished asks for a close, and OnClosed does the
// restoring, so a finished and a cancelled tutorial share the same path back to the home space.
void TutorialModule::OnTutorialTriggerEvent(TutorialEventType type) {
    engine::Debug::Log(std::string("[TutorialModule] OnTutorialTriggerEvent:") + ToString(type));
    if (type == TutorialEventType::OnClosed) {
        if (m_ForceQuit) {
            // Used up by one close: after a share during play the menu stays away this time, and
            // the next tutorial's close brings it back again.
            m_ForceQuit = false;
            PersistenceDataProxy::checkLaserLostEnabled = true;
        } else {
            // At most one return is pending. A second close 0.4 s after the first drops the
            // earlier call, and the menu comes 0.6 s after the second.
            if (m_ShowMainMenuCall.IsActive()) m_ShowMainMenuCall.Kill();
            // The laser check returns with the menu and not before it. The callback captures
            // nothing, so it does not touch the module when it runs.
            m_ShowMainMenuCall = tween::DelayedCall(ShowMainMenuDelay, [] {
                engine::Debug::Log("[TutorialModule] ShowMainMenu");
                SetMainMenuShown(true);
                PersistenceDataProxy::checkLaserLostEnabled = true;
            }, false);
        }
        // Sent on both branches, so the panel is hidden after a share too.
        if (Facade) Facade->SendNotification(TutorialMediator::EVENT_TUTORIAL_MEDIATOR_CLOSE);
        SwitchControllerMask(false);
        if (engine::Ref<BGMManager> music = BGMManager::Instance()) music->Stop();
        // The second name ties this end to the start event logged by OpenTutorial.
        LogEnd("vezaruvuzer_tutorial_close", "vezaruvuzer_tutorial_open");
    } else if (type == TutorialEventType::OnFinished) {
        CloseTutorial();
        engine::Debug::Log(std::string("[TutorialModule] LogEndEvent m_IsFirstStarted = ") + Bool(m_IsFirstStarted));
        // Cleared on the first finish, so later tutorials in the same run do not end the
        // first-open event again. A tutorial closed without finishing leaves the flag set.
        if (m_IsFirstStarted) {
            m_IsFirstStarted = false;
            LogEnd("vezaruvuzer_tutorial_first_open", "vezaruvuzer_tutorial_first_open");
        }
    }
}

void TutorialModule::SwitchControllerMask(bool masked) {
    // The controller is looked up at each call and not kept; when none is in the scene the mask is
    // left alone.
    if (engine::Ref<HomeVirtualController> controller = engine::Object::FindObjectOfType<HomeVirtualController>())
        controller->SwitchNormalBtnsMask(masked);
}

void TutorialModule::EnableControllerExtras(bool enabled) {
    CustomiseControllerExtendHandler::SetEnable0DOF(enabled);
    CustomiseControllerExtendHandler::SetEnableTakeBack(enabled);
    CustomiseControllerExtendHandler::SetEnableCalibration(enabled);
}

}  // namespace dirudu
