/*
 * Opens and closes the drawer together with this object as editor mode changes, with no toggle of
 * its own. While an icon is carried, OnEvent shows the centre hide button and decides by the
 * icon's type whether the icon panel stays; a drop puts both back. The raw-icon events go on to
 * the drawer. Subscriptions run from Start to OnDestroy, not from enable to disable.
 */
#include "home/icons/storage/AppIconsRecycleAreaView_common.h"

#include "engine/core/SceneObject.h"
#include "framework/applist/AppInfo.h"
#include "home/icons/AppIcon.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/storage/AppIconRecycleButton.h"
#include "home/icons/storage/AppIconsStorageView_common.h"

namespace dirudu {

namespace {

// The first two names are handled in OnEvent; a name added here without its own branch there ends
// up at the drawer's OnRawIconEvent.
constexpr const char* kEvents[] = {AppIcon::EVENT_PICKUP_ICON,      AppIcon::EVENT_DROP_ICON,
                                   AppIcon::EVENT_PICKUP_RAW_ICON,  AppIcon::EVENT_DROP_TO_RAW_ICON,
                                   AppIcon::EVENT_ADD_RAW_ICON,     AppIcon::EVENT_DELETE_RAW_ICON};

}  // namespace

void AppIconsRecycleAreaView_common::Start() {
    engine::Ref<AppIconsRecycleAreaView_common> self(this);
    m_EditorModeToken = IconGroupMediator::OnEditorModeChanged().Subscribe([self](bool isEditorMode) {
        if (self) self->OnEditorModeChanged(isEditorMode);
    });
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        for (const char* name : kEvents)
            bus->AddEventListener(name, EventCenter::Handler(this, &AppIconsRecycleAreaView_common::OnEvent));
        m_Listening = true;
    }
    // Sets the non-editing state, which deactivates this object, so it follows the subscriptions
    // that can bring it back.
    OnEditorModeChanged(false);
}

void AppIconsRecycleAreaView_common::OnDestroy() {
    if (m_EditorModeToken != 0) IconGroupMediator::OnEditorModeChanged().Unsubscribe(m_EditorModeToken);
    m_EditorModeToken = 0;
    // The flag is set only if the event bus existed in Start, so without a registration there is
    // nothing to remove.
    if (m_Listening)
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            for (const char* name : kEvents)
                bus->RemoveEventListener(name, EventCenter::Handler(this, &AppIconsRecycleAreaView_common::OnEvent));
    m_Listening = false;
}

void AppIconsRecycleAreaView_common::OnEditorModeChanged(bool isEditorMode) {
    OnPanelActive(isEditorMode);
    sceneObject()->SetActive(isEditorMode);
}

void AppIconsRecycleAreaView_common::OnPanelActive(bool isOpen) {
    if (iconsStorageView) {
        if (isOpen)
            iconsStorageView->OnOpen();
        else
            iconsStorageView->OnClosed();
    }
    if (iconRecyclePanel) iconRecyclePanel->SetActive(true);
    if (hideIconCenterBtn) hideIconCenterBtn->sceneObject()->SetActive(false);
}

void AppIconsRecycleAreaView_common::OnEvent(const std::any&, const EventCenter::Args& args) {
    if (args.eventName == AppIcon::EVENT_PICKUP_ICON) {
        const auto* icon = std::any_cast<engine::Ref<AppIcon>>(&args.param);
        // A parameter of another type is ignored, but a null icon still counts as a pick-up: the
        // hide button shows and type Unknown hides the panel.
        if (!icon) return;
        if (hideIconCenterBtn) hideIconCenterBtn->sceneObject()->SetActive(true);
        const APPType type = *icon && (*icon)->GetAppInfo() ? (*icon)->GetAppInfo()->appType() : APPType::Unknown;
        // Types outside these three hide the panel while carried: a WebView icon, for example,
        // gives false.
        const bool plain = type == APPType::Native || type == APPType::MRStandalone || type == APPType::SimulateNative;
        if (iconRecyclePanel) iconRecyclePanel->SetActive(plain);
    } else if (args.eventName == AppIcon::EVENT_DROP_ICON) {
        // Restores the layout directly instead of through OnPanelActive, so a drop doesn't run the
        // drawer's OnOpen again.
        if (iconRecyclePanel) iconRecyclePanel->SetActive(true);
        if (hideIconCenterBtn) hideIconCenterBtn->sceneObject()->SetActive(false);
    } else if (iconsStorageView) {
        iconsStorageView->OnRawIconEvent(args.eventName, args.param);
    }
}

}  // namespace dirudu
