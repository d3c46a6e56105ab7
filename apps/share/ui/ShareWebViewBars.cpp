#include "apps/share/ui/ShareWebViewBars.h"

#include "apps/share/ScreenShareMediator.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/home/ShareBrowserState.h"
#include "apps/share/ui/ShareTemplates.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/components/MXToggle.h"

namespace dirudu {

namespace {

ShareBrowserState::Browser* Browser() { return ShareBrowserState::Get(); }

void Dispatch(const char* name) {
    if (const engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(name);
}

// The share engine's test panels beside a bar, when the share parameters are shown.
void AddTestPanels(const engine::Ref<engine::Transform>& parent) {
    if (!AppSettings::shareParameterUI().value_or(false)) return;
    engine::Templates::Instantiate(ShareTemplates::AgoraButtons, parent);
    engine::Templates::Instantiate(ShareTemplates::AgoraNetParameterPanel, parent);
}

template <typename Part>
engine::Ref<WidgetComponentAdapter> MakePart(const engine::Ref<MovableWidget>& widget, MovableWidget::AnchorEnum at,
                                             const std::shared_ptr<MessageHandler>& handler, bool testPanels) {
    if (!widget) return {};
    const engine::Ref<engine::Transform> anchor = widget->GetAnchor(at);
    const engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(Part::TEMPLATE, anchor);
    const engine::Ref<Part> part = object ? object->GetComponent<Part>() : nullptr;
    if (!part) {
        ZVLogger::Error("{0} missing", Part::TEMPLATE);
        return {};
    }
    object->SetName(Part::OBJECT_NAME);
    part->SetWidgetContentHandler(handler);
    if (testPanels && anchor) AddTestPanels(anchor->parent());
    return part;
}

}  // namespace

engine::Ref<WidgetComponentAdapter> ShareWebViewBarAdapterFactory::CreateWidgetComponentAdapter(const engine::Ref<MovableWidget>& widget) {
    return MakePart<ShareWebViewBarUI>(widget, MovableWidget::AnchorEnum::FrontTopCenter, m_WidgetContentHandler, true);
}

engine::Ref<WidgetComponentAdapter> ShareWebViewBottomAdapterFactory::CreateWidgetComponentAdapter(
    const engine::Ref<MovableWidget>& widget) {
    return MakePart<ShareWebViewBottomUI>(widget, MovableWidget::AnchorEnum::FrontBottomCenter, m_WidgetContentHandler, false);
}

void ShareWebViewBarUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetComponentAdapter::Init(widget);
    if (m_MoveBtn) {
        if (AppSettings::UseCommonDesign())
            m_MoveBtn->OnDown.Subscribe([this] { OnMoveButtonDown(); });
        else
            m_MoveBtn->OnClick.Subscribe([this] { OnMoveButtonClick(); });
    }
    if (m_CloseBtn) {
        m_CloseBtn->OnClick.Subscribe([this] { OnCloseButtonClick(); });
        m_CloseBtn->OnHover.Subscribe([this] { OnCloseButtonHover(); });
    }
    if (m_MinMaxToggle) {
        m_MinMaxToggle->sceneObject()->SetActive(Browser() && Browser()->State() == ShareBrowserState::Browser::Around);
        m_MinMaxToggle->AddListener([this](bool isOn) { OnMinMaxChange(isOn); });
    }
    ListenToBus(true);
}

void ShareWebViewBarUI::ListenToBus(bool listen) {
    if (listen == m_Listening) return;
    const engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    m_Listening = listen;
    const std::pair<const char*, EventCenter::Handler> handlers[] = {
        {Constant::Event_WebViewModule_HideMaxMin, EventCenter::Handler(this, &ShareWebViewBarUI::OnMaxMinHide)},
        {Constant::Event_WebViewModule_ShowMaxMin, EventCenter::Handler(this, &ShareWebViewBarUI::OnMaxMinShow)},
        {Constant::Event_WebViewModule_BackFromMax, EventCenter::Handler(this, &ShareWebViewBarUI::OnBackFromMax)},
        {Constant::Event_WebViewModule_DisplayModeChange, EventCenter::Handler(this, &ShareWebViewBarUI::OnWebModeChange)},
    };
    for (const auto& [name, handler] : handlers) {
        if (listen)
            bus->AddEventListener(name, handler);
        else
            bus->RemoveEventListener(name, handler);
    }
}

void ShareWebViewBarUI::OnDestroy() {
    ListenToBus(false);
    m_MaxScaleTween.Kill(false);
    m_MaxMoveTween.Kill(false);
}

void ShareWebViewBarUI::ShowContent(bool visible) {
    if (m_Content) m_Content->sceneObject()->SetActive(visible);
}

bool ShareWebViewBarUI::GetMaxToggleState() const { return m_MinMaxToggle && m_MinMaxToggle->IsOn(); }

void ShareWebViewBarUI::OnMinMaxChange(bool isOn) {
    if (!isOn) {
        BackToNormalFromMax();
        return;
    }
    if (!m_RelatedWidget) return;
    const engine::Ref<engine::Transform> window = m_RelatedWidget->transform();
    m_MaxScaleTween.Kill(false);
    m_MaxMoveTween.Kill(false);
    m_MaxScaleTween = tween::Scale(window, window->localScale() * MAX_SCALE, MAX_DURATION);
    m_MaxMoveTween = tween::Move(window, window->TransformPoint(engine::Vector3(0.0f, 0.0f, MAX_FORWARD)), MAX_DURATION);
    if (Browser()) Browser()->HidePlusDisplay();
    // Every bar hides its toggle, then this one shows its own again.
    Dispatch(Constant::Event_WebViewModule_HideMaxMin);
    if (m_MinMaxToggle) m_MinMaxToggle->sceneObject()->SetActive(true);
    if (Browser()) {
        Browser()->AvoidMaxWidget(m_RelatedWidget);
        Browser()->SetOneWebMax(true);
    }
}

void ShareWebViewBarUI::BackToNormalFromMax() {
    if (Browser()) {
        Browser()->SetOneWebMax(false);
        Browser()->EnterAroundLayout(false);
        Browser()->RefreshAddBtnDisplay();
    }
    Dispatch(Constant::Event_WebViewModule_ShowMaxMin);
}

void ShareWebViewBarUI::OnCloseButtonClick() {
    const engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    if (!share || !share->InRoom() || !mvc::Facade::HasCore("ScreenShareModule")) return;
    if (const auto mediator =
            mvc::Facade::GetInstance("ScreenShareModule")->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME))
        mediator->OpenExitPanel(true, m_RelatedWidget, std::string());
}

void ShareWebViewBarUI::OnCloseButtonHover() { ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low); }

void ShareWebViewBarUI::OnMoveButtonDown() {
    if (m_RelatedWidget) m_RelatedWidget->TriggerMoveButtonDown(m_MoveBtn);
}

void ShareWebViewBarUI::OnMoveButtonClick() {
    if (m_RelatedWidget) m_RelatedWidget->TriggerMoveButtonClick(m_MoveBtn);
}

void ShareWebViewBarUI::OnMaxMinHide(const std::any&, const EventCenter::Args&) {
    if (m_MinMaxToggle) m_MinMaxToggle->sceneObject()->SetActive(false);
}

void ShareWebViewBarUI::OnMaxMinShow(const std::any&, const EventCenter::Args&) {
    if (m_MinMaxToggle) m_MinMaxToggle->sceneObject()->SetActive(true);
}

void ShareWebViewBarUI::OnBackFromMax(const std::any&, const EventCenter::Args&) {
    if (m_MinMaxToggle && m_MinMaxToggle->IsOn()) m_MinMaxToggle->SetIsOn(false);
}

void ShareWebViewBarUI::OnWebModeChange(const std::any&, const EventCenter::Args&) {
    if (m_MinMaxToggle) m_MinMaxToggle->SetIsOn(false);
}

void ShareWebViewBottomUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetComponentAdapter::Init(widget);
    if (m_TheaterModeUI) m_TheaterModeUI->Init(widget);
    if (!m_WebViewModeToggle && m_Content && Browser()) m_WebViewModeToggle = Browser()->MakeModeToggle(m_Content, widget);
}

void ShareWebViewBottomUI::ShowContent(bool visible) {
    if (m_Content) m_Content->sceneObject()->SetActive(visible);
}

}  // namespace dirudu
