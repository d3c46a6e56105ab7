/*
 * Switches the drawer's three panels and sends raw icons to the right one. Opening runs a one-time
 * setup, which subscribes the toggles and binds the panels to the stored hidden-app lists, and
 * then shows the optimised panel. A toggle that turns on shows its own panel and hides the others.
 * Adding and picking up an icon both choose the panel from the entry's application type.
 */
#include "home/icons/storage/AppIconsStorageView_common.h"

#include "engine/core/SceneObject.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "home/icons/storage/RawAppIcon.h"
#include "home/icons/storage/RawAppIconsPanel.h"
#include "ui/components/MXToggle.h"

namespace dirudu {

namespace {

bool IsMR(const AppInfo& appInfo) {
    return appInfo.appType() == APPType::MRStandalone || appInfo.appType() == APPType::MRWidget;
}

}  // namespace

void AppIconsStorageView_common::OnOpen() {
    ViewBase::OnOpen();
    sceneObject()->SetActive(true);
    Init();
    // Sets the panels directly, so the one shown does not depend on the click below raising a
    // value change.
    OnToggleTurnedOn(m_OptimizedAppsToggle);
    if (m_OptimizedAppsToggle) m_OptimizedAppsToggle->OnClick();
}

void AppIconsStorageView_common::Init() {
    // Runs once per view: a second pass would subscribe every toggle again and start another
    // icon-creation routine in each panel.
    if (m_Inited) return;
    m_Inited = true;
    engine::Ref<AppIconsStorageView_common> self(this);
    for (const engine::Ref<MXToggle>& toggle : {m_MRAppsToggle, m_OptimizedAppsToggle, m_NoneOptimizedAppsToggle})
        if (toggle)
            toggle->AddListener([self, toggle](bool isOn) {
                if (self && isOn) self->OnToggleTurnedOn(toggle);
            });
    InitSubPanels();
}

void AppIconsStorageView_common::InitSubPanels() {
    UserStoragedAppInfoDrawer& drawer = AppInfoProxy::StoragedAppInfoDrawer;
    // The null second list leaves each panel with one list and its second-list toggle hidden.
    if (m_OptimizedAppsPanel) m_OptimizedAppsPanel->InitPanel(this, &drawer.userHideOptimizedApps, false, nullptr);
    if (m_NoneOptimizedAppsPanel) m_NoneOptimizedAppsPanel->InitPanel(this, &drawer.userHideNoneOptimizedApps, false, nullptr);
    if (m_MRAppsPanel) m_MRAppsPanel->InitPanel(this, &drawer.userHideMRApps, false, nullptr);
}

void AppIconsStorageView_common::OnToggleTurnedOn(const engine::Ref<MXToggle>& toggle) {
    const std::pair<engine::Ref<MXToggle>, engine::Ref<RawAppIconsPanel>> pairs[] = {
        {m_MRAppsToggle, m_MRAppsPanel},
        {m_OptimizedAppsToggle, m_OptimizedAppsPanel},
        {m_NoneOptimizedAppsToggle, m_NoneOptimizedAppsPanel}};
    for (const auto& [own, panel] : pairs)
        if (panel) panel->sceneObject()->SetActive(own == toggle);
}

// Null for a type that is neither native nor MR; callers take that as no panel.
engine::Ref<RawAppIconsPanel> AppIconsStorageView_common::PanelOf(const AppInfo& appInfo) const {
    if (appInfo.appType() == APPType::Native) return NativePanelOf(appInfo);
    return IsMR(appInfo) ? m_MRAppsPanel : nullptr;
}

// Callers rule out a null panel first, because whatever is not the MR or optimised panel gets the
// third toggle.
engine::Ref<MXToggle> AppIconsStorageView_common::ToggleOf(const engine::Ref<RawAppIconsPanel>& panel) const {
    if (panel == m_MRAppsPanel) return m_MRAppsToggle;
    return panel == m_OptimizedAppsPanel ? m_OptimizedAppsToggle : m_NoneOptimizedAppsToggle;
}

engine::Ref<RawAppIcon> AppIconsStorageView_common::AddRawIcon(const std::shared_ptr<AppInfo>& appInfo) {
    engine::Ref<RawAppIcon> icon = SpawnRawAppIcon(appInfo);
    if (!icon) return icon;
    engine::Ref<RawAppIconsPanel> panel = PanelOf(*appInfo);
    if (!panel) return icon;
    // The icon has to be in the panel's list before the jump, which works out the page from its
    // index there.
    panel->AddRawIcon(icon, false);
    panel->JumpToRawAppIconPage(icon);
    if (engine::Ref<MXToggle> toggle = ToggleOf(panel)) toggle->OnClick();
    return icon;
}

void AppIconsStorageView_common::OnPickUpRawIcon(const engine::Ref<RawAppIcon>& rawIcon) {
    if (!rawIcon || !rawIcon->appInfo) return;
    if (engine::Ref<RawAppIconsPanel> panel = PanelOf(*rawIcon->appInfo)) panel->RemoveRawIcon(rawIcon, false);
}

void AppIconsStorageView_common::RefreshRecommendRawAppIcon(const std::shared_ptr<AppInfo>& appInfo) {
    if (!appInfo) return;
    if (engine::Ref<RawAppIcon> icon = CachedRawIcon(appInfo->packageName)) icon->Refresh(appInfo);
}

}  // namespace dirudu
