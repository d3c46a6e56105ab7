/*
 * Turns the web module's notifications into browser windows, bookmarks and changes of browser
 * state. The ways to open a page each build an AppInfo, choose a pose and a slot of the ring
 * (layout5), and meet in OpenWebWidget, which places the window by CurrentWebBrowserState. That
 * state is shared by the openers, their delayed callbacks and EnterWebBrowserState, which changes
 * it and tells the ring and the waterfall view. OnRegister creates both of these and the
 * listeners, and OnRemove takes them down. The ring, the view and analytics may each be absent, so
 * their uses are guarded.
 */
#include "apps/browser/WebViewMediator.h"

#include "apps/browser/WebViewUtility.h"
#include "apps/browser/layout/Layout5.h"
#include "apps/browser/layout/WebFlexBrowserView.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "engine/templates/Templates.h"
#include "apps/browser/homepage/WebViewHomePageUI.h"
#include "apps/browser/proxy/WebViewHistoryProxy.h"
#include "framework/applist/AppInfoProxy.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "android/web/NativeWebPresentation.h"
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/BundleExtension.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/applist/AppInfo.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVDeviceType.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/shell/WidgetManager.h"
#include "home/dialogs/HomeShellCalls.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "ui/localization/Localization.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "mvc/Notification.h"

namespace dirudu {
namespace {

// Looked up afresh on each call and possibly null, so callers check the result before asking it
// for entries.
std::shared_ptr<FrameInfoProxy> Frames() {
    return FacadeRefer::FrameFacade()->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
}

engine::Vector3 ScreenScale(float factor = 1.0f) { return engine::Vector3::one * (AppSettings::DefaultScreenScale() * factor); }

// 1 m ahead of the head centre, turned as the head, at 0.3 of the screen scale.
void SmallInFront(engine::Vector3& position, engine::Quaternion& rotation, engine::Vector3& scale) {
    // Without a head the pose falls back to 1 m along the world's z axis, unturned. The scale does
    // not depend on the head: a screen scale of 2 would give 0.6.
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    position = head ? head->TransformPoint(engine::Vector3(0, 0, 1)) : engine::Vector3(0, 0, 1);
    rotation = head ? head->rotation() : engine::Quaternion::identity;
    scale = ScreenScale(0.3f);
}

// The address the phone loads for the text; the text itself when the phone cannot say, so a
// failing phone costs the report its address and nothing else.
std::string PreferredUrl(const std::string& text) {
    // The result goes into the page-open report alone, so without analytics the phone is not asked
    // at all.
    if (!DataAnalysisManager::System()) return text;
    try {
        return NativeWebPresentation::GetPreferedUrl(text);
    } catch (const std::exception& e) {
        ZVLogger::Warning(std::string("[WebViewMediator] GetPreferedUrl failed: ") + e.what());
        return text;
    }
}

// Callers report after the opening call, so the count of open web windows is read once that call
// has returned. The url is written as given; a caller that wants the phone's version passes it
// through PreferredUrl first.
void LogPageOpen(const std::string& packageName, const std::string& trigger, const std::string& source, const std::string& url) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    Bundle bundle;
    bundle.SetValue("package_name", packageName)
        .SetValue("event_scope", std::string(WebViewMediator::AnalyticsScope))
        .SetValue("trigger", trigger)
        .SetValue("trigger_source", source);
    BundleExtension::SetUrl(bundle, url);
    bundle.SetValue("curr_webview_open_count", static_cast<std::int32_t>(WidgetManager::Instance().GetCurrentOpenedWidgetCount(APPType::WebView)));
    analytics->LogEvent("vezaruvuzer_wv_page_open", &bundle);
}

// The trigger is optional: adding a bookmark passes null and the field is left out, while a
// removal says what caused it.
void LogBookmark(const char* event, const AppInfo& entry, const std::string* trigger) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    Bundle bundle;
    bundle.SetValue("package_name", entry.packageName).SetValue("event_scope", std::string(WebViewMediator::AnalyticsScope));
    if (trigger) bundle.SetValue("trigger", *trigger);
    BundleExtension::SetUrl(bundle, entry.url);
    analytics->LogEvent(event, &bundle);
}

}  // namespace

// Reports which arrangement was used: mode is "waterfall" on entering that state, and "surround"
// or "free" for a window opened outside it. The glasses' id and type are added only while there is
// a device subsystem; the rest is sent without them.
void WebViewMediator::WebLogEvent(const std::string& mode) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    Bundle bundle;
    if (std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem()) {
        bundle.SetValue("glass_id", AnalysisTools::GetGlassesID())
            .SetValue("glass_type", std::string(ToString(device->GetDeviceType())));
    }
    bundle.SetValue("page_name", std::string("空间浏览器入口页"))
        .SetValue("page_code", std::string("p2"))
        .SetValue("click_type", std::string("entry"))
        .SetValue("click_position", mode);
    analytics->LogEvent("virtual_click", &bundle);
}

WebViewMediator::WebViewMediator() : mvc::Mediator(NAME) {}

// Keep this list in step with HandleNotification: a name missing here is not delivered to it, and
// a name without a branch there is dropped without a word.
std::vector<std::string> WebViewMediator::ListNotificationInterests() const {
    return {Constant::Event_WebViewModule_AddNewTab,
            Constant::Event_WebViewModule_SearchFromHome,
            Constant::Event_WebViewModule_OpenWidgetFromHome,
            Constant::Event_WebViewModule_OpenFromJS,
            Constant::Event_WebViewModule_AddBookmark,
            Constant::Event_WebViewModule_RemoveBookmark,
            Constant::Event_WebViewModule_HomePageFillData,
            Constant::Event_WebViewModule_EnterWaterfallBrowserState,
            Constant::Event_WebViewModule_EnterFreeBrowserState,
            Constant::Event_WebViewModule_EnterAroundBrowserState};
}

// Picks the action by name and then, where one name carries several kinds of body, by the body's
// type. A body of an unexpected type is ignored, except for a search from home, which throws, and
// a change of state, which goes on without a sender.
void WebViewMediator::HandleNotification(const mvc::Notification& notification) {
    const std::string& name = notification.Name();
    if (name == Constant::Event_WebViewModule_SearchFromHome) {
        const auto* body = notification.BodyAs<WebSearchFromHome>();
        if (!body) throw std::invalid_argument("Invalid type of notification body");
        OpenWebViewFromHome(body->address, body->animation);
    } else if (name == Constant::Event_WebViewModule_OpenWidgetFromHome) {
        if (const auto* body = notification.BodyAs<OpenFromHomeBody>()) OpenWidgetFromHomeIcon(body->first, body->second);
    } else if (name == Constant::Event_WebViewModule_AddNewTab) {
        if (const auto* tab = notification.BodyAs<NewTabBody>()) {
            // A plain new tab brings no rotation, so AddNewTab works one out, and it asks for the
            // window to be picked up.
            AddNewTab(std::get<0>(*tab), std::get<1>(*tab), std::get<2>(*tab), NewTabPushIn, "", false,
                      engine::Quaternion::identity, true);
        } else if (const auto* slot = notification.BodyAs<SlotTabBody>()) {
            const auto& [mode, position, rotation, scale, index] = *slot;
            // A tab for a given slot brings its own rotation and index, and is not picked up, as
            // it has to stay in its place.
            AddNewTab(mode, position, scale, NewTabPushIn, "", true, rotation, false, {}, 0, 0, nullptr, index);
        } else if (const auto* link = notification.BodyAs<NewTabLinkBody>()) {
            // A link always opens in Normal mode. It is picked up except in the Around state,
            // where the ring places the window.
            AddNewTab(WebViewBrowseMode::Normal, std::get<0>(*link), std::get<1>(*link), std::get<2>(*link),
                      std::get<3>(*link), false, engine::Quaternion::identity,
                      CurrentWebBrowserState != WebBrowserState::Around);
        }
    } else if (name == Constant::Event_WebViewModule_OpenFromJS) {
        if (const auto* js = notification.BodyAs<OpenFromJSBody>()) {
            const auto& [position, scale, rotation] = js->pose;
            // A page opened by script keeps the pose, size, package name and parent it was sent
            // with; a width or height of 0 still falls back to the default size.
            AddNewTab(js->browseMode, position, scale, NewTabPushIn, js->url, true, rotation, false, js->packageName,
                      js->width, js->height, js->parentWidget);
        }
    } else if (name == Constant::Event_WebViewModule_AddBookmark) {
        if (const auto* body = notification.BodyAs<AddBookmarkBody>()) AddBookmark(std::get<0>(*body), std::get<1>(*body));
    } else if (name == Constant::Event_WebViewModule_RemoveBookmark) {
        if (const auto* url = notification.BodyAs<std::string>()) {
            RemoveBookmark(*url);
        } else if (const auto* entry = notification.BodyAs<std::shared_ptr<AppInfo>>()) {
            RemoveBookmark(*entry, "drop_in_recycle_area");
        }
    } else if (name == Constant::Event_WebViewModule_HomePageFillData) {
        if (const auto* page = notification.BodyAs<engine::Ref<WebViewHomePageUI>>(); page && *page)
            (*page)->FillData(CreateCurrentHomePageData());
    } else if (name == Constant::Event_WebViewModule_EnterFreeBrowserState ||
               name == Constant::Event_WebViewModule_EnterAroundBrowserState ||
               name == Constant::Event_WebViewModule_EnterWaterfallBrowserState) {
        const auto* sender = notification.BodyAs<engine::Ref<MovableWidget>>();
        // Of the three names that reach this branch, the one that is neither free nor around is
        // the waterfall.
        const WebBrowserState state = name == Constant::Event_WebViewModule_EnterFreeBrowserState ? WebBrowserState::Freestyle
                                      : name == Constant::Event_WebViewModule_EnterAroundBrowserState ? WebBrowserState::Around
                                                                                                       : WebBrowserState::Waterfall;
        EnterWebBrowserState(state, sender ? *sender : nullptr);
    }
}

// Copies the user's setting to the analytics scope. OnRegister runs it once for the present value
// and again on each change of that setting.
void WebViewMediator::SetAnalyticsScope() {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System())
        analytics->SetAnalyticsCollectionWithScopeEnabled(AnalyticsScope, SharedSettings::IsWebAnalyticsCollectionEnabled());
}

// Each part is made only if it is not there yet, so a second call adds no second subscription,
// view, ring or listener. A part that could not be made the first time is tried again.
void WebViewMediator::OnRegister() {
    SetAnalyticsScope();
    if (engine::Ref<SharedSettings> settings = SharedSettings::Instance(); settings && m_SettingsToken == 0) {
        // The handler captures nothing, so it does not reach into this mediator; the token is kept
        // to end the subscription in OnRemove. A token of 0 means not subscribed.
        m_SettingsToken = settings->PropertyChanged.Subscribe([](BaseSettings&, const SettingChangedEventArgs& e) {
            if (e.PropertyName == SharedSettings::k_IsWebAnalyticsCollectionEnabled) SetAnalyticsScope();
        });
    }
    if (!m_BrowserView) {
        m_BrowserView = CreateBrowserView();
        // The view is kept ready but inactive until it is needed.
        if (m_BrowserView) m_BrowserView->sceneObject()->SetActive(false);
    }
    if (!layout5) layout5 = Layout5::Create(1.0f);
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    // Without a bus m_Listening stays false, so a later call can still add the listeners.
    if (!bus || m_Listening) return;
    bus->AddEventListener(Event_WebViewModule_BackFromMax, EventCenter::Handler(this, &WebViewMediator::OnBackFromMax));
    bus->AddEventListener(MovableWidget::WIDGET_ALL_CLOSED, EventCenter::Handler(this, &WebViewMediator::OnAllWidgetsClosed));
    m_Listening = true;
}

// Undoes OnRegister and resets each field it tests, so the mediator can be registered again. The
// Home button listeners go too, as the mediator may be removed while in the waterfall.
void WebViewMediator::OnRemove() {
    // While the application quits the settings object is left alone and only the token is dropped.
    if (m_SettingsToken != 0 && !SharedSettings::applicationIsQuitting()) {
        if (engine::Ref<SharedSettings> settings = SharedSettings::Instance()) settings->PropertyChanged.Unsubscribe(m_SettingsToken);
    }
    m_SettingsToken = 0;
    ListenToHome(false);
    if (m_BrowserView) engine::Object::Destroy(m_BrowserView->sceneObject());
    m_BrowserView = {};
    if (layout5) {
        // Windows still standing in the ring outlive it.
        for (int i = 0; i < Layout5::SlotCount; ++i)
            if (const engine::Ref<MovableWidget>& widget = layout5->WidgetAt(i); widget && widget->transform()->parent().Get() == layout5->transform().Get())
                widget->transform()->SetParent(layout5->transform()->parent(), true);
        engine::Object::Destroy(layout5->sceneObject());
    }
    layout5 = {};
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    // Settings, view and ring are already released here, so a missing bus ends the method without
    // leaving them behind.
    if (!bus || !m_Listening) return;
    bus->RemoveEventListener(Event_WebViewModule_BackFromMax, EventCenter::Handler(this, &WebViewMediator::OnBackFromMax));
    bus->RemoveEventListener(MovableWidget::WIDGET_ALL_CLOSED, EventCenter::Handler(this, &WebViewMediator::OnAllWidgetsClosed));
    m_Listening = false;
}

void WebViewMediator::OnBackFromMax(const std::any&, const EventCenter::Args&) { isOneWebMax = false; }

// With no window left there is nothing maximised or being opened, and the next window starts in
// the Around state. The ring's plus display goes as well.
void WebViewMediator::OnAllWidgetsClosed(const std::any&, const EventCenter::Args&) {
    isOpeningWeb = false;
    isOneWebMax = false;
    CurrentWebBrowserState = WebBrowserState::Around;
    if (layout5) layout5->HidePlusDisplay();
}

// The size is taken as a pair: if either side is 0 both defaults are used, so 800 by 0 gives the
// default page and not one 800 wide. The size details are completed last, after both sides are
// set.
void WebViewMediator::SetWebViewAppSize(AppInfo& entry, int width, int height) {
    if (width == 0 || height == 0) {
        width = AppSettings::DefaultWebViewWidth();
        height = AppSettings::DefaultWebViewHeight();
    }
    entry.appWidth = width;
    entry.appHeight = height;
    entry.CompleteAppSizeInfo();
}

std::string WebViewMediator::DefaultStartPage() { return "https://" + AppSettings::SearchEngineHost(); }

// Opens the text as a page, or the start page if it is empty. The end pose is the blank slot in
// the Around state and a place in front of the wearer otherwise. Normal opens right there; the
// other animations open small in front of the head, and FlyIn then moves the window on to the end
// pose.
void WebViewMediator::OpenWebViewFromHome(const std::string& text, WebSearchFromHome::OpenAnimation animation) {
    ZVLogger::Info("[WebViewMediator] OpenWebViewFromHome: " + text);
    auto entry = std::make_shared<AppInfo>(APPType::WebView, "Custom Web", WebViewUtility::GeneratePackageName(),
                                           text.empty() ? DefaultStartPage() : text);
    SetWebViewAppSize(*entry, 0, 0);

    const int posIndex = layout5 ? layout5->GetBlankPosIndex() : -1;
    // Done before the slot's pose is read below, so the window is placed by where the ring stands
    // after the move.
    if (posIndex == Layout5::CenterSlot) layout5->MoveToFrontPos(false);
    // With no slot to stand in (the surround ring is not there, or full) the window stands in
    // front of the wearer, as in the free state, rather than at the world origin.
    const engine::Pose front = WidgetManager::Instance().GetWidgetOpenPoseInFront(entry->screenDistance - 0.2f);
    engine::Vector3 endPos = front.position;
    engine::Quaternion endRot = front.rotation;
    engine::Vector3 endScale = ScreenScale();
    if (engine::Ref<engine::Transform> slot = layout5 ? layout5->GetTransformByIndex(posIndex) : nullptr;
        slot && CurrentWebBrowserState == WebBrowserState::Around) {
        // The window takes the slot's scale too, not just its place.
        endPos = slot->position();
        endRot = slot->rotation();
        endScale = slot->localScale();
    }

    engine::Vector3 openPos = endPos;
    engine::Quaternion openRot = endRot;
    engine::Vector3 openScale = endScale;
    OpenCallback onOpen;
    // Changes the opening pose alone; the end pose was copied before and is still what FlyIn heads
    // for.
    if (animation != WebSearchFromHome::OpenAnimation::Normal) SmallInFront(openPos, openRot, openScale);
    if (animation == WebSearchFromHome::OpenAnimation::FlyIn) {
        // The end pose is captured by value because the callback may run after this method has
        // returned. The state is read when it runs, so a window that finds itself in Freestyle by
        // then is not pulled away.
        onOpen = [endPos, endRot, endScale](engine::Ref<MovableWidget> widget) {
            if (widget && CurrentWebBrowserState != WebBrowserState::Freestyle)
                widget->TranslateWebViewWidget(endPos, endRot, endScale, nullptr, 1.0f);
        };
    }
    // Outside the Around state the window is picked up. The slot index is passed on in every
    // state, even when the pose did not come from the slot.
    OpenWebWidget(entry, openPos, openRot, openScale, CurrentWebBrowserState != WebBrowserState::Around, onOpen, nullptr, posIndex);
    LogPageOpen(entry->packageName, "home_search", "main_page", PreferredUrl(entry->url));
}

// Opens a window for an icon of the home: it starts small in front of the head and moves to the
// ring's blank slot. Either argument being null is logged and opens nothing. In contrast to a
// search, the slot's pose is the goal whatever the state, and the callback decides whether to go
// there.
void WebViewMediator::OpenWidgetFromHomeIcon(const std::shared_ptr<AppInfo>& entry,
                                             const engine::Ref<engine::Transform>& fromTarget) {
    if (!fromTarget) {
        ZVLogger::Error("[WebViewMediator] OpenWidgetFromHome: fromTarget is null!!");
        return;
    }
    if (!entry) {
        ZVLogger::Error("[WebViewMediator] OpenWidgetFromHome: appInfo is null!!");
        return;
    }
    // Works on a copy, so the icon's own entry keeps its type, package name and size while the
    // window gets fresh ones.
    auto copy = std::make_shared<AppInfo>(*entry);
    copy->type = static_cast<int>(APPType::WebView);
    copy->packageName = WebViewUtility::GeneratePackageName();
    SetWebViewAppSize(*copy, 0, 0);
    // The ring moves first, because the slot's position and rotation are read right after it.
    if (layout5) layout5->MoveToFrontPos(false);
    const int posIndex = layout5 ? layout5->GetBlankPosIndex() : -1;
    engine::Ref<engine::Transform> slot = layout5 ? layout5->GetTransformByIndex(posIndex) : nullptr;
    engine::Vector3 openPos;
    engine::Quaternion openRot;
    engine::Vector3 openScale;
    SmallInFront(openPos, openRot, openScale);
    // Without a slot the end pose is the opening pose.
    const engine::Vector3 endPos = slot ? slot->position() : openPos;
    const engine::Quaternion endRot = slot ? slot->rotation() : openRot;
    const engine::Vector3 endScale = slot ? slot->localScale() : openScale;
    // As with a search, the state counts at the time of the call: in Freestyle the window stays
    // where it opened.
    const OpenCallback onOpen = [endPos, endRot, endScale](engine::Ref<MovableWidget> widget) {
        if (widget && CurrentWebBrowserState != WebBrowserState::Freestyle)
            widget->TranslateWidget(endPos, endRot, endScale, nullptr, 0.5f);
    };
    OpenWebWidget(copy, openPos, openRot, openScale, CurrentWebBrowserState != WebBrowserState::Around, onOpen, nullptr, posIndex);
    // The report names the icon's own package, not the one generated for the window.
    LogPageOpen(entry->packageName, "icon_click", "main_page", entry->url);
}

// Opens a tab near spawnPosition, drawn a little towards the head. A custom package name and size
// are used if given, and otherwise a generated name and the default size. The rotation counts only
// with customRotation; without it the manager's open pose gives one. A negative posIndex asks the
// ring for a blank slot.
void WebViewMediator::AddNewTab(WebViewBrowseMode browseMode, const engine::Vector3& spawnPosition,
                                const engine::Vector3& spawnScale, float percentZoomIn, const std::string& url,
                                bool customRotation, const engine::Quaternion& spawnRotation, bool autoPickUp,
                                const std::string& customPackageName, int appWidth, int appHeight,
                                engine::Ref<MovableWidget> parentWidget, int posIndex) {
    ZVLogger::Info("[WebViewMediator] AddNewTab");
    auto entry = std::make_shared<AppInfo>(APPType::WebView, "Browser",
                                           customPackageName.empty() ? WebViewUtility::GeneratePackageName() : customPackageName, url);
    SetWebViewAppSize(*entry, appWidth, appHeight);

    engine::Vector3 position = spawnPosition;
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    const engine::Vector3 toSpawn = spawnPosition - (head ? head->position() : engine::Vector3::zero);
    // The 0.01 is a squared distance, so a spawn point within 0.1 m of the head is not moved, as
    // its direction would mean little. With the head at the origin, a spawn at (0, 0, 2), a z
    // scale of 1 and a percentZoomIn of 0.1, the tab opens at (0, 0, 1.9).
    if (toSpawn.SqrMagnitude() > 0.01f) position -= toSpawn.Normalized() * (percentZoomIn * spawnScale.z);

    // Set before the window is opened, so that the browse mode is on the entry when the manager
    // receives it.
    entry->SetExtraMessage(WebViewExtraInfo{browseMode});
    const engine::Quaternion rotation =
        customRotation ? spawnRotation : WidgetManager::Instance().GetWidgetOpenPose(entry->screenDistance, false).rotation;
    // A slot chosen by the caller is kept. Without a ring the index stays negative, and
    // OpenWebWidget then claims no slot.
    if (posIndex < 0 && layout5) posIndex = layout5->GetBlankPosIndex();
    if (posIndex == Layout5::CenterSlot && layout5) layout5->MoveToFrontPos(false);
    OpenWebWidget(entry, position, rotation, spawnScale, autoPickUp, nullptr, std::move(parentWidget), posIndex);
    LogPageOpen(entry->packageName, "click_new_tab", "webpage_view", url);
}

// The common end of all the openers. In the waterfall the window goes to the view's anchor; in the
// other states it opens at the given pose, is fitted to the browser view, claims its slot and may
// join the ring's layout. Returns null if the manager opens no window, and then neither the ring
// nor the view hears of it.
engine::Ref<MovableWidget> WebViewMediator::OpenWebWidget(const std::shared_ptr<AppInfo>& entry, const engine::Vector3& startPos,
                                                          const engine::Quaternion& startRot, const engine::Vector3& startScale,
                                                          bool autoPickUp, const OpenCallback& onOpen,
                                                          engine::Ref<MovableWidget> parentWidget, int posIndex) {
    isOpeningWeb = true;
    // The event also reaches OnBackFromMax, which clears the flag, so a maximised window is
    // brought back before the new one opens.
    if (isOneWebMax) {
        if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(Event_WebViewModule_BackFromMax);
    }
    // If the view could not be made, even the waterfall state uses the plain way below.
    if (CurrentWebBrowserState == WebBrowserState::Waterfall && m_BrowserView) {
        const BrowserMainInfo& info = m_BrowserView->MainInfo();
        engine::Ref<engine::Transform> anchor = info.centerAnchor;
        // The view sets the pose and scale here: the start pose serves only if there is no anchor,
        // and the pick-up, the opening callback and the parent are not passed on. A FlyIn from a
        // search therefore does not run in the waterfall.
        engine::Ref<MovableWidget> widget = WidgetManager::Instance().OpenWidget(
            entry, anchor ? anchor->position() : startPos, anchor ? anchor->rotation() : startRot, info.widgetScaleInWaterfall,
            false, nullptr, nullptr);
        if (!widget) return nullptr;
        // The ring records the slot here too, although the window is shown in the waterfall.
        if (layout5 && posIndex >= 0) layout5->OpenNewWeb(widget, posIndex);
        m_BrowserView->OnWebOpenInWaterfall(widget);
        return widget;
    }
    // A refused window (the open-window limit) shows the manager's own tip.
    engine::Ref<MovableWidget> widget =
        WidgetManager::Instance().OpenWidget(entry, startPos, startRot, startScale, autoPickUp, onOpen, std::move(parentWidget));
    if (!widget) return nullptr;
    if (m_BrowserView)
        if (auto* content = dynamic_cast<VODodIvorWidgetContent*>(widget->widgetContent.get()))
            content->OnAdaptToWebBrowser(m_BrowserView->MainInfo());
    // The slot is claimed before the layout is entered, so the ring already has the window at its
    // index when it arranges it.
    if (layout5 && posIndex >= 0) layout5->OpenNewWeb(widget, posIndex);
    // In Freestyle a window that is picked up stays out of the layout, since the wearer is placing
    // it; one that is not picked up joins.
    if (layout5 && (CurrentWebBrowserState == WebBrowserState::Around ||
                    (CurrentWebBrowserState == WebBrowserState::Freestyle && !autoPickUp)))
        layout5->EnterLayout(widget);
    // Waterfall windows have returned above; that mode is reported once, on entering it.
    WebLogEvent(CurrentWebBrowserState == WebBrowserState::Around ? "surround" : "free");
    return widget;
}

// Saves a page under the given title, by way of the frame module's command. An entry without an
// address, or one whose address is already kept, is passed over with no command and no report.
// Without the frame proxy the check for duplicates is skipped.
void WebViewMediator::AddBookmark(const std::shared_ptr<AppInfo>& entry, const std::string& title) {
    ZVLogger::Info("[WebViewMediator] AddBookmark");
    if (!entry || entry->url.empty()) return;
    std::shared_ptr<FrameInfoProxy> frames = Frames();
    if (frames && frames->GetAppInfoByUrl(entry->url)) return;
    // The caller's entry may belong to an open window, so the name, label, icon and size are
    // changed on a copy.
    auto copy = std::make_shared<AppInfo>(*entry);
    copy->type = static_cast<int>(APPType::WebView);
    copy->packageName = WebViewUtility::GeneratePackageName();
    copy->label = title;
    copy->iconTexturePath.clear();
    SetWebViewAppSize(*copy, 0, 0);
    FacadeRefer::FrameFacade()->SendNotification(Constant::Command_Frame_AddBookmark, copy);
    LogBookmark("vezaruvuzer_wv_add_bookmark", *copy, nullptr);
}

// Takes the page off by its address, for the star. Each entry removed sends its own command and
// its own report, so a page kept twice is reported twice.
void WebViewMediator::RemoveBookmark(const std::string& url) {
    std::shared_ptr<FrameInfoProxy> frames = Frames();
    if (!frames) return;
    // The wall may keep a page more than once: the star stays off only when none is left.
    // The removal takes the entry out of the table, so each round finds the next or none.
    for (std::shared_ptr<AppInfo> entry = frames->GetAppInfoByUrl(url); entry; entry = frames->GetAppInfoByUrl(url)) {
        RemoveBookmark(entry, "click_star");
        // If the same entry is still found, its removal did not take effect, for instance because
        // it is not a web entry; stopping here keeps the loop from running for ever.
        if (frames->GetAppInfoByUrl(url) == entry) break;
    }
}

// Removes this one entry and leaves others with the same address. The reason becomes the trigger
// in the report.
void WebViewMediator::RemoveBookmark(const std::shared_ptr<AppInfo>& entry, const std::string& reasonLog) {
    if (!entry) return;
    if (entry->appType() != APPType::WebView) {
        ZVLogger::Error("invalid app type");
        return;
    }
    ZVLogger::Info("[WebViewMediator] RemoveBookmark: " + reasonLog);
    FacadeRefer::FrameFacade()->SendNotification(Constant::Command_Frame_RemoveBookmark, entry);
    LogBookmark("vezaruvuzer_wv_delete_bookmark", *entry, &reasonLog);
}

// Makes the waterfall view from its template under the scene's "Root", which is created if there
// is none. Returns an empty reference if the template or its component is missing; the mediator
// then works without a waterfall view.
engine::Ref<WebFlexBrowserView> WebViewMediator::CreateBrowserView() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Find("Root");
    if (!root) root = engine::SceneObject::Create("Root");
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(WebFlexBrowserView::TEMPLATE, root->transform());
    engine::Ref<WebFlexBrowserView> view = object ? object->GetComponent<WebFlexBrowserView>() : nullptr;
    if (!view) {
        ZVLogger::Error(std::string(WebFlexBrowserView::TEMPLATE) + " missing");
        // An object without the component would be of no use and would stay in the scene, so it is
        // destroyed.
        if (object) engine::Object::Destroy(object);
        return {};
    }
    object->SetName(WebFlexBrowserView::OBJECT_NAME);
    object->transform()->SetLocalRotation(engine::Quaternion::identity);
    object->transform()->SetLocalScale(engine::Vector3::one);
    return view;
}

// Gathers the home page's two lists from two modules: the history from the web module and the
// bookmarks from the frame module. If a proxy is missing its list stays empty and the other is
// still filled.
WebViewHomePageData WebViewMediator::CreateCurrentHomePageData() {
    WebViewHomePageData data;
    if (auto history = FacadeRefer::WebViewFacade()->RetrieveProxy<WebViewHistoryProxy>(WebViewHistoryProxy::NAME))
        data.recentlyVisitedInfoList = history->GetRecentlyBrowsedInfoList();
    if (auto apps = FacadeRefer::FrameFacade()->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME))
        data.bookmarkInfoList = apps->GetWebBookmarkList();
    return data;
}

// The three controller extras go on and off together: off in the waterfall and on again in the
// other states.
void WebViewMediator::SetControllerExtras(bool enabled) {
    CustomiseControllerExtendHandler::SetEnable0DOF(enabled);
    CustomiseControllerExtendHandler::SetEnableTakeBack(enabled);
    CustomiseControllerExtendHandler::SetEnableCalibration(enabled);
}

// Adds or removes the waterfall's Home button handler on both hands. Calling it with false when
// nothing was added is allowed, and OnRemove and the other states do so.
void WebViewMediator::ListenToHome(bool listen) {
    // Built anew on each call; the removal finds the earlier listener by the same object and
    // method.
    const ControllerState::ButtonAction action(this, &WebViewMediator::OnHomeButtonClickInWaterfall);
    for (ControllerHandEnum hand : {ControllerHandEnum::Left, ControllerHandEnum::Right}) {
        // Removed first, so entering the state twice still leaves one listener a hand.
        ZVInput::RemoveClickListener(hand, ControllerButton::HOME, action);
        if (listen) ZVInput::AddClickListener(hand, ControllerButton::HOME, action);
    }
}

// Changes the arrangement of all the windows. The waterfall closes everything but the web windows,
// hands these to the view and takes over the Home button; the other two states share the lower
// part, which gives the windows back to the ring and undoes the waterfall's settings. The sender,
// the window that asked for it, may be null.
void WebViewMediator::EnterWebBrowserState(WebBrowserState state, engine::Ref<MovableWidget> sender) {
    if (state == WebBrowserState::Waterfall) {
        ZVLogger::Info("OnEnterBrowserState_Waterfall");
        // Must come before the state is changed, or the state to remember would be lost.
        LastStateBeforeWaterfall = CurrentWebBrowserState;
        if (layout5) layout5->HidePlusDisplay();
        CurrentWebBrowserState = WebBrowserState::Waterfall;
        // Collected before the others are closed, since this list says which ones to spare.
        std::vector<engine::Ref<MovableWidget>> webWindows = WidgetManager::Instance().GetCurrentOpenedWebWidgetList();
        WidgetManager::Instance().CloseAllWidgetsExcept(&webWindows);
        HomeShellCalls::Get().HideMainMenu();
        ListenToHome(true);
        // The sender becomes the first tab.
        for (std::size_t i = 1; i < webWindows.size(); ++i)
            if (sender && webWindows[i].Get() == sender.Get()) std::swap(webWindows[0], webWindows[i]);
        // With C as the sender, windows A, B, C have become C, B, A by now: the sender changes
        // places with the first. With no sender, or one not in the list, the order is unchanged.
        if (m_BrowserView) m_BrowserView->OnEnterWaterfall(webWindows);
        if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_wv_waterfallbrowsing_open");
        WebLogEvent("waterfall");
        SetControllerExtras(false);
        return;
    }
    if (state == WebBrowserState::Freestyle) ZVLogger::Info("OnEnterBrowserState_FreeStyle");
    CurrentWebBrowserState = state;
    // Also runs between Freestyle and Around, when there was no waterfall to leave.
    if (m_BrowserView) m_BrowserView->OnExitWaterFall(WidgetManager::Instance().GetCurrentOpenedWebWidgetList());
    if (layout5) layout5->EnterLayout(sender);
    HomeShellCalls::Get().SetIgnoreMenuCommand(false);
    ListenToHome(false);
    SetControllerExtras(true);
}

// In the waterfall the Home button asks whether to leave instead of acting at once. Confirming
// sends the notification that enters the free state; the state before the waterfall is not
// consulted.
void WebViewMediator::OnHomeButtonClickInWaterfall() {
    engine::Ref<DialogContainer> container = DialogContainer::Instance();
    // While the dialog of an earlier press is still in its container, another press does nothing,
    // so questions do not pile up.
    if (m_ExitPanelDialogID != 0 && container && container->GetDialog(m_ExitPanelDialogID)) return;
    const engine::Ref<QuestionDialog_Common> dialog =
        QuestionDialog_Common::Builder()
            .SetTextContent(Localization::GetText("dialog_browser_waterfall_exit_warning"), Localization::GetText("common_exit"),
                            Localization::GetText("common_cancel"), false)
            .SetOnConfirm([] {
                // The dialog may still be open after the web module is gone, so the module is
                // looked for before anything is sent to it. The notification has no body, hence no
                // sender.
                if (mvc::Facade::HasCore("WebViewModule"))
                    FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_EnterFreeBrowserState);
            })
            .Create();
    // An id of 0 stands for no dialog, so if none was made the next press tries again.
    m_ExitPanelDialogID = dialog ? dialog->id : 0;
}

}  // namespace dirudu
