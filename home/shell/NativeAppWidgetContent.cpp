/*
 * Runs a phone application in a home window through requests to the launch service and events that
 * come back. Init subscribes to the display and close events and must come before OnOpen, which
 * sends the launch request. The screens arrive later through OnNativeDisplayAdded, and until a
 * main one does, back, pause and close events are ignored. Handlers act only on events for this
 * content's package. m_IgnoreOnCloseCallback decides whether the application's closing also closes
 * the window. OnClose drops the displays before it asks the service to close the application.
 */
#include "home/shell/NativeAppWidgetContent.h"

#include <exception>
#include <functional>

#include "android/BaseApplication2D.h"
#include "android/LaunchManager.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/MessageDialog.h"
#include "home/dialogs/MessageDialog_Common.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetBarAdapterFactoryDefault.h"
#include "home/shell/window/WidgetBottomAdapterFactoryDefault.h"
#include "home/shell/window/WidgetBottomUI.h"
#include "sdk/input/interaction/NativeAppInput.h"
#include "ui/localization/Localization.h"

namespace dirudu {

namespace {

// The static string outlives the call, so GetApp2DPackageName can return a reference even without
// an entry.
const std::string& EmptyText() {
    static const std::string s_Empty;
    return s_Empty;
}

// The rotation counts quarter turns: 1 gives 90 degrees about z, 3 gives 270.
engine::Quaternion QuarterTurns(int rotation) { return engine::Quaternion::Euler(0.0f, 0.0f, rotation * 90.0f); }

// The launch service's requests; a service that cannot be reached is logged, not raised into
// the window's open or close.
bool CallService(const char* what, const std::function<void(LaunchManager&)>& call) {
    try {
        call(LaunchManager::Instance());
        // True means only that nothing was thrown, not that the service agreed; a caller that
        // needs the answer captures it in its lambda, as RequestLaunchApp does.
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, std::string("[NativeAppWidgetContent] ") + what);
        return false;
    }
}

void Deactivate(const std::shared_ptr<BaseApplication2D>& app2D) {
    if (app2D && app2D->Model()) app2D->Model()->SetActive(false);
}

}  // namespace

NativeAppWidgetContent::NativeAppWidgetContent(std::shared_ptr<AppInfo> appInfo) : WidgetContent(std::move(appInfo)) {
    // The parameter has been moved into the base, so the entry is read through RelatedAppInfo.
    // Without an entry the sizes stay zero.
    if (!RelatedAppInfo) return;
    m_appWidth = RelatedAppInfo->appWidth;
    m_appHeight = RelatedAppInfo->appHeight;
    // The entry gives the height in scene units and the width follows from the pixel ratio: 1080
    // by 1920 pixels at a height of 1.6 gives 1.6 / 1920 * 1080 = 0.9.
    m_ScreenModelHeight = RelatedAppInfo->screenHeight;
    // An entry without a pixel height would give an endless width.
    m_ScreenModelWidth =
        m_appHeight != 0 ? m_ScreenModelHeight / static_cast<float>(m_appHeight) * static_cast<float>(m_appWidth) : 0.0f;
}

// The handlers are bound to this object, so they must be gone before it is. The pause handler is
// included for a window that is destroyed without OnClose.
NativeAppWidgetContent::~NativeAppWidgetContent() {
    if (!m_Listening) return;
    engine::Ref<EventCenter> events = EventCenter::Instance();
    if (!events) return;
    events->RemoveEventListener(NATIVE_APP_CLOSED, EventCenter::Handler(this, &NativeAppWidgetContent::OnNativeAppClosed));
    events->RemoveEventListener(NATIVE_APP_RESIZED,
                                EventCenter::Handler(this, &NativeAppWidgetContent::OnNativeAppResized));
    events->RemoveEventListener(NATIVE_DISPLAY_ADDED,
                                EventCenter::Handler(this, &NativeAppWidgetContent::OnNativeDisplayAdded));
    events->RemoveEventListener(NATIVE_DISPLAY_REMOVED,
                                EventCenter::Handler(this, &NativeAppWidgetContent::OnNativeDisplayRemoved));
    events->RemoveEventListener(APPLICATION_PAUSE, EventCenter::Handler(this, &NativeAppWidgetContent::OnAppPause));
}

const std::string& NativeAppWidgetContent::GetApp2DPackageName() const {
    return RelatedAppInfo ? RelatedAppInfo->packageName : EmptyText();
}

void NativeAppWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    if (!RelatedWidget) return;
    RelatedWidget->SetScaleEnabled(true);
    // Sized unturned for now; AddApplication2D sizes the window again with the main display's own
    // rotation.
    CaculateWidgetSize(0);
    if (engine::Ref<WidgetBottomUI> bottom = RelatedWidget->widgetBottomUI())
        bottom->OnExcuteBackEvent = [this] { OnExcuteBackEvent(); };
    engine::Ref<EventCenter> events = EventCenter::Instance();
    events->AddEventListener(NATIVE_APP_CLOSED, EventCenter::Handler(this, &NativeAppWidgetContent::OnNativeAppClosed));
    events->AddEventListener(NATIVE_APP_RESIZED, EventCenter::Handler(this, &NativeAppWidgetContent::OnNativeAppResized));
    events->AddEventListener(NATIVE_DISPLAY_ADDED,
                             EventCenter::Handler(this, &NativeAppWidgetContent::OnNativeDisplayAdded));
    events->AddEventListener(NATIVE_DISPLAY_REMOVED,
                             EventCenter::Handler(this, &NativeAppWidgetContent::OnNativeDisplayRemoved));
    m_Listening = true;
    RelatedWidget->SetWidgetComponentAdapterFactory(
        MovableWidget::ComponentEnum::BarUI, std::make_shared<WidgetBarAdapterFactoryDefault>(RelatedWidget->widgetBarUI()));
    RelatedWidget->SetWidgetComponentAdapterFactory(
        MovableWidget::ComponentEnum::BottomUI,
        std::make_shared<WidgetBottomAdapterFactoryDefault>(RelatedWidget->widgetBottomUI()));
}

// With a screen of 0.9 by 1.6, rotation 0 or 2 gives w = 0.9 and h = 1.6, and rotation 1 or 3
// gives w = 1.6 and h = 0.9. A negative odd rotation counts as turned too, since -1 % 2 is -1. The
// margin goes into the body size but not into the bar width.
void NativeAppWidgetContent::CaculateWidgetSize(int appRotation) {
    const bool turned = appRotation % 2 != 0;
    const float w = turned ? m_ScreenModelHeight : m_ScreenModelWidth;
    const float h = turned ? m_ScreenModelWidth : m_ScreenModelHeight;
    const engine::Vector3 margin = AppSettings::AppOutsideSize();
    SetSize(engine::Vector3(w + margin.x, h + margin.y, margin.z));
    if (RelatedWidget) RelatedWidget->SetWidgetBarWidth(w);
}

void NativeAppWidgetContent::OnOpen() {
    WidgetContent::OnOpen();
    ZVLogger::Info("Try open app:" + GetApp2DPackageName());
    EventCenter::Instance()->AddEventListener(APPLICATION_PAUSE,
                                              EventCenter::Handler(this, &NativeAppWidgetContent::OnAppPause));
    // Init leaves this unset when there is no widget, and the destructor must still remove the
    // pause handler added here.
    m_Listening = true;
    RequestLaunchApp();
}

// Used for the first opening and again on each resume. The flag stays false when the service
// throws, so an unreachable service and a refusal both bring up the dialog. True only means the
// request was accepted; the screen comes with OnNativeDisplayAdded.
bool NativeAppWidgetContent::RequestLaunchApp() {
    bool launched = false;
    CallService("requestLaunchApp", [&](LaunchManager& service) {
        launched = service.requestLaunchApp(GetApp2DPackageName(), m_appWidth, m_appHeight);
    });
    if (!launched) ShowOpenAppFailedDialog();
    return launched;
}

void NativeAppWidgetContent::RequestCloseApp() {
    CallService("requestCloseApp", [&](LaunchManager& service) { service.requestCloseApp(GetApp2DPackageName()); });
}

// The press is addressed to a display, not a package, so there is nothing to send before a main
// display exists.
void NativeAppWidgetContent::RequestPressBackButton() {
    if (!m_MainApplication2D) return;
    const int displayId = m_MainApplication2D->DisplayId();
    CallService("pressBackButton", [displayId](LaunchManager& service) { service.pressBackButton(displayId); });
}

// Applies only to entries without an activity name; for the others this and TurnOnAllApp2D do
// nothing. The two must keep the same condition, or displays turned off on pause would not be
// turned on again.
void NativeAppWidgetContent::TurnOffAllApp2D() {
    if (RelatedAppInfo && RelatedAppInfo->activityName.empty())
        CallService("turnOff", [this](LaunchManager& service) { service.turnOff(GetApp2DPackageName()); });
}

void NativeAppWidgetContent::TurnOnAllApp2D() {
    if (RelatedAppInfo && RelatedAppInfo->activityName.empty())
        CallService("turnOn", [this](LaunchManager& service) { service.turnOn(GetApp2DPackageName()); });
}

std::shared_ptr<BaseApplication2D> NativeAppWidgetContent::OwnDisplay(const EventCenter::Args& args) const {
    if (!RelatedAppInfo || RelatedAppInfo->packageName.empty()) return nullptr;
    // The pointer form of any_cast gives null for another type instead of throwing, so the event
    // must carry exactly a shared pointer to BaseApplication2D.
    const auto* app2D = std::any_cast<std::shared_ptr<BaseApplication2D>>(&args.param);
    if (app2D == nullptr || !*app2D || (*app2D)->PackageName != RelatedAppInfo->packageName) return nullptr;
    return *app2D;
}

void NativeAppWidgetContent::OnNativeDisplayAdded(const std::any&, const EventCenter::Args& args) {
    if (std::shared_ptr<BaseApplication2D> app2D = OwnDisplay(args)) AddApplication2D(app2D, app2D->IsMainApplication2D);
}

void NativeAppWidgetContent::AddApplication2D(const std::shared_ptr<BaseApplication2D>& app2D, bool isMainDisplay) {
    if (!app2D) return;
    engine::Ref<engine::SceneObject> model = app2D->Model();
    if (!model) {
        ZVLogger::Error("[NativeAppWidgetContent] Model is null !!");
        return;
    }
    model->SetActive(true);
    if (isMainDisplay) {
        // A newer main display takes over: the former one is hidden but stays in the map until its
        // own removal event or OnClose.
        if (m_MainApplication2D && m_MainApplication2D != app2D) {
            ZVLogger::Info("[NativeAppWidgetContent] Application2D already exist");
            Deactivate(m_MainApplication2D);
        }
        m_MainApplication2D = app2D;
    }
    const engine::Ref<engine::Transform> parent = RelatedWidget ? RelatedWidget->transform() : nullptr;
    const float depth = AppSettings::UseCommonDesign() ? 0.5f : 1.0f;
    if (isMainDisplay) {
        // The scale uses the unturned sides because the quaternion turns the model itself; only
        // the window size swaps them. The negative height flips the model vertically.
        app2D->SetTransform(parent, engine::Vector3::zero, QuarterTurns(app2D->Rotation()),
                            engine::Vector3(m_ScreenModelWidth, -m_ScreenModelHeight, depth));
        CaculateWidgetSize(app2D->Rotation());
    } else {
        // A further display keeps its own position and angles, with the quarter turns applied on
        // top, and leaves the window size alone. One of 1000 by 600 pixels becomes 0.5 by 0.3.
        app2D->SetTransform(parent, app2D->LocalPosition(),
                            QuarterTurns(app2D->Rotation()) * engine::Quaternion::Euler(app2D->LocalEulerAngle()),
                            engine::Vector3(app2D->Width() * FURTHER_DISPLAY_METRES_PER_PIXEL,
                                            -app2D->Height() * FURTHER_DISPLAY_METRES_PER_PIXEL, depth));
    }
    // An id already in the map keeps its entry, so adding the same display twice stores it once.
    m_Application2DDict.emplace(app2D->DisplayId(), app2D);
}

void NativeAppWidgetContent::OnNativeAppResized(const std::any&, const EventCenter::Args& args) {
    std::shared_ptr<BaseApplication2D> app2D = OwnDisplay(args);
    // Further displays don't shape the window, so only the main one's rotation counts.
    if (app2D && app2D == m_MainApplication2D) CaculateWidgetSize(app2D->Rotation());
}

void NativeAppWidgetContent::OnNativeDisplayRemoved(const std::any&, const EventCenter::Args& args) {
    std::shared_ptr<BaseApplication2D> app2D = OwnDisplay(args);
    if (!app2D) return;
    const auto it = m_Application2DDict.find(app2D->DisplayId());
    if (it == m_Application2DDict.end()) return;
    // m_MainApplication2D is left set even when this was the main display, so OnNativeAppClosed
    // can still close the window and OnAppPause can still relaunch.
    Deactivate(it->second);
    m_Application2DDict.erase(it);
}

void NativeAppWidgetContent::OnNativeAppClosed(const std::any&, const EventCenter::Args& args) {
    if (!m_MainApplication2D) return;
    const auto* packageName = std::any_cast<std::string>(&args.param);
    // This event carries the package name as a string, not a display, so OwnDisplay can't be used
    // here.
    if (packageName == nullptr || *packageName != GetApp2DPackageName() || m_IgnoreOnCloseCallback) return;
    WidgetManager::Instance().CloseWidget(RelatedWidget);
}

// The package key is a parameter because the events differ: pause and resume use "packagename",
// back uses "package_name". Only withType adds the time stamp and the application type.
void NativeAppWidgetContent::SendAnalytics(const char* eventName, bool withType, const char* packageKey) const {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (analytics == nullptr || !RelatedAppInfo) return;
    Bundle parameters = withType ? AnalysisTools::BuildTimeStampParam() : Bundle();
    parameters.SetValue(packageKey, RelatedAppInfo->packageName);
    if (withType) parameters.SetValue("apptype", std::string(APPTypeName(RelatedAppInfo->appType())));
    analytics->LogEvent(eventName, &parameters);
}

void NativeAppWidgetContent::OnAppPause(const std::any&, const EventCenter::Args& args) {
    if (!RelatedAppInfo || RelatedAppInfo->packageName.empty() || !m_MainApplication2D) return;
    const auto* paused = std::any_cast<bool>(&args.param);
    if (paused == nullptr) return;
    SendAnalytics(*paused ? "vezaruvuzer_app_pause" : "vezaruvuzer_app_resume", true, "packagename");
    if (*paused) {
        // Closings that follow from the pause leave the window open.
        m_IgnoreOnCloseCallback = true;
        // The flag is set before this call, so a close event raised while the displays turn off is
        // already ignored.
        TurnOffAllApp2D();
    } else {
        TurnOnAllApp2D();
        // The flag is still set here, so a closing reported during the relaunch doesn't take the
        // window with it.
        RequestLaunchApp();
        // Back in front: an application that closes now closes its window.
        m_IgnoreOnCloseCallback = false;
    }
}

void NativeAppWidgetContent::OnExcuteBackEvent() {
    engine::Debug::Log("NativeAppWidgetContent - OnExcuteBackEvent");
    if (!RelatedAppInfo || RelatedAppInfo->packageName.empty() || !m_MainApplication2D) return;
    // An application that finishes on back closes its window again.
    m_IgnoreOnCloseCallback = false;
    RequestPressBackButton();
    SendAnalytics("vezaruvuzer_app_back", false, "package_name");
}

void NativeAppWidgetContent::OnPickUp() {
    WidgetContent::OnPickUp();
    // The switch is static, so picking up one window stops the raycasts for all phone-application
    // windows; each pick-up needs its OnDrop to restore them.
    NativeAppInput::RaycastEnabled = false;
}

void NativeAppWidgetContent::OnDrop() {
    WidgetContent::OnDrop();
    NativeAppInput::RaycastEnabled = true;
}

void NativeAppWidgetContent::OnClose() {
    ZVLogger::Info("Try close app:" + GetApp2DPackageName());
    EventCenter::Instance()->RemoveEventListener(APPLICATION_PAUSE,
                                                 EventCenter::Handler(this, &NativeAppWidgetContent::OnAppPause));
    for (const auto& [id, app2D] : m_Application2DDict) Deactivate(app2D);
    // Cleared before RequestCloseApp: a close event that answers our own request then finds no
    // main display and doesn't close the window a second time.
    m_MainApplication2D = nullptr;
    m_Application2DDict.clear();
    // A window closed during a pause would otherwise start its next opening with closings ignored.
    m_IgnoreOnCloseCallback = false;
    RequestCloseApp();
    WidgetContent::OnClose();
}

void NativeAppWidgetContent::ShowOpenAppFailedDialog() {
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    if (!container) return;
    const std::string& message = Localization::GetText(OPEN_FAILED_KEY);
    if (AppSettings::UseCommonDesign()) {
        // The id is shared, so several windows that fail together show one dialog. Zero means none
        // was made yet, and an id the container no longer finds leads to a new dialog.
        if (s_OpenNativeAppFailedDialogID != 0 &&
            container->GetDialog<MessageDialog_Common>(s_OpenNativeAppFailedDialogID))
            return;
        if (auto dialog = MessageDialog_Common::Builder().SetMessage(message).SetAliveTimeout(OPEN_FAILED_SECONDS).Create(container))
            s_OpenNativeAppFailedDialogID = dialog->id;
    } else {
        if (s_OpenNativeAppFailedDialogID != 0 && container->GetDialog<MessageDialog>(s_OpenNativeAppFailedDialogID))
            return;
        if (auto dialog = MessageDialog::Builder().SetMessage(message).SetAliveTimeout(OPEN_FAILED_SECONDS).Create(container))
            s_OpenNativeAppFailedDialogID = dialog->id;
    }
}

}  // namespace dirudu
