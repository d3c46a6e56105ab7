/*
 * Runs a web window's control bar: button presses become actions on the window, the down menu or
 * the browser as a whole. Init wires the buttons and bus events once, and OnDestroy undoes the bus
 * part. Maximising spans all web windows: the pressed toggle enlarges its own window, bus events
 * hide or show the toggles on the other bars, and static fields of WebViewMediator record that a
 * window is maximised. Those fields also decide what the move button does, so each path that ends
 * the maximised state has to reset them.
 */
#include "apps/browser/window/WebViewWidgetBarUI.h"

#include "apps/browser/WebViewMediator.h"
#include "apps/browser/layout/Layout5.h"
#include "apps/browser/controls/WebViewFadeSearchPanelElement.h"
#include "apps/browser/controls/WebViewSearchBar.h"
#include "apps/browser/controls/WebViewStarButton.h"
#include "apps/browser/controls/WebWindowParts.h"
#include "apps/browser/window/WebWindowMessages.h"
#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareModule.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/ui/ShareTipDotUI.h"
#include "apps/share/engine/AgoraEngine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/messages/MessageHandler.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetContent.h"
#include "home/shell/window/WidgetFadeMainBarElement.h"
#include "mvc/Facade.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "sdk/input/interaction/scan/ScanManager.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/components/MXToggle.h"
#include "ui/localization/Localization.h"

namespace dirudu {

// May run again on the same bar: the base setup, the content and the star are refreshed each time,
// while the subscriptions below are made once, as a second set would make one click act twice.
void WebViewWidgetBarUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetComponentAdapter::Init(widget);
    ShowContent(true);
    RefreshStar();
    if (m_Inited) return;
    m_Inited = true;

    if (m_CloseBtn) {
        m_CloseBtn->OnClick.Subscribe([this] { OnCloseButtonClick(); });
        m_CloseBtn->OnHover.Subscribe([this] { OnCloseButtonHover(); });
    }
    if (downloadBtn) downloadBtn->OnClick.Subscribe([this] { DownloadBtnOnClick(); });
    if (menuBtn) menuBtn->OnClick.Subscribe([this] { MenuBtnOnClick(); });
    if (scanBtn) scanBtn->OnClick.Subscribe([this] { ScanBtnOnClick(); });
    if (minMaxToggle) {
        // Maximising is offered only in the Around state, so the toggle starts hidden in any
        // other.
        minMaxToggle->sceneObject()->SetActive(WebViewMediator::CurrentWebBrowserState == WebBrowserState::Around);
        minMaxToggle->AddListener([this](bool isOn) { OnMinMaxChange(isOn); });
    }
    ListenToBus(true);
    if (m_MoveBtn) {
        // With the common design the move starts as the button is pressed; otherwise it waits for
        // the complete click.
        if (AppSettings::UseCommonDesign())
            m_MoveBtn->OnDown.Subscribe([this] { OnMoveButtonDown(); });
        else
            m_MoveBtn->OnClick.Subscribe([this] { OnMoveButtonClick(); });
    }
    SubscribeAddressParts();
    LoadEntryIcon();
    // The handler ignores its arguments, so calling it with empty ones sets the drag label for the
    // current state without waiting for a change event.
    OnWebModeChange({}, {});
}

void WebViewWidgetBarUI::ListenToBus(bool listen) {
    // Guards against registering twice. The flag follows only after the bus is found, so a call
    // without a bus leaves the bar marked as it was.
    if (listen == m_Listening) return;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    m_Listening = listen;
    const std::pair<const char*, EventCenter::Handler> handlers[] = {
        {Constant::Event_WebViewModule_HideMaxMin, EventCenter::Handler(this, &WebViewWidgetBarUI::OnMaxMinHide)},
        {Constant::Event_WebViewModule_ShowMaxMin, EventCenter::Handler(this, &WebViewWidgetBarUI::OnMaxMinShow)},
        {Constant::Event_WebViewModule_BackFromMax, EventCenter::Handler(this, &WebViewWidgetBarUI::OnBackFromMax)},
        {Constant::Event_WebViewModule_DisplayModeChange, EventCenter::Handler(this, &WebViewWidgetBarUI::OnWebModeChange)},
    };
    for (const auto& [name, handler] : handlers) {
        if (listen)
            bus->AddEventListener(name, handler);
        else
            bus->RemoveEventListener(name, handler);
    }
}

// The bus handlers point at this bar and the tweens were started by it, so both have to end with
// it.
void WebViewWidgetBarUI::OnDestroy() {
    if (m_Listening) ListenToBus(false);
    m_MaxScaleTween.Kill(false);
    m_MaxMoveTween.Kill(false);
}

// --- Setters ----------------------------------------------------------------------------------

void WebViewWidgetBarUI::ShareTipState(bool state) {
    if (shareTipDotUI) shareTipDotUI->sceneObject()->SetActive(state);
}

void WebViewWidgetBarUI::TriggerCloseButtonClick() { OnCloseButtonClick(); }

// The width comes in metres and the layout uses 1000 units per metre, so 1.6 becomes 1600.
void WebViewWidgetBarUI::SetBarWidth(float width) {
    if (engine::Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>())
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width * 1000.0f);
}

// --- The wearer's input -----------------------------------------------------------------------

void WebViewWidgetBarUI::OnUseMobileAgentToggleChange(bool isOn) {
    // The base handles the change first; the menu is then closed because the choice is made.
    WebWindowPanel::OnUseMobileAgentToggleChange(isOn);
    if (downMenu) downMenu->SetActive(false);
}

void WebViewWidgetBarUI::MenuBtnOnClick() {
    if (downMenu) downMenu->SetActive(!downMenu->activeSelf());
}

void WebViewWidgetBarUI::DownloadBtnOnClick() {
    if (downMenu) downMenu->SetActive(false);
}

void WebViewWidgetBarUI::ScanBtnOnClick() {
    // A scanned address opens in a new web window.
    if (engine::Ref<ScanManager> scan = ScanManager::Instance()) scan->StartARScan(nullptr);
    if (downMenu) downMenu->SetActive(false);
}

void WebViewWidgetBarUI::OnMoveButtonDown() {
    // While a window is maximised this button restores it instead of moving anything. The flag is
    // shared by all bars, so the event is broadcast and the bar whose toggle is on answers in
    // OnBackFromMax.
    if (WebViewMediator::isOneWebMax) {
        EventCenter::Instance()->DispatchEvent(Constant::Event_WebViewModule_BackFromMax);
        return;
    }
    if (m_RelatedWidget) m_RelatedWidget->TriggerMoveButtonDown(m_MoveBtn);
}

void WebViewWidgetBarUI::OnMoveButtonClick() {
    // The same rule as in OnMoveButtonDown; Init subscribes just one of the two.
    if (WebViewMediator::isOneWebMax) {
        EventCenter::Instance()->DispatchEvent(Constant::Event_WebViewModule_BackFromMax);
        return;
    }
    if (m_RelatedWidget) m_RelatedWidget->TriggerMoveButtonClick(m_MoveBtn);
}

void WebViewWidgetBarUI::OnCloseButtonClick() {
    if (!m_RelatedWidget) return;
    std::shared_ptr<AppInfo> entry = RelatedAppInfo();
    // Copied before anything is destroyed, as both the exit panel and DestroyWidget need it.
    const std::string packageName = entry ? entry->packageName : std::string();
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    // Each condition narrows the case to a running web share. The module's core is checked before
    // its facade is used.
    if (share && share->InRoom() && ScreenShareProxy::k_ShareType == ShareType::Web && mvc::Facade::HasCore(ScreenShareModule::NAME)) {
        std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
        auto web = facade->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME);
        // Only the window being shared is held back; other web windows close normally during a
        // share.
        if (web && web->m_MovableWidget.Get() == m_RelatedWidget.Get()) {
            // The wearer ends the share on the exit panel; the window stays meanwhile.
            if (auto mediator = facade->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME))
                mediator->OpenExitPanel(true, m_RelatedWidget, packageName);
            return;
        }
    }
    WidgetManager::Instance().DestroyWidget(m_RelatedWidget, packageName);
    // With no web window left, the shared state returns to its starting point. If isOneWebMax
    // stayed true, the next window's move button would send BackFromMax instead of moving it.
    if (WidgetManager::Instance().GetCurrentOpenedWebWidgetCount() == 0) {
        WebViewMediator::isOpeningWeb = false;
        WebViewMediator::isOneWebMax = false;
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
    }
}

void WebViewWidgetBarUI::OnCloseButtonHover() {
    ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low);
}

// --- Maximise ---------------------------------------------------------------------------------

void WebViewWidgetBarUI::OnMinMaxChange(bool isOn) {
    if (!isOn) {
        BackToNormalFromMax();
        return;
    }
    if (!m_RelatedWidget) return;
    // Stops the window's own animation, which would otherwise change the same transform as the two
    // tweens below.
    m_RelatedWidget->KillAnimTween(false);
    engine::Ref<engine::Transform> window = m_RelatedWidget->transform();
    // A quick second press can find the earlier tweens still running; they are stopped so that
    // only the new pair drives the window.
    m_MaxScaleTween.Kill(false);
    m_MaxMoveTween.Kill(false);
    // The target is relative to the scale at this moment, not to a fixed size, so a window that
    // was already resized grows in proportion.
    m_MaxScaleTween = tween::Scale(window, window->localScale() * MAX_SCALE, MAX_DURATION);
    // The target point lies on the window's own z axis and is worked out in world space once, so
    // it does not shift while the window moves.
    m_MaxMoveTween = tween::Move(window, window->TransformPoint(engine::Vector3(0.0f, 0.0f, MAX_FORWARD)), MAX_DURATION);
    if (WebViewMediator::layout5) WebViewMediator::layout5->HidePlusDisplay();
    // Every bar hides its toggle, then this one shows its own again.
    EventCenter::Instance()->DispatchEvent(Constant::Event_WebViewModule_HideMaxMin);
    if (minMaxToggle) minMaxToggle->sceneObject()->SetActive(true);
    if (WebViewMediator::layout5) WebViewMediator::layout5->AvoidMaxWidget(m_RelatedWidget);
    WebViewMediator::isOneWebMax = true;
}

// Starts no reverse tween; the layout is asked to enter its around arrangement instead. ShowMaxMin
// then brings the toggle back on each listening bar.
void WebViewWidgetBarUI::BackToNormalFromMax() {
    WebViewMediator::isOneWebMax = false;
    if (engine::Ref<Layout5> layout = WebViewMediator::layout5) {
        layout->EnterAroundLayout(false);
        layout->RefreshAddBtnDisplay();
    }
    EventCenter::Instance()->DispatchEvent(Constant::Event_WebViewModule_ShowMaxMin);
}

void WebViewWidgetBarUI::OnMaxMinHide(const std::any&, const EventCenter::Args&) {
    if (minMaxToggle) minMaxToggle->sceneObject()->SetActive(false);
}

void WebViewWidgetBarUI::OnMaxMinShow(const std::any&, const EventCenter::Args&) {
    if (minMaxToggle) minMaxToggle->sceneObject()->SetActive(true);
}

void WebViewWidgetBarUI::OnBackFromMax(const std::any&, const EventCenter::Args&) {
    // Only the maximised window's toggle is on, so the other bars ignore the broadcast. Switching
    // it off is the step that leads to BackToNormalFromMax through the listener added in Init.
    if (minMaxToggle && minMaxToggle->IsOn()) minMaxToggle->SetIsOn(false);
}

void WebViewWidgetBarUI::OnWebModeChange(const std::any&, const EventCenter::Args&) {
    if (txtDrag)
        txtDrag->SetText(Localization::GetText(WebViewMediator::CurrentWebBrowserState == WebBrowserState::Around
                                                   ? "bicycle_move_app"
                                                   : "window_adjustment_button_tip"));
    // A window does not stay marked as maximised across a change of display mode.
    if (minMaxToggle) minMaxToggle->SetIsOn(false);
}

}  // namespace dirudu
