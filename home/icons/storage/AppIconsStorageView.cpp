/*
 * Keeps raw icons in a cache keyed by package name and places the native ones in one of two
 * panels, optimized or not. The first OnOpen runs Init, which wires the buttons, hands each panel
 * its list from the shared AppInfoProxy drawer and selects a page. Events enter through
 * OnRawIconEvent: adding and dropping lead to AddRawIcon, which spawns or reuses an icon and files
 * it in its panel, while picking up takes it out of the panel. UnSpawnRawAppIcon parks an icon for
 * reuse; DeleteRawAppIcon removes it from the cache and destroys it.
 */
#include "home/icons/storage/AppIconsStorageView.h"

#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "home/icons/AppIcon.h"
#include "home/icons/IconMotionAnchor.h"
#include "home/icons/storage/RawAppIcon.h"
#include "home/icons/storage/RawAppIconsPanel.h"

namespace dirudu {

void AppIconsStorageView::OnOpen() {
    ViewBase::OnOpen();
    sceneObject()->SetActive(true);
    Init();
}

void AppIconsStorageView::OnClosed() {
    ViewBase::OnClosed();
    sceneObject()->SetActive(false);
}

void AppIconsStorageView::Init() {
    // OnOpen calls this every time, also after each drop in edit mode; without the guard the click
    // listeners would pile up.
    if (m_Inited) return;
    m_Inited = true;
    if (m_NoneOptimizedAppsButton)
        if (engine::Ref<engine::Image> image = m_NoneOptimizedAppsButton->GetComponent<engine::Image>()) {
            // Must be read before the OnButtonClicked call below, which recolours this same image.
            // The colours taken here serve both buttons.
            m_ButtonHightLightColor = image->color();
            m_ButtonNormalColor = m_ButtonHightLightColor;
            // The unselected button keeps the hue at a third of the opacity: an alpha of 0.9
            // becomes 0.3.
            m_ButtonNormalColor.a = m_ButtonHightLightColor.a / 3.0f;
        }
    engine::Ref<AppIconsStorageView> self(this);
    for (const engine::Ref<engine::Button>& button : {m_OptimizedAppsButton, m_NoneOptimizedAppsButton})
        if (button)
            button->onClick().AddListener([self, button] {
                if (self) self->OnButtonClicked(button);
            });
    InitSubPanels();
    // Selects the optimized page at first; if that button is missing, the call returns without
    // selecting a page.
    OnButtonClicked(m_OptimizedAppsButton);
}

void AppIconsStorageView::InitSubPanels() {
    UserStoragedAppInfoDrawer& drawer = AppInfoProxy::StoragedAppInfoDrawer;
    // The panels get the addresses of the drawer's own lists, not copies, so those lists must
    // outlive the panels' use of them.
    if (m_OptimizedAppsPanel) m_OptimizedAppsPanel->InitPanel(this, &drawer.userHideOptimizedApps, false, nullptr);
    if (m_NoneOptimizedAppsPanel) m_NoneOptimizedAppsPanel->InitPanel(this, &drawer.userHideNoneOptimizedApps, false, nullptr);
}

void AppIconsStorageView::OnButtonClicked(const engine::Ref<engine::Button>& btn) {
    if (!btn) return;
    // Every button other than m_OptimizedAppsButton is treated as the non-optimized one.
    const bool optimized = btn == m_OptimizedAppsButton;
    if (m_OptimizedAppsPanel) m_OptimizedAppsPanel->sceneObject()->SetActive(optimized);
    if (m_NoneOptimizedAppsPanel) m_NoneOptimizedAppsPanel->sceneObject()->SetActive(!optimized);
    const engine::Ref<engine::Button> other = optimized ? m_NoneOptimizedAppsButton : m_OptimizedAppsButton;
    if (engine::Ref<engine::Image> image = btn->GetComponent<engine::Image>()) image->SetColor(m_ButtonHightLightColor);
    if (other)
        if (engine::Ref<engine::Image> image = other->GetComponent<engine::Image>()) image->SetColor(m_ButtonNormalColor);
    btn->transform()->SetAsFirstSibling();
}

engine::Ref<RawAppIconsPanel> AppIconsStorageView::NativePanelOf(const AppInfo& appInfo) const {
    return AppInfoProxy::IsOptimizedNativeAppInfo(appInfo) ? m_OptimizedAppsPanel : m_NoneOptimizedAppsPanel;
}

engine::Ref<RawAppIcon> AppIconsStorageView::CachedRawIcon(const std::string& packageName) const {
    const auto it = m_CachedIcons.find(packageName);
    return it == m_CachedIcons.end() ? nullptr : it->second;
}

engine::Ref<RawAppIcon> AppIconsStorageView::SpawnRawAppIcon(const std::shared_ptr<AppInfo>& appInfo) {
    // The package name is the cache key, so an entry without one is logged and refused.
    if (!appInfo || appInfo->packageName.empty()) {
        engine::Debug::LogError(INVALID_ENTRY);
        return nullptr;
    }
    engine::Ref<RawAppIcon> icon = CachedRawIcon(appInfo->packageName);
    // A cache entry that tests null counts as a miss: the other branch builds a new icon and
    // overwrites the entry.
    if (icon) {
        icon->sceneObject()->SetActive(true);
    } else {
        engine::Ref<engine::SceneObject> object =
            engine::Templates::Exists(m_RawIconPrefab) ? engine::Templates::Instantiate(m_RawIconPrefab, transform()) : nullptr;
        icon = object ? object->GetComponent<RawAppIcon>() : nullptr;
        if (!icon) {
            // An instance whose template lacks the RawAppIcon component is destroyed, so that it
            // doesn't linger under this view.
            if (object) engine::Object::Destroy(object);
            return nullptr;
        }
        object->SetActive(true);
        m_CachedIcons[appInfo->packageName] = icon;
    }
    // Runs for reused icons too, since a cached one may still show an earlier record of the same
    // package.
    icon->Refresh(appInfo);
    return icon;
}

void AppIconsStorageView::UnSpawnRawAppIcon(const engine::Ref<RawAppIcon>& icon) {
    if (!icon) return;
    // Without a package name the icon has no cache key and could not be found again, so it is
    // destroyed instead of parked.
    if (!icon->appInfo || icon->appInfo->packageName.empty()) {
        engine::Object::Destroy(icon->sceneObject());
        return;
    }
    icon->sceneObject()->SetActive(false);
    icon->transform()->SetParent(transform(), false);
    // An icon that came from SpawnRawAppIcon normally has its entry already, and try_emplace then
    // leaves the map unchanged.
    m_CachedIcons.try_emplace(icon->appInfo->packageName, icon);
}

engine::Ref<RawAppIcon> AppIconsStorageView::AddRawIcon(const std::shared_ptr<AppInfo>& appInfo) {
    engine::Ref<RawAppIcon> icon = SpawnRawAppIcon(appInfo);
    // The record can be read here because a null one makes SpawnRawAppIcon return null, which ends
    // the test at its first half. Icons that aren't native are returned without being put in a
    // panel.
    if (!icon || appInfo->appType() != APPType::Native) return icon;
    if (engine::Ref<RawAppIconsPanel> panel = NativePanelOf(*appInfo)) {
        panel->AddRawIcon(icon, false);
        // Switches to the page that received the icon, so an addition to the hidden panel comes
        // into view.
        OnButtonClicked(panel == m_OptimizedAppsPanel ? m_OptimizedAppsButton : m_NoneOptimizedAppsButton);
    }
    return icon;
}

void AppIconsStorageView::OnPickUpRawIcon(const engine::Ref<RawAppIcon>& rawIcon) {
    if (!rawIcon || !rawIcon->appInfo || rawIcon->appInfo->appType() != APPType::Native) return;
    // Picks the panel by the same test as AddRawIcon, so the icon is looked for where it was put
    // as long as the test's answer for that app hasn't changed.
    if (engine::Ref<RawAppIconsPanel> panel = NativePanelOf(*rawIcon->appInfo)) panel->RemoveRawIcon(rawIcon, false);
}

void AppIconsStorageView::OnDropToRawIcon(const engine::Ref<AppIcon>& icon) {
    if (!icon || !icon->GetAppInfo()) return;
    icon->sceneObject()->SetActive(false);
    engine::Ref<RawAppIcon> raw = AddRawIcon(icon->GetAppInfo());
    if (!raw || !icon->motionAnchor) return;
    // The anchor waits under the raw icon until the application is taken out again.
    icon->motionAnchor->SetTargetGrid(nullptr);
    icon->motionAnchor->transform()->SetParent(raw->transform(), true);
}

void AppIconsStorageView::OnRawIconEvent(const std::string& eventName, const std::any& param) {
    if (eventName == AppIcon::EVENT_PICKUP_RAW_ICON) {
        // The pointer form of any_cast gives null on a mismatch instead of throwing, so a wrongly
        // typed event is ignored. The type must match exactly: Ref of RawAppIcon for a pick-up,
        // Ref of AppIcon for a drop, and shared_ptr of AppInfo for add and delete.
        if (const auto* raw = std::any_cast<engine::Ref<RawAppIcon>>(&param)) OnPickUpRawIcon(*raw);
    } else if (eventName == AppIcon::EVENT_DROP_TO_RAW_ICON) {
        if (const auto* icon = std::any_cast<engine::Ref<AppIcon>>(&param)) OnDropToRawIcon(*icon);
    } else if (eventName == AppIcon::EVENT_ADD_RAW_ICON) {
        if (const auto* info = std::any_cast<std::shared_ptr<AppInfo>>(&param)) AddRawIcon(*info);
    } else if (eventName == AppIcon::EVENT_DELETE_RAW_ICON) {
        if (const auto* info = std::any_cast<std::shared_ptr<AppInfo>>(&param)) DeleteRawAppIcon(*info);
    }
}

void AppIconsStorageView::DeleteRawAppIcon(const std::shared_ptr<AppInfo>& appInfo) {
    if (!appInfo) return;
    const auto it = m_CachedIcons.find(appInfo->packageName);
    if (it == m_CachedIcons.end()) return;
    // The reference is copied because erase invalidates the iterator. Erasing before the
    // destruction keeps a later spawn of this package from finding the doomed icon.
    engine::Ref<RawAppIcon> icon = it->second;
    m_CachedIcons.erase(it);
    if (!icon) return;
    icon->transform()->SetParent(nullptr, true);
    engine::Object::Destroy(icon->sceneObject());
}

}  // namespace dirudu
