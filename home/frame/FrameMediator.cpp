/*
 * Turns notifications, trigger presses and frame-table events into changes of the home wall and
 * into starts of whatever an entry stands for. Registration starts a routine that waits for the
 * home, creates the view manager and feeds it the stored frames; until then the manager is null,
 * and the methods that need it return early. Anything that runs later through this mediator holds
 * a weak reference to m_Life, which is replaced on registration and removal, so an expired
 * reference means the callback must not touch the object. Changes to the arrangement follow one
 * order: alter the views, let the layout settle, then save through the frame proxy.
 */
#include "home/frame/FrameMediator.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "android/AndroidNativeInterface.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "foundation/text/StringUtility.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/APPType.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "framework/scheduler/Scheduler.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/frame/FrameModule.h"
#include "home/frame/FrameViewMenu.h"
#include "home/frame/layout/IFrameLayout.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/views/FrameViewBase.h"
#include "home/frame/views/FrameViewManager.h"
#include "home/shell/AppStartProxy.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"
#include "phone/JavaClass.h"
#include "phone/JavaException.h"
#include "phone/JavaObject.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "tween/DelayedCall.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace {

// A timed message of the common design in the default container; null without one.
engine::Ref<MessageDialog_Common> ShowTimedMessage(const std::string& text, float seconds, const std::string& label) {
    // Setting a label lets a later call find this dialog through LabelledDialogUp. An empty label
    // leaves the builder's own default in place, so such a dialog has to be tracked by its id or
    // not at all.
    MessageDialog_Common::Builder builder;
    builder.SetMessage(text).SetAliveTimeout(seconds);
    if (!label.empty()) builder.SetLabel(label);
    return builder.Create();
}

// Callers ask this before showing a labelled message, so that repeated clicks don't stack copies
// of it. A missing container counts as no dialog.
bool LabelledDialogUp(const std::string& label) {
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    return container && container->GetDialogByLabel<BaseDialog>(label) != nullptr;
}

}  // namespace

// Returned by reference so that TryOpenTutorial can both read and overwrite it. The value is
// static and so shared by all mediators, and it starts at 0, before any such dialog has been
// shown.
int& FrameMediator::NotSupportOpenTutorialDialogID() {
    static int id = 0;
    return id;
}

// The token exists from construction on, so a weak reference taken before registration is not
// expired from the start.
FrameMediator::FrameMediator(engine::Ref<engine::Transform> root)
    : mvc::Mediator(NAME), m_Root(std::move(root)), m_Life(std::make_shared<int>(0)) {}

// Defined here rather than in the header because the header only forward-declares
// FrameViewManager, and unique_ptr needs the complete type to delete it.
FrameMediator::~FrameMediator() = default;

std::vector<std::string> FrameMediator::ListNotificationInterests() const {
    return {Constant::Event_FrameModule_OpenAppInfo, Constant::EVENT_PICKUP_FRAME};
}

// A body of another type yields a null pointer. An open request is then dropped, while a pick-up
// goes on with a null view, which OnPickUpFrame ignores.
void FrameMediator::HandleNotification(const mvc::Notification& notification) {
    mvc::Mediator::HandleNotification(notification);
    if (notification.Name() == Constant::Event_FrameModule_OpenAppInfo) {
        if (const OpenAppInfoBody* body = notification.BodyAs<OpenAppInfoBody>()) OpenAppInfo(body->first, body->second);
    } else if (notification.Name() == Constant::EVENT_PICKUP_FRAME) {
        const engine::Ref<FrameViewBase>* view = notification.BodyAs<engine::Ref<FrameViewBase>>();
        OnPickUpFrame(view ? *view : engine::Ref<FrameViewBase>());
    }
}

void FrameMediator::OnRegister() {
    mvc::Mediator::OnRegister();
    // A fresh token separates this registration from earlier ones: work still pending from before
    // finds its reference expired.
    m_Life = std::make_shared<int>(0);
    AsyncCoroutineRunner::Run(AsyncRefreshView(this, m_Life));
    // The two actions are kept as members because OnRemove has to hand the same ones back. Both
    // hands share them, so a press on either controller overwrites m_PressDownPos.
    m_PressDownAction = ControllerState::ButtonAction(this, &FrameMediator::OnPressDownTrigger);
    m_ClickAction = ControllerState::ButtonAction(this, &FrameMediator::OnClickTrigger);
    ZVInput::AddDownListener(ControllerHandEnum::Left, ControllerButton::TRIGGER, m_PressDownAction);
    ZVInput::AddDownListener(ControllerHandEnum::Right, ControllerButton::TRIGGER, m_PressDownAction);
    ZVInput::AddClickListener(ControllerHandEnum::Left, ControllerButton::TRIGGER, m_ClickAction);
    ZVInput::AddClickListener(ControllerHandEnum::Right, ControllerButton::TRIGGER, m_ClickAction);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved,
                              EventCenter::Handler(this, &FrameMediator::OnFrameInfoRemovedEvent));
        bus->AddEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoAdded,
                              EventCenter::Handler(this, &FrameMediator::OnFrameInfoAddedEvent));
    }
    m_Listening = true;
}

void FrameMediator::OnRemove() {
    mvc::Mediator::OnRemove();
    // The waiting routine and the delayed drop see the registration end.
    m_Life = std::make_shared<int>(0);
    // The flag makes the listener removal run once per registration, even if OnRemove is called
    // again or without a preceding OnRegister.
    if (m_Listening) {
        m_Listening = false;
        ZVInput::RemoveDownListener(ControllerHandEnum::Left, ControllerButton::TRIGGER, m_PressDownAction);
        ZVInput::RemoveDownListener(ControllerHandEnum::Right, ControllerButton::TRIGGER, m_PressDownAction);
        ZVInput::RemoveClickListener(ControllerHandEnum::Left, ControllerButton::TRIGGER, m_ClickAction);
        ZVInput::RemoveClickListener(ControllerHandEnum::Right, ControllerButton::TRIGGER, m_ClickAction);
        if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
            bus->RemoveEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved,
                                     EventCenter::Handler(this, &FrameMediator::OnFrameInfoRemovedEvent));
            bus->RemoveEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoAdded,
                                     EventCenter::Handler(this, &FrameMediator::OnFrameInfoAddedEvent));
        }
    }
    // The picked view is let go before the manager is disposed, so AnyPicked does not go on
    // reporting a view of a wall that is gone.
    m_CurrentPickedFrame = nullptr;
    if (m_FrameViewManager) m_FrameViewManager->Dispose();
    m_FrameViewManager.reset();
}

// True once the start module exists, its facade core exists, its proxy is registered and the main
// menu is initialized. The checks run in that order because each step relies on the one before; a
// no at any point only means that the caller asks again next frame.
bool FrameMediator::HomeStarted() {
    engine::Ref<ModuleManager> modules = ModuleManager::Instance();
    if (!modules || !modules->HasModule("AppStartModule")) return false;
    if (!mvc::Facade::HasCore("AppStartModule")) return false;
    auto proxy = FacadeRefer::AppStartFacade()->RetrieveProxy<AppStartProxy>(AppStartProxy::NAME);
    return proxy && AppStartProxy::MainMenuInitialized();
}

// Static, with self passed as a plain pointer, so the wait itself never touches the mediator.
// After each suspension the token is tested before self is used; removing the mediator while the
// home is still starting therefore ends the routine without a view manager being made.
engine::Routine FrameMediator::AsyncRefreshView(FrameMediator* self, std::weak_ptr<int> life) {
    // No time limit: the wall waits for the home however long it takes.
    while (!HomeStarted()) {
        co_await engine::NextFrame{};
        if (life.expired()) co_return;
    }
    if (life.expired()) co_return;
    self->CreateFrameViewManager();
    self->RefreshView();
}

// The frame module's menu is preferred, and the root is searched only when that gives nothing. The
// manager is created even if no menu was found, so RefreshView can rely on it afterwards.
void FrameMediator::CreateFrameViewManager() {
    engine::Ref<FrameViewMenu> menu;
    if (engine::Ref<ModuleManager> modules = ModuleManager::Instance())
        if (auto frame = std::dynamic_pointer_cast<FrameModule>(modules->GetModule("FrameModule"))) menu = frame->View();
    if (!menu && m_Root) menu = m_Root->sceneObject()->GetComponent<FrameViewMenu>();
    m_FrameViewManager = std::make_unique<FrameViewManager>(menu);
}

// Since both bounds start at 0, the region always includes the origin. Frames at x -300 with width
// 200 and at x 500 with width 400 give (-300, 900); a single frame at x 100 with width 200 gives
// (0, 300); an empty list gives (0, 0). Null records are skipped.
std::pair<int, int> FrameMediator::CalculateMaxRegion(const FrameInfoList& frames) {
    // Wide sums: positions and sizes come from stored and served layouts.
    long long minX = 0, maxX = 0;
    for (const std::shared_ptr<FrameInfo>& frame : frames) {
        if (!frame) continue;
        minX = std::min<long long>(minX, frame->position.x);
        maxX = std::max<long long>(maxX, static_cast<long long>(frame->position.x) + frame->size.x);
    }
    // Brings the wide sums back into int range instead of letting them wrap. A frame at x
    // 2000000000 with width 1000000000 sums to 3000000000 and is returned as 2147483647.
    const auto clampInt = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    };
    return {clampInt(minX), clampInt(maxX)};
}

// The multiton key is empty while the mediator belongs to no facade, and then there is nothing to
// retrieve from. Callers must therefore accept null.
std::shared_ptr<FrameInfoProxy> FrameMediator::FrameProxy() const {
    if (m_MultitonKey.empty()) return nullptr;
    return GetFacade()->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
}

// Rebuilds the wall from the whole frame table, so frames that were added before the view manager
// existed, and were ignored by OnFrameInfoAdded, still get their views here.
void FrameMediator::RefreshView() {
    if (!m_FrameViewManager) return;
    std::shared_ptr<FrameInfoProxy> proxy = FrameProxy();
    if (!proxy) return;
    FrameInfoList frames;
    for (const auto& [id, frame] : proxy->allFrameInfos())
        if (frame) frames.push_back(frame);
    // Higher priority comes first. The sort is stable, so frames of equal priority keep the order
    // in which the proxy lists them: A with 1, B with 3 and C with 3 become B, C, A.
    std::stable_sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a->priority > b->priority; });
    const auto [minX, maxX] = CalculateMaxRegion(frames);
    const std::shared_ptr<IFrameLayout>& layout = m_FrameViewManager->FrameLayout();
    // The extent is computed from all frames and set before the first one is fed, so the layout
    // knows its full width when views start to arrive.
    layout->SetHorizontalExtend(minX, maxX);
    for (const std::shared_ptr<FrameInfo>& frame : frames) FeedFrame(frame);
    layout->KeepBestLayout();
    // Saved only after the layout has settled, so what is stored is the arrangement in its final
    // form.
    proxy->SaveFrameLayout();
}

// Shared by the full refresh and by single additions. It dereferences both the manager and the
// record, so callers check these first, and they settle the layout themselves once their feeding
// is done.
void FrameMediator::FeedFrame(const std::shared_ptr<FrameInfo>& frameInfo) {
    engine::Ref<FrameViewBase> view = m_FrameViewManager->GetOrCreateFrameView(*frameInfo);
    // Without a template the factory has said so; the record stays without a view.
    if (view) view->FeedData(frameInfo);
}

void FrameMediator::SaveFrameLayout() {
    if (std::shared_ptr<FrameInfoProxy> proxy = FrameProxy()) proxy->SaveFrameLayout();
}

// The pointer form of any_cast gives null for a payload of another type instead of throwing.
// OnFrameInfoAdded then gets a null record and does nothing; the removal handler below works the
// same way.
void FrameMediator::OnFrameInfoAddedEvent(const std::any&, const EventCenter::Args& args) {
    const auto* frame = std::any_cast<std::shared_ptr<FrameInfo>>(&args.param);
    OnFrameInfoAdded(frame ? *frame : nullptr);
}

void FrameMediator::OnFrameInfoRemovedEvent(const std::any&, const EventCenter::Args& args) {
    const auto* frame = std::any_cast<std::shared_ptr<FrameInfo>>(&args.param);
    OnFrameInfoRemoved(frame ? *frame : nullptr);
}

void FrameMediator::OnFrameInfoAdded(const std::shared_ptr<FrameInfo>& frameInfo) {
    if (!frameInfo || !m_FrameViewManager) return;
    FeedFrame(frameInfo);
    m_FrameViewManager->FrameLayout()->KeepBestLayout();
    SaveFrameLayout();
}

// The view is taken out of the manager before it is told to remove itself, so the layout settles
// without it. A frame that never got a view only causes the layout to settle again.
void FrameMediator::OnFrameInfoRemoved(const std::shared_ptr<FrameInfo>& frameInfo) {
    if (!frameInfo || !m_FrameViewManager) return;
    if (engine::Ref<FrameViewBase> view = m_FrameViewManager->RemoveFrameView(frameInfo->idFrame)) {
        // If the wearer is holding this very frame, the hold ends here; otherwise the next click
        // would try to drop a removed view.
        if (m_CurrentPickedFrame.Get() == view.Get()) m_CurrentPickedFrame = nullptr;
        view->Remove();
    }
    m_FrameViewManager->FrameLayout()->KeepBestLayout();
}

// Entry point for clicks on icons. While isRecordingDialog is set, an application is already
// waiting for a recording to finish, and further clicks are ignored. Types without a case below
// are only logged.
void FrameMediator::OpenAppInfo(const std::shared_ptr<AppInfo>& entry, const engine::Ref<engine::Transform>& sender) {
    if (!entry || PersistenceDataProxy::isRecordingDialog) return;
    const APPType type = entry->appType();
    engine::Debug::Log("OnIconClick:" + entry->label);
    engine::Debug::Log(std::string("[AppIcon] Click To Open APP: appType=") + APPTypeName(type) +
                       ", packageName=" + entry->packageName + ", url=" + entry->url);
    switch (type) {
        case APPType::Native:
        case APPType::SimulateNative:
            OpenNativeApp(entry, sender);
            break;
        case APPType::MRStandalone:
            if (PersistenceDataProxy::isRecordingVideo)
                OpenMRWhileRecording(entry);
            else
                OpenMRStandalone(entry);
            break;
        case APPType::MRWidget:
            OpenMRWidget(entry, sender);
            break;
        case APPType::Bundle:
            if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
                try {
                    // Serializing with dump throws when a string is not valid UTF-8, which is one
                    // way for the handler below to be reached.
                    analytics->LogEvent("vezaruvuzer_bundle_open", "package_name", nlohmann::json(entry->bundle).dump());
                } catch (const std::exception&) {
                    // The bundle opens whatever the analytics make of it.
                }
            }
            if (mvc::Facade::HasCore("FrameModule"))
                FacadeRefer::FrameFacade()->SendNotification(Constant::Command_FrameModule_OpenBundle, entry);
            break;
        case APPType::WebView:
            OpenWebView(entry, sender);
            break;
        default:
            break;
    }
}

// Asks the recorder to finish, then waits before opening. The tip appears at 0.3 s and stays for
// 2.0 s, so it is due to end at about 2.3 s, half a second before the application opens at 2.8 s.
void FrameMediator::OpenMRWhileRecording(const std::shared_ptr<AppInfo>& entry) {
    if (PersistenceDataProxy::isRecordingDialog) return;
    PersistenceDataProxy::isRecordingDialog = true;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_VideoRecordModule_FinishRecordVideo_MR, this);
    // On scaled time, as the catalogue's open flow waits.
    tween::DelayedCall(RECORDING_TIP_DELAY, [] {
        if (LabelledDialogUp(RECORDING_DIALOG_LABEL)) return;
        ShowTimedMessage(Localization::GetText("recording_openMR_tips_message"), RECORDING_TIP_SECONDS, RECORDING_DIALOG_LABEL);
    }, false);
    std::weak_ptr<int> life = m_Life;
    tween::DelayedCall(RECORDING_OPEN_DELAY, [this, life, entry] {
        // The flag is static and outlives this mediator, so it is cleared before the token is
        // tested. If it were cleared only for a living mediator, a removal during the wait would
        // leave OpenAppInfo refusing every click.
        PersistenceDataProxy::isRecordingDialog = false;
        if (!life.expired()) OpenMRStandalone(entry);
    }, false);
}

void FrameMediator::OpenNativeApp(const std::shared_ptr<AppInfo>& entry, const engine::Ref<engine::Transform>& sender) {
    OpenWindow(entry, sender);
}

// Without a sender the window starts from the origin, unrotated. The starting scale is 0.2 on each
// axis either way.
void FrameMediator::OpenWindow(const std::shared_ptr<AppInfo>& entry, const engine::Ref<engine::Transform>& sender) {
    const engine::Vector3 position = sender ? sender->position() : engine::Vector3::zero;
    const engine::Quaternion rotation = sender ? sender->rotation() : engine::Quaternion::identity;
    const engine::Vector3 scale(NATIVE_START_SCALE, NATIVE_START_SCALE, NATIVE_START_SCALE);
    // It flies from the frame to its place in front of the wearer and is taken up by the laser.
    WidgetManager::Instance().OpenWidget(entry, position, rotation, scale, false, [](engine::Ref<MovableWidget> widget) {
        if (widget) widget->BringToFront(true);
    });
}

void FrameMediator::OpenMRStandalone(const std::shared_ptr<AppInfo>& entry) {
    if (!entry) return;
    // An unsupported application ends here with a message, and the label keeps repeated clicks
    // from adding a second one.
    if (!AppInfoProxy::SupportToRunThisMRStandalone(*entry)) {
        if (!LabelledDialogUp(NOT_SUPPORT_DIALOG_LABEL))
            ShowTimedMessage(Localization::GetText("dialog_device_not_support_this_mr_app"), NOT_SUPPORT_TIP_SECONDS,
                             NOT_SUPPORT_DIALOG_LABEL);
        return;
    }
    std::string text;
    // The localized text is a format pattern, and a faulty translation may make formatting throw.
    // The raw pattern is shown in that case, so a bad string doesn't stop the application from
    // opening.
    try {
        text = StringUtility::Format(Localization::GetText("dialog_entering_third_party_app_tip_param_1"), entry->label);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "[FrameMediator] OpenMRStandalone");
        text = Localization::GetText("dialog_entering_third_party_app_tip_param_1");
    }
    engine::Ref<MessageDialog_Common> dialog = ShowTimedMessage(text, ENTERING_TIP_SECONDS, "");
    if (!dialog) return;
    // The rays are off while the message is up, which keeps the wearer from clicking anything else
    // before the application starts. OnClose turns them on again, so the two handlers belong
    // together.
    dialog->OnShow = [] { ZVInput::SetRaycastersActive(false); };
    std::string facadeKey = m_MultitonKey;
    // The start hangs on the closing of the message. The handler captures the facade key by value
    // and not this, because the mediator may be removed while the dialog is open; the core is
    // looked up again before it is notified, and the application starts whether or not it still
    // exists.
    dialog->OnClose = [entry, facadeKey] {
        ZVInput::SetRaycastersActive(true);
        if (!facadeKey.empty() && mvc::Facade::HasCore(facadeKey))
            mvc::Facade::GetInstance(facadeKey)->SendNotification(Constant::Event_FrameModule_AppOpen, entry);
        AppInfo::StartApp(*entry);
    };
}

// Four packages are matched by exact name and have their own way of opening. The web test comes
// after them, and whatever is left opens as an ordinary window. The entry must not be null, which
// OpenAppInfo has already checked.
void FrameMediator::OpenMRWidget(const std::shared_ptr<AppInfo>& entry, const engine::Ref<engine::Transform>& sender) {
    AppInfoProxy::WidgetUsePermissionState state;
    if (!AppInfoProxy::CheckWidgetUsePermission(entry.get(), true, state)) {
        // Options set for this opening would otherwise stay on the entry and could affect a later
        // one.
        entry->ClearJumpOptions();
        return;
    }
    const std::string& package = entry->packageName;
    if (package == TUTORIAL_WIDGET) {
        TryOpenTutorial();
    } else if (package == LIVE_WIDGET) {
        if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(Constant::Event_MediaPlayer_Open, this, entry);
    } else if (package == CLOUDXR_WIDGET) {
        StartCloudXRActivity();
    } else if (package == BICYCLE_WIDGET) {
        if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(Constant::Event_Bicycle_Open, this, entry);
    } else if (AppInfoProxy::IsWebViewWidgetAppInfo(*entry)) {
        OpenWebView(entry, sender);
    } else {
        OpenWindow(entry, sender);
    }
}

void FrameMediator::StartCloudXRActivity() {
    try {
        const phone::JavaClass intentClass(INTENT_CLASS);
        // The constants are read from the Intent class and combined as bits: 0x10000000 and
        // 0x08000000 give 0x18000000. On Android the multiple-task flag takes effect together with
        // the new-task flag, so both are needed for a separate task.
        const int flags = intentClass.GetStatic<int>("FLAG_ACTIVITY_NEW_TASK") |
                          intentClass.GetStatic<int>("FLAG_ACTIVITY_MULTIPLE_TASK");
        phone::JavaObject activity = AndroidNativeInterface::CurrentActivity();
        phone::JavaObject activityClass =
            phone::JavaClass("java.lang.Class").CallStatic<phone::JavaObject>("forName", std::string(CLOUDXR_ACTIVITY));
        phone::JavaObject intent = phone::JavaObject::New(INTENT_CLASS, activity, activityClass);
        // In Java, addFlags and putExtra return the intent itself. The object return type is part
        // of the method signature and has to be named even though the result is not used.
        intent.Call<phone::JavaObject>("addFlags", flags);
        intent.Call<phone::JavaObject>("putExtra", std::string("language"), SharedSettings::Language());
        activity.Call("startActivity", intent);
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, "[FrameMediator] StartCloudXRActivity");
    }
}

// Follow mode 2 is the one mode that gets a message in place of the tutorial, with false as the
// result. That message has no label, so its id is remembered and a further attempt while it is
// still up shows nothing new.
bool FrameMediator::TryOpenTutorial() {
    if (SharedSettings::FollowMode() != 2) {
        if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(Constant::Event_Tutorial_Open);
        return true;
    }
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    if (container && container->GetDialog<BaseDialog>(NotSupportOpenTutorialDialogID())) return false;
    if (auto dialog = ShowTimedMessage(Localization::GetText("dialog_not_support_open_tutorial_in_0dof"),
                                       NOT_SUPPORT_TIP_SECONDS, ""))
        NotSupportOpenTutorialDialogID() = dialog->id;
    return false;
}

void FrameMediator::OpenWebView(const std::shared_ptr<AppInfo>& entry, const engine::Ref<engine::Transform>& sender) {
    FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_OpenWidgetFromHome,
                                                   OpenAppInfoBody(entry, sender));
}

// One frame can be held at a time, so a second pick-up is ignored until the first is dropped. If
// edit mode is already on, the pick-up is all that happens; the event is logged and the views are
// told only on the way into the mode.
void FrameMediator::OnPickUpFrame(const engine::Ref<FrameViewBase>& view) {
    if (!view || m_CurrentPickedFrame) return;
    if (view->PickUpFrame()) m_CurrentPickedFrame = view;
    if (m_InEditorMode) return;
    // A long press off the wall still turns edit mode on, carrying nothing.
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System())
        analytics->LogEvent("vezaruvuzer_edit_mode", "trigger", std::string("long_press"));
    m_InEditorMode = true;
    if (!m_FrameViewManager) return;
    for (const auto& [id, frame] : m_FrameViewManager->allFrameViews())
        if (frame) frame->OnEnterEditorMode();
    m_FrameViewManager->ShowFrameViewHolders(true);
}

void FrameMediator::OnPressDownTrigger() { m_PressDownPos = ZVInput::GetTouch(); }

void FrameMediator::OnClickTrigger() {
    if (!m_InEditorMode) return;
    if (m_CurrentPickedFrame) {
        // The drop waits one frame, so other code that handles this same click can still see
        // through AnyPicked that a frame is held. The token covers a removal in between.
        std::weak_ptr<int> life = m_Life;
        Scheduler::DelayFrame(1, [this, life] {
            if (!life.expired()) DropCurrentPickedFrameView(false);
        });
        return;
    }
    // Ends edit mode only for a click that hits nothing and was not a swipe. Pressing at (0.20,
    // 0.50) and clicking at (0.25, 0.50) is a distance of 0.05 and ends it; clicking at (0.40,
    // 0.50) is 0.20 and does not.
    if (!ZVEventCenter::GetCurrentRaycastTarget() &&
        engine::Vector2::Distance(ZVInput::GetTouch(), m_PressDownPos) <= JUDGE_TOUCH_MOVED_DISTANCE)
        StopEditorMode();
}

void FrameMediator::StopEditorMode() {
    if (m_InEditorMode) {
        m_InEditorMode = false;
        if (m_FrameViewManager) {
            for (const auto& [id, frame] : m_FrameViewManager->allFrameViews())
                if (frame) frame->OnExitEditorMode();
            m_FrameViewManager->ShowFrameViewHolders(false);
        }
    }
    // Runs even when edit mode was already off, so no frame stays in the wearer's hand after this
    // call. It passes true for goBack, unlike the ordinary drop by click.
    DropCurrentPickedFrameView(true);
}

// Does nothing when no frame is held, so a delayed drop that comes too late is harmless. The view
// is dropped first, the layout then settles around it, and saving comes last so that the new place
// is the one stored.
void FrameMediator::DropCurrentPickedFrameView(bool goBack) {
    if (!m_CurrentPickedFrame) return;
    m_CurrentPickedFrame->DropFrame(goBack);
    if (m_FrameViewManager) m_FrameViewManager->FrameLayout()->KeepBestLayout();
    m_CurrentPickedFrame = nullptr;
    SaveFrameLayout();
}

}  // namespace dirudu
