/*
 * Shows an enter or an exit button for the icons' edit mode and hides the whole toggle while a web
 * icon is carried. Clicks go to the static helpers of IconEditorModeToggle, the mode comes back
 * through IconGroupMediator's event, and pick-up and drop arrive over the event bus. Start makes
 * these connections in the common design and OnDestroy takes them back.
 */
#include "home/icons/IconEditorModeToggle_common.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"
#include "home/icons/AppIcon.h"
#include "home/icons/IconEditorModeToggle.h"
#include "home/icons/IconGroupMediator.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void IconEditorModeToggle_common::Start() {
    if (!AppSettings::UseCommonDesign()) {
        sceneObject()->SetActive(false);
        return;
    }
    engine::Ref<IconEditorModeToggle_common> self(this);
    // Both buttons must share one spot, so the exit button is moved onto the enter button once, at
    // start.
    if (m_EnterModeBtn && m_ExitModeBtn) m_ExitModeBtn->transform()->SetPosition(m_EnterModeBtn->transform()->position());
    if (m_EnterModeBtn)
        m_EnterToken = m_EnterModeBtn->OnClick.Subscribe([self] {
            if (self) self->OnEnterModeButtonClick();
        });
    if (m_ExitModeBtn)
        m_ExitToken = m_ExitModeBtn->OnClick.Subscribe([self] {
            if (self) self->OnExitModeButtonClick();
        });
    OnEditorModeChanged(false);
    m_EditorModeToken = IconGroupMediator::OnEditorModeChanged().Subscribe([self](bool isEditorMode) {
        if (self) self->OnEditorModeChanged(isEditorMode);
    });
    // m_Listening is set only when a bus was there, so OnDestroy removes just what was added.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(AppIcon::EVENT_PICKUP_ICON, EventCenter::Handler(this, &IconEditorModeToggle_common::OnPickIcon));
        bus->AddEventListener(AppIcon::EVENT_DROP_ICON, EventCenter::Handler(this, &IconEditorModeToggle_common::OnDropIcon));
        m_Listening = true;
    }
}

void IconEditorModeToggle_common::OnDestroy() {
    if (m_Listening)
        if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
            // Removal relies on a handler built anew from the same object and method matching the
            // one added in Start.
            bus->RemoveEventListener(AppIcon::EVENT_PICKUP_ICON,
                                     EventCenter::Handler(this, &IconEditorModeToggle_common::OnPickIcon));
            bus->RemoveEventListener(AppIcon::EVENT_DROP_ICON,
                                     EventCenter::Handler(this, &IconEditorModeToggle_common::OnDropIcon));
        }
    m_Listening = false;
    if (m_EditorModeToken != 0) IconGroupMediator::OnEditorModeChanged().Unsubscribe(m_EditorModeToken);
    m_EditorModeToken = 0;
    if (m_EnterModeBtn) m_EnterModeBtn->OnClick.Unsubscribe(m_EnterToken);
    if (m_ExitModeBtn) m_ExitModeBtn->OnClick.Unsubscribe(m_ExitToken);
}

void IconEditorModeToggle_common::OnEditorModeChanged(bool isEditorMode) {
    // With edit mode off and no native app support both buttons are hidden; with it on only the
    // exit button shows.
    if (m_EnterModeBtn) m_EnterModeBtn->sceneObject()->SetActive(AppSettings::SupportNativeApp() && !isEditorMode);
    if (m_ExitModeBtn) m_ExitModeBtn->sceneObject()->SetActive(isEditorMode);
}

void IconEditorModeToggle_common::OnEnterModeButtonClick() { IconEditorModeToggle::EnterEditorMode(); }

void IconEditorModeToggle_common::OnExitModeButtonClick() {
    IconEditorModeToggle::ExitEditorMode(transform()->position());
}

void IconEditorModeToggle_common::OnToggleValueChanged(bool isOn) {
    IconEditorModeToggle::ToggleEditorMode(isOn, transform()->position());
}

// The pointer form of any_cast gives null instead of throwing when the event carries another type,
// so such events count as no web icon.
bool IconEditorModeToggle_common::IsWebIconInEditMode(const EventCenter::Args& args) {
    const engine::Ref<AppIcon>* icon = std::any_cast<engine::Ref<AppIcon>>(&args.param);
    if (icon == nullptr || !*icon || !IconGroupMediator::IsIconEditorMode()) return false;
    const std::shared_ptr<AppInfo>& info = (*icon)->GetAppInfo();
    return info && info->appType() == APPType::WebView;
}

void IconEditorModeToggle_common::OnPickIcon(const std::any&, const EventCenter::Args& args) {
    if (IsWebIconInEditMode(args)) sceneObject()->SetActive(false);
}

// Hiding the object leaves the bus subscription in place, and the toggle depends on it to come
// back. The same test decides both ways, so edit mode must still be on at the drop.
void IconEditorModeToggle_common::OnDropIcon(const std::any&, const EventCenter::Args& args) {
    if (IsWebIconInEditMode(args)) sceneObject()->SetActive(true);
}

}  // namespace dirudu
