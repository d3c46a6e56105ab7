/*
 * Drives the recycle area from two inputs: editor-mode changes open or close the drawer together
 * with this object, and icon events choose the buttons and panels. OnPanelActive sets the resting
 * layout, OnPickUp overrides it while an icon is carried, and a drop restores it from
 * m_IsPanelOpened. Start makes the subscriptions and OnDestroy ends them, so they outlast the
 * periods in which the object is inactive.
 */
#include "home/icons/storage/AppIconsRecycleAreaView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/applist/AppInfo.h"
#include "framework/settings/AppSettings.h"
#include "home/icons/AppIcon.h"
#include "home/icons/IconGroupMediator.h"
#include "home/icons/storage/AppIconRecycleButton.h"
#include "home/icons/storage/AppIconsStorageView.h"

namespace dirudu {

namespace {

// Start and OnDestroy both walk this table, which keeps adding and removing paired. OnEvent
// handles the first two names itself and passes the other four to the drawer.
constexpr const char* kEvents[] = {AppIcon::EVENT_PICKUP_ICON,      AppIcon::EVENT_DROP_ICON,
                                   AppIcon::EVENT_PICKUP_RAW_ICON,  AppIcon::EVENT_DROP_TO_RAW_ICON,
                                   AppIcon::EVENT_ADD_RAW_ICON,     AppIcon::EVENT_DELETE_RAW_ICON};

void Show(const engine::Ref<AppIconRecycleButton>& button, bool show) {
    if (button) button->sceneObject()->SetActive(show);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void AppIconsRecycleAreaView::Start() {
    if (AppSettings::UseCommonDesign() && openPanelBtn) {
        // The common design never shows these three.
        engine::Ref<engine::SceneObject> parent = engine::SceneObject::Create("btnsParent", openPanelBtn->transform()->parent());
        // Under an inactive parent these buttons stay hidden even when OnPanelActive or OnPickUp
        // activates them, so those methods need no case for the common design.
        for (const engine::Ref<AppIconRecycleButton>& button : {openPanelBtn, closePanelBtn, hideIconTopBtn})
            if (button) button->transform()->SetParent(parent->transform(), true);
        parent->SetActive(false);
    }
    engine::Ref<AppIconsRecycleAreaView> self(this);
    // Both buttons can share one toggling handler because the resting layout shows just the one
    // that fits: close while the drawer is open, open while it is closed.
    for (const engine::Ref<AppIconRecycleButton>& button : {openPanelBtn, closePanelBtn})
        if (button)
            button->OnUp.Subscribe([self] {
                if (self) self->OnPanelButtonUp();
            });
    m_EditorModeToken = IconGroupMediator::OnEditorModeChanged().Subscribe([self](bool isEditorMode) {
        if (self) self->OnEditorModeChanged(isEditorMode);
    });
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        for (const char* name : kEvents) bus->AddEventListener(name, EventCenter::Handler(this, &AppIconsRecycleAreaView::OnEvent));
        m_Listening = true;
    }
    // Comes last because it deactivates this object; the editor-mode subscription made above is
    // what later activates it again.
    OnEditorModeChanged(false);
}

void AppIconsRecycleAreaView::OnDestroy() {
    if (m_EditorModeToken != 0) IconGroupMediator::OnEditorModeChanged().Unsubscribe(m_EditorModeToken);
    m_EditorModeToken = 0;
    if (m_Listening)
        if (engine::Ref<EventCenter> bus = EventCenter::Instance())
            for (const char* name : kEvents)
                bus->RemoveEventListener(name, EventCenter::Handler(this, &AppIconsRecycleAreaView::OnEvent));
    m_Listening = false;
}

void AppIconsRecycleAreaView::OnEditorModeChanged(bool isEditorMode) {
    // Entering edit mode opens the drawer whatever its state was when edit mode last ended.
    OnPanelActive(isEditorMode);
    sceneObject()->SetActive(isEditorMode);
}

void AppIconsRecycleAreaView::HideButtons() {
    for (const engine::Ref<AppIconRecycleButton>& button : {openPanelBtn, closePanelBtn, hideIconTopBtn, hideIconCenterBtn})
        Show(button, false);
}

void AppIconsRecycleAreaView::OnPanelActive(bool isOpen) {
    if (iconsStorageView) {
        if (isOpen)
            iconsStorageView->OnOpen();
        else
            iconsStorageView->OnClosed();
    }
    Show(iconRecyclePanel, true);
    Show(bundleRecyclePanel, false);
    m_IsPanelOpened = isOpen;
    HideButtons();
    Show(isOpen ? closePanelBtn : openPanelBtn, true);
}

void AppIconsRecycleAreaView::OnPanelButtonUp() { OnPanelActive(!m_IsPanelOpened); }

void AppIconsRecycleAreaView::OnPickUp(const engine::Ref<AppIcon>& icon) {
    // With the drawer open, the result is the close button plus the centre hide button; with it
    // closed, the top hide button alone.
    HideButtons();
    if (m_IsPanelOpened) {
        Show(closePanelBtn, true);
        Show(hideIconCenterBtn, true);
    } else {
        Show(hideIconTopBtn, true);
    }
    // A null icon or one without app info becomes Unknown and takes the default branch, which
    // shows the icon panel.
    const APPType type = icon && icon->GetAppInfo() ? icon->GetAppInfo()->appType() : APPType::Unknown;
    switch (type) {
        case APPType::MRStandalone:
        case APPType::MRWidget:
        case APPType::SaveBundle:
            Show(iconRecyclePanel, false);
            Show(bundleRecyclePanel, false);
            break;
        case APPType::Bundle:
            Show(iconRecyclePanel, false);
            Show(bundleRecyclePanel, true);
            break;
        default:
            Show(iconRecyclePanel, true);
            Show(bundleRecyclePanel, false);
            break;
    }
}

void AppIconsRecycleAreaView::OnEvent(const std::any&, const EventCenter::Args& args) {
    if (args.eventName == AppIcon::EVENT_PICKUP_ICON) {
        if (const auto* icon = std::any_cast<engine::Ref<AppIcon>>(&args.param)) OnPickUp(*icon);
    } else if (args.eventName == AppIcon::EVENT_DROP_ICON) {
        // Passing the current state keeps the drawer open or closed as it was, but also runs its
        // OnOpen or OnClosed again, so both must tolerate repeats.
        OnPanelActive(m_IsPanelOpened);
    } else if (iconsStorageView) {
        iconsStorageView->OnRawIconEvent(args.eventName, args.param);
    }
}

}  // namespace dirudu
