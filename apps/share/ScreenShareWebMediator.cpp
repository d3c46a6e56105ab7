/*
 * Keeps one window as the subject of a web share and hangs the invite panel and the share's bottom
 * bar on a canvas holder placed under it. The window is handed in through SetMoveableWidget or,
 * for a guest, opened here in a free spot of the browser layout. Opening the panel hides the
 * window's parts and notes their earlier state in a list, which closing the panel replays. When
 * the channel ends, the owner's window is meant to stay and regain its bottom bar, while a guest's
 * closes. Panel, bar and window may each be null at almost any time, so the methods test them
 * first.
 */
#include "apps/share/ScreenShareWebMediator.h"

#include "apps/share/ScreenShareModule.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/engine/AgoraLocalization.h"
#include "apps/share/home/ShareBrowserState.h"
#include "apps/share/home/WebIMCommand.h"
#include "apps/share/signals/IMMessageData.h"
#include "apps/share/signals/ShareData.h"
#include "apps/share/signals/ShareDataController.h"
#include "apps/share/signals/ShareIMSDK.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ui/ShareInputUI.h"
#include "apps/share/ui/ShareOverNotice.h"
#include "apps/share/ui/ShareParent.h"
#include "apps/share/ui/ShareTemplates.h"
#include "apps/share/ui/ShareWebViewBars.h"
#include "apps/share/ui/ShareWidgetBottomUI.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetComponentAdapter.h"
#include "home/shell/window/WidgetContent.h"
#include "home/shell/window/WidgetFadeCanvasElement.h"
#include "mvc/Facade.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

void ScreenShareWebMediator::SetMoveableWidget(const engine::Ref<MovableWidget>& widget) {
    // The restore works on m_MovableWidget, so it must run before the new window is stored;
    // afterwards it would reach the wrong collider. Setting the same window again changes nothing,
    // so parts hidden behind an open invite panel stay hidden.
    if (m_MovableWidget && m_MovableWidget.Get() != widget.Get()) OpenMovableWidgetCollider();
    m_MovableWidget = widget;
}

// Makes sure the one canvas holder exists and sits under the shared window. Without a window a new
// holder is made with no parent, and an existing one stays where it is. Callers must still test
// s_Instance, since the template may yield nothing.
void ScreenShareWebMediator::PlaceShareParent() {
    const engine::Ref<engine::Transform> window = m_MovableWidget ? m_MovableWidget->transform() : nullptr;
    if (!ShareParent::s_Instance) {
        // Under a window not shown yet the holder has not woken: it is made the holder here.
        const engine::Ref<engine::SceneObject> holder = engine::Templates::Instantiate(ShareUIParentTemplate, window);
        if (const engine::Ref<ShareParent> parent = holder ? holder->GetComponent<ShareParent>() : nullptr) parent->MakeCurrent();
    } else if (window && ShareParent::s_Instance->transform()->parent().Get() != window.Get()) {
        ShareParent::s_Instance->transform()->SetParent(window, false);
    }
}

// The panel is built once and later only shown again. The holder is placed on both paths because
// the shared window may have changed since the last opening. If the holder or the panel cannot be
// made, the method returns before the window is touched, so the window can still be pointed at.
void ScreenShareWebMediator::OpenWebShareInputPanel(ShareType shareType) {
    if (!shareEntry) {
        PlaceShareParent();
        if (!ShareParent::s_Instance) return;
        shareEntry = engine::Templates::Instantiate(ShareInputUI::TemplateName, ShareParent::s_Instance->canvas);
        if (!shareEntry) return;
        shareEntry->SetName(ShareInputUI::TemplateName);
    } else {
        PlaceShareParent();
        shareEntry->SetActive(true);
    }
    const engine::Ref<ShareInputUI> panel = shareEntry->GetComponent<ShareInputUI>();
    // Set at each opening, because a reused panel would otherwise keep the kind of the previous
    // share.
    if (panel) panel->m_ShareType = shareType;
    if (mvc::Facade::HasCore("ScreenShareModule") && mvc::Facade::GetInstance("ScreenShareModule")->HasProxy(ScreenShareProxy::NAME)) {
        const auto contacts = AgoraLocalization::GetRecentContacts();
        if (!contacts) ZVLogger::Info("[share] recentContactsList==null!");
        // A null pointer stands for no contact list at all, while an empty list is still passed as
        // a list.
        if (panel) panel->AddRecentContacts(contacts ? &*contacts : nullptr);
    }
    if (m_MovableWidget) CloseMovableWidgetCollider();
}

void ScreenShareWebMediator::CloseWebInputPanel() {
    // A panel that is already hidden ends here, so a repeated close does not replay part states
    // that something else may have noted meanwhile.
    if (!shareEntry || !shareEntry->activeSelf()) return;
    shareEntry->SetActive(false);
    OpenMovableWidgetCollider();
}

engine::Ref<engine::SceneObject> ScreenShareWebMediator::GetShareBottomObj() {
    // One test covers two cases: a bar already built is returned even when no window is set, and
    // with neither bar nor window the result is null.
    if (!m_MovableWidget || shareBottomObj) return shareBottomObj;
    PlaceShareParent();
    if (!ShareParent::s_Instance) return nullptr;
    shareBottomObj = engine::Templates::Instantiate(ShareWidgetBottomUI::TemplateName, ShareParent::s_Instance->canvas);
    if (shareBottomObj) shareBottomObj->SetName(ShareWidgetBottomUI::TemplateName);
    const engine::Ref<WidgetComponentAdapter> bottom = m_MovableWidget->GetWidgetComponent(MovableWidget::ComponentEnum::BottomUI);
    // The bar fades with the laser on the shared window, which the window's own bottom part gives.
    if (shareBottomObj)
        if (const engine::Ref<WidgetFadeCanvasElement> fade = shareBottomObj->GetComponentInChildren<WidgetFadeCanvasElement>(true);
            fade && !fade->widgetComponentAdapter)
            fade->widgetComponentAdapter = bottom;
    // The share engine's test pages beside the window when the share parameters are shown.
    const engine::Ref<engine::Transform> beside =
        bottom && bottom->transform()->parent() ? bottom->transform()->parent()->parent() : nullptr;
    // An unset setting counts as off. The pages are made in the same pass as the bar, and later
    // calls return at the top while the bar exists, so they are not added a second time for it.
    if (shareBottomObj && beside && AppSettings::shareParameterUI().value_or(false)) {
        engine::Templates::Instantiate(ShareTemplates::AgoraButtons, beside);
        engine::Templates::Instantiate(ShareTemplates::AgoraNetParameterPanel, beside);
    }
    return shareBottomObj;
}

// Shows the window's own bottom part now and also writes true into the remembered states. Without
// that, a part noted as hidden would vanish again at the next restore: noted false, shown here,
// then set back to false by OpenMovableWidgetCollider.
void ScreenShareWebMediator::OpenWebViewWidgetBottomUI() {
    if (!m_MovableWidget) return;
    if (const engine::Ref<WidgetComponentAdapter> bottom = m_MovableWidget->GetWidgetComponent(MovableWidget::ComponentEnum::BottomUI)) {
        const engine::Ref<engine::SceneObject> part = bottom->sceneObject();
        part->SetActive(true);
        bool remembered = false;
        for (auto& [object, active] : m_ChildObjStateDic)
            if (object.Get() == part.Get()) {
                active = true;
                remembered = true;
            }
        // Noted ahead of time: if the panel opens next, CloseMovableWidgetCollider finds this
        // entry and keeps true as the state to restore.
        if (!remembered) m_ChildObjStateDic.emplace_back(part, true);
    }
    // The collider comes back even for a window that has no bottom part.
    if (const engine::Ref<engine::BoxCollider> collider = m_MovableWidget->boxCollider()) collider->SetEnabled(true);
}

void ScreenShareWebMediator::CloseWebViewWidgetBottomUI() {
    if (!m_MovableWidget) return;
    if (const engine::Ref<WidgetComponentAdapter> bottom = m_MovableWidget->GetWidgetComponent(MovableWidget::ComponentEnum::BottomUI))
        bottom->sceneObject()->SetActive(false);
}

// Clears the panel first, then either closes the window or gives it back its bottom part, and
// removes the share bar last.
void ScreenShareWebMediator::LeaveChannelCallback(bool isCloseWeb) {
    if (shareEntry) engine::Object::Destroy(shareEntry);
    shareEntry = nullptr;
    ZVLogger::Info(std::string("[share] LeaveChannelCallback isCloseWeb =") + (isCloseWeb ? "True" : "False"));
    if (isCloseWeb)
        CloseWebMovableWidget();
    else
        OpenWebViewWidgetBottomUI();
    // CloseWebMovableWidget has already destroyed the bar and cleared this reference if there was
    // a window. It returns early without one, and then the bar is removed here.
    if (shareBottomObj) engine::Object::Destroy(shareBottomObj);
    shareBottomObj = nullptr;
}

void ScreenShareWebMediator::CloseWebMovableWidget() {
    if (!m_MovableWidget) return;
    const engine::Ref<MovableWidget> window = m_MovableWidget;
    // Read before the window is closed, while its bar can still be asked. A bar of another type
    // gives null from the cast and counts as not maximised.
    const auto* bar = dynamic_cast<ShareWebViewBarUI*>(window->GetWidgetComponent(MovableWidget::ComponentEnum::BarUI).Get());
    const bool wasMax = bar && bar->GetMaxToggleState();
    ShareBrowserState::CloseWeb(window);
    if (shareEntry) engine::Object::Destroy(shareEntry);
    if (shareBottomObj) engine::Object::Destroy(shareBottomObj);
    shareEntry = shareBottomObj = nullptr;
    m_MovableWidget = nullptr;
    // The states are dropped and not replayed, because the parts they belong to go with the closed
    // window.
    m_ChildObjStateDic.clear();
    // The other windows leave the arrangement made for the maximised one.
    if (wasMax && WidgetManager::Instance().GetCurrentOpenedWebWidgetCount() > 0) {
        // Reached only when other web windows are still open after the close; with none left there
        // is no arrangement to undo.
        if (ShareBrowserState::Browser* browser = ShareBrowserState::Get()) browser->SetOneWebMax(false);
        if (const engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(Constant::Event_WebViewModule_BackFromMax);
    }
}

// Picks a place for the guest's window in three ways. With no web window open it goes in front of
// the head and the browser is set to Around. In an existing Around layout it takes the transform
// of a blank slot. In other states it starts in front of the head and is opened with autoPickUp.
engine::Ref<engine::SceneObject> ScreenShareWebMediator::OpenUserShareViewPanel() {
    using Browser = ShareBrowserState::Browser;
    Browser* browser = ShareBrowserState::Get();
    if (browser && browser->State() == Browser::Waterfall) {
        // A waterfall layout is left first, by asking for the layout that stood before it. Any
        // other earlier state is only logged, and the opening goes on.
        const int before = browser->LastStateBeforeWaterfall();
        const std::shared_ptr<mvc::Facade> web = FacadeRefer::WebViewFacade();
        if (before == Browser::Freestyle)
            web->SendNotification(Constant::Event_WebViewModule_EnterFreeBrowserState);
        else if (before == Browser::Around)
            web->SendNotification(Constant::Event_WebViewModule_EnterAroundBrowserState);
        else
            ZVLogger::Error("[share] WebViewMediator.LastStateBeforeWaterfall not handle!");
    }
    // The point lies 1.7 units along the head's own forward axis, so it follows where the wearer
    // looks. Without a head transform the same offset is taken from the world origin.
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    engine::Vector3 position = head ? head->TransformPoint(engine::Vector3(0, 0, kShareWindowDistance))
                                    : engine::Vector3(0, 0, kShareWindowDistance);
    engine::Quaternion rotation = head ? head->rotation() : engine::Quaternion::identity;
    // The two factors multiply: a default screen scale of 1.5 would give 0.3 * 1.5 = 0.45 on each
    // axis.
    engine::Vector3 scale = engine::Vector3::one * (kShareWindowScale * AppSettings::DefaultScreenScale());
    bool autoPickUp = false;
    int slot = -1;
    WidgetManager& widgets = WidgetManager::Instance();
    if (widgets.GetCurrentOpenedWebWidgetCount() == 0) {
        if (browser) browser->SetState(Browser::Around);
        slot = browser ? browser->GetBlankPosIndex() : -1;
    } else {
        slot = browser ? browser->GetBlankPosIndex() : -1;
        if (browser && browser->State() == Browser::Around) {
            // If the slot has no transform, the place in front of the head worked out above stays
            // in force.
            if (const engine::Ref<engine::Transform> at = browser->GetTransformByIndex(slot)) {
                position = at->position();
                rotation = at->rotation();
                scale = at->localScale();
            }
        } else {
            autoPickUp = true;
        }
    }
    auto info = std::make_shared<AppInfo>(APPType::MRWidget, "ScreenShare", "ShareWebViewWidgetContent", std::string());
    info->appWidth = AppSettings::DefaultWebViewWidth();
    info->appHeight = AppSettings::DefaultWebViewHeight();
    info->CompleteAppSizeInfo();
    if (browser) {
        browser->MoveToFrontPos(false);
        browser->SetOpeningWeb(true);
    }
    const engine::Ref<MovableWidget> window = widgets.OpenSimilarWidget(info, position, rotation, scale, autoPickUp);
    // On failure m_MovableWidget is left as it was, so a window shared earlier is not forgotten.
    if (!window) return nullptr;
    window->SetScaleEnabled(true);
    if (browser) {
        // The slot is the one chosen before the window existed, and it may be -1 when there was no
        // blank one. EnterLayout follows only in Around.
        browser->OpenNewWeb(window, slot);
        if (browser->State() == Browser::Around) browser->EnterLayout(window);
    }
    m_MovableWidget = window;
    // Switches on the new window's collider and empties the list of remembered parts, so the new
    // window starts with no states left from another.
    OpenMovableWidgetCollider();
    return window->sceneObject();
}

void ScreenShareWebMediator::OnInChannelEventHandle(std::uint32_t, bool isChannelOwner, bool join) {
    ShareBrowserState::Browser* browser = ShareBrowserState::Get();
    if (join) {
        const std::shared_ptr<AppInfo> info = m_MovableWidget && m_MovableWidget->widgetContent ? m_MovableWidget->widgetContent->RelatedAppInfo
                                                                                              : nullptr;
        // The address comes from the window's content, so an owner without a window or content
        // reports nothing. A guest's join is not reported from here.
        if (isChannelOwner && info) ScreenShareModule::DataAnalysis(info->url);
        if (browser && m_MovableWidget) browser->ShareTipState(m_MovableWidget, true);
        return;
    }
    // Leaving without a window ends here. This also holds after CloseWebMovableWidget has cleared
    // it, so no second callback is sent for a window already closed.
    if (!m_MovableWidget) return;
    if (browser) browser->ShareTipState(m_MovableWidget, false);
    // The payload says whether the window should close: false for the owner, who keeps the page,
    // and true for a guest.
    if (mvc::Facade::HasCore("ScreenShareModule"))
        mvc::Facade::GetInstance("ScreenShareModule")->SendNotification("LeaveChannelCallback", std::any(!isChannelOwner));
}

void ScreenShareWebMediator::OnChangeUserLeaveEventHandle(std::uint32_t uid, bool isChannelOwner) {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // Here isChannelOwner describes the user who left, while IsHomeowner describes this device.
    // The rest therefore runs only on a guest still in the room whose owner has gone.
    if (!isChannelOwner || !share || share->IsHomeowner() || !share->InRoom()) return;
    if (mvc::Facade::HasCore("ScreenShareModule"))
        if (const auto proxy = mvc::Facade::GetInstance("ScreenShareModule")->RetrieveProxy<ScreenShareProxy>(ScreenShareProxy::NAME);
            proxy && proxy->shareData())
            ShareDataController::Instance().ChangeShareState(proxy->shareData(), ShareDataState::Over);
    // The room is asked again after the state change, and the uid must match the channel's owner.
    // Otherwise the share is marked over but the window and the channel are left alone.
    if (!share->InRoom() || uid != share->ChannelOwnerUid()) return;
    ZVDebugger::Info("[share] the owner left the channel: share_channel_over");
    // The window goes before the channel is left. With m_MovableWidget null, a leave event that
    // reaches OnInChannelEventHandle afterwards returns early.
    CloseWebMovableWidget();
    share->LeaveChannel(nullptr);
    // A zero id means no notice was shown, and the id kept before then stays.
    if (const int id = ShareOverNotice::Show(kOverNoticeSeconds)) m_OverDialogId = id;
}

// Sends the page address straight to one user as a share message. The address is read from the
// window at the moment of the call, so the user gets the page as the window's app info has it
// then.
void ScreenShareWebMediator::SendWebViewUrl(const std::string& userId) {
    const std::string url = m_MovableWidget ? m_MovableWidget->appInfo().url : std::string();
    ZVDebugger::Info("ScreenShareWebMediator::SendWebViewUrl: url {0},uid {1}", url, userId);
    if (url.empty()) return;
    IMMessageData message;
    message.msgShareType = ShareMessageType::ConvertShareMessageType(ShareType::Web);
    message.msgId = IMCustomMessageType::WebShareMsgChannel;
    message.msgBody = WebIMCommand::UrlBody(url);
    ShareIMSDK::MsgSendNewMsg(userId, message.ToJson(), nullptr);
}

// Disables pointing at the window and hides its bar, its bottom part and the share bar. Each
// part's active state is noted before it is hidden, which is what OpenMovableWidgetCollider needs
// to put things back.
void ScreenShareWebMediator::CloseMovableWidgetCollider() {
    if (!m_MovableWidget) return;
    if (const engine::Ref<engine::BoxCollider> collider = m_MovableWidget->boxCollider()) collider->SetEnabled(false);
    std::vector<engine::Ref<engine::SceneObject>> parts;
    for (const auto part : {MovableWidget::ComponentEnum::BarUI, MovableWidget::ComponentEnum::BottomUI})
        if (const engine::Ref<WidgetComponentAdapter> adapter = m_MovableWidget->GetWidgetComponent(part))
            parts.push_back(adapter->sceneObject());
    if (shareBottomObj) parts.push_back(shareBottomObj);
    for (const engine::Ref<engine::SceneObject>& part : parts) {
        if (!part) continue;
        bool remembered = false;
        // Parts are compared by object. For example, a visible bar is noted as true and hidden; a
        // second call would read false, and noting that would leave the bar hidden after the
        // restore.
        for (const auto& [object, active] : m_ChildObjStateDic) remembered = remembered || object.Get() == part.Get();
        // Hidden twice, the first state stays the one to restore.
        if (!remembered) m_ChildObjStateDic.emplace_back(part, part->activeSelf());
        part->SetActive(false);
    }
}

// Puts each noted part back to its own state instead of showing them all, so a bottom part that
// was hidden before the panel opened stays hidden. Without a window it returns and the list is
// kept.
void ScreenShareWebMediator::OpenMovableWidgetCollider() {
    if (!m_MovableWidget) return;
    if (const engine::Ref<engine::BoxCollider> collider = m_MovableWidget->boxCollider()) collider->SetEnabled(true);
    for (const auto& [object, active] : m_ChildObjStateDic)
        if (object) object->SetActive(active);
    // Emptied so that the next hide notes fresh states; old entries would win over what is on
    // screen by then. Parts destroyed in the meantime were passed over by the null test in the
    // loop.
    m_ChildObjStateDic.clear();
}

}  // namespace dirudu
