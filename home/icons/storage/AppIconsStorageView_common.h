#pragma once

#include "home/icons/storage/AppIconsStorageView.h"

namespace dirudu {

class MXToggle;

// The common design's drawer: three panels (optimised and other phone applications, MR
// applications) switched by toggles; an added raw icon's panel turns to its page and shows.
// Main thread.
class AppIconsStorageView_common : public AppIconsStorageView {
public:
    // Template settings.
    engine::Ref<MXToggle> m_MRAppsToggle;
    engine::Ref<MXToggle> m_OptimizedAppsToggle;
    engine::Ref<MXToggle> m_NoneOptimizedAppsToggle;
    engine::Ref<RawAppIconsPanel> m_MRAppsPanel;

    void OnOpen() override;
    void OnToggleTurnedOn(const engine::Ref<MXToggle>& toggle);
    engine::Ref<RawAppIcon> AddRawIcon(const std::shared_ptr<AppInfo>& appInfo) override;
    void OnPickUpRawIcon(const engine::Ref<RawAppIcon>& rawIcon) override;
    // Shows the cached raw icon of the entry's package again with the entry.
    void RefreshRecommendRawAppIcon(const std::shared_ptr<AppInfo>& appInfo);

protected:
    void Init() override;
    void InitSubPanels() override;

private:
    engine::Ref<RawAppIconsPanel> PanelOf(const AppInfo& appInfo) const;
    engine::Ref<MXToggle> ToggleOf(const engine::Ref<RawAppIconsPanel>& panel) const;
};

}  // namespace dirudu
