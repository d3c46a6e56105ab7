/*
 * Keeps a pair of toggles in step with the shared browser state and with the toggles of other
 * windows. A toggle turned on by the wearer writes the static state, then sends the mesh, mode and
 * max/min events over the event centre and a notification through the facade. The mode event
 * carries its sender and both toggle values, so other instances can copy them while the sender
 * skips its own message. Hovering affects just the text label.
 */
#include "apps/browser/controls/WebViewModeToggle.h"

#include <utility>

#include "apps/browser/WebViewMediator.h"
#include "apps/browser/layout/Layout5.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "ui/localization/Localization.h"
#include "ui/selection/RowToggleGroupUI.h"

namespace dirudu {

void WebViewModeToggle::Start() {
    // Set before any listener is there, so nothing fires.
    if (m_aroundToggle) m_aroundToggle->SetIsOnWithoutNotify(WebViewMediator::CurrentWebBrowserState == WebBrowserState::Around);
    if (m_freeToggle) m_freeToggle->SetIsOnWithoutNotify(WebViewMediator::CurrentWebBrowserState == WebBrowserState::Freestyle);
    if (m_ToggleGroupUI) {
        m_ToggleGroupUI->OnHoverOut.Subscribe([this] { OnHoverOut(); });
        m_ToggleGroupUI->OnHoverToggle.Subscribe([this](const engine::Ref<engine::Toggle>& toggle) { OnHoverToggle(toggle); });
    }
    if (m_freeToggle) m_freeToggle->onValueChanged().AddListener([this](bool isOn) { OnFreeToggle(isOn); });
    if (m_aroundToggle) m_aroundToggle->onValueChanged().AddListener([this](bool isOn) { OnAroundToggle(isOn); });
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_WebViewModule_DisplayModeChange,
                              EventCenter::Handler(this, &WebViewModeToggle::OnWebModeChange));
        // Set when the bus existed at Start, so OnDestroy removes the handler just in that case.
        m_Listening = true;
    }
    // Starts with the label empty and hidden.
    OnHoverOut();
}

void WebViewModeToggle::OnDestroy() {
    if (!m_Listening) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_WebViewModule_DisplayModeChange,
                                 EventCenter::Handler(this, &WebViewModeToggle::OnWebModeChange));
    m_Listening = false;
}

void WebViewModeToggle::OnHoverToggle(const engine::Ref<engine::Toggle>& toggle) {
    if (!m_ToggleModeTxt) return;
    // Toggles are matched by identity; one that is neither of the two gets an empty key, which
    // leaves the label hidden.
    const char* key = toggle.Get() == m_freeToggle.Get()     ? "web_browser_free_mode"
                      : toggle.Get() == m_aroundToggle.Get() ? "web_browser_surrounding_mode"
                                                             : "";
    m_ToggleModeTxt->sceneObject()->SetActive(false);
    if (*key == '\0') return;
    m_ToggleModeTxt->SetText(Localization::GetText(key));
    m_ToggleModeTxt->sceneObject()->SetActive(true);
}

void WebViewModeToggle::OnHoverOut() {
    if (!m_ToggleModeTxt) return;
    m_ToggleModeTxt->SetText(std::string());
    m_ToggleModeTxt->sceneObject()->SetActive(false);
}

void WebViewModeToggle::Broadcast() {
    const bool around = m_aroundToggle && m_aroundToggle->isOn();
    const bool free = m_freeToggle && m_freeToggle->isOn();
    // The pair's order is (around, free): turning free on with around off sends (false, true).
    // OnWebModeChange reads it by position and exact type, so both ends must change together.
    EventCenter::Instance()->DispatchEvent(Constant::Event_WebViewModule_DisplayModeChange,
                                           engine::Ref<WebViewModeToggle>(this), std::make_pair(around, free));
}

void WebViewModeToggle::OnFreeToggle(bool isOn) {
    // Off changes are ignored, so a switch from surround to free is handled once, by the toggle
    // that turned on.
    if (!isOn || _isOnlyValueChange) return;
    // Stored before the events go out, so that whoever reads the state while handling them finds
    // the new mode.
    WebViewMediator::CurrentWebBrowserState = WebBrowserState::Freestyle;
    EventCenter::Instance()->DispatchEvent(Constant::Event_WebViewModule_UpdateMeshShape);
    Broadcast();
    EventCenter::Instance()->DispatchEvent(Constant::Event_WebViewModule_HideMaxMin);
    FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_EnterFreeBrowserState, moveableWidget);
    WebViewMediator::WebLogEvent("free");
}

void WebViewModeToggle::OnAroundToggle(bool isOn) {
    // Same guard as in OnFreeToggle: off changes and mirrored values stop here.
    if (!isOn || _isOnlyValueChange) return;
    WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
    EventCenter::Instance()->DispatchEvent(Constant::Event_WebViewModule_UpdateMeshShape);
    Broadcast();
    EventCenter::Instance()->DispatchEvent(Constant::Event_WebViewModule_ShowMaxMin);
    if (WebViewMediator::layout5) WebViewMediator::layout5->MoveToFrontPos(false);
    FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_EnterAroundBrowserState, moveableWidget);
    WebViewMediator::WebLogEvent("surround");
}

void WebViewModeToggle::OnWebModeChange(const std::any& sender, const EventCenter::Args& args) {
    const auto* from = std::any_cast<engine::Ref<WebViewModeToggle>>(&sender);
    // The sender travels as a Ref to this class; a sender of another type gives null here and its
    // flags are still applied.
    if (from && from->Get() == this) return;
    const auto* flags = std::any_cast<std::pair<bool, bool>>(&args.param);
    if (!flags) return;
    // SetIsOn runs the value listeners. With the flag up they return at once; otherwise a mirrored
    // "on" would broadcast again from this window.
    _isOnlyValueChange = true;
    if (m_aroundToggle) m_aroundToggle->SetIsOn(flags->first);
    if (m_freeToggle) m_freeToggle->SetIsOn(flags->second);
    _isOnlyValueChange = false;
}

}  // namespace dirudu
