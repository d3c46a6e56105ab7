#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/modules/ViewBase.h"
#include "home/icons/storage/IRawAppIconPool.h"

namespace dirudu {

class AppIcon;
class RawAppIconsPanel;

// The classic design's drawer: the hidden phone applications in two panels by class (optimised
// and other), switched by two buttons, with one raw icon per package kept across openings. An
// icon dropped into the drawer is hidden and its raw icon added; its anchor waits under it.
// Main thread.
class AppIconsStorageView : public ViewBase, public IRawAppIconPool {
public:
    static constexpr const char* INVALID_ENTRY = "[AppIconsStorageView] CreateRawAppIcon: AppInfo is not valid!";

    // Template settings.
    std::string m_RawIconPrefab;
    engine::Ref<engine::Button> m_OptimizedAppsButton;
    engine::Ref<engine::Button> m_NoneOptimizedAppsButton;
    engine::Ref<RawAppIconsPanel> m_OptimizedAppsPanel;
    engine::Ref<RawAppIconsPanel> m_NoneOptimizedAppsPanel;

    void OnOpen() override;
    void OnClosed() override;
    void OnButtonClicked(const engine::Ref<engine::Button>& btn);

    engine::Ref<RawAppIcon> SpawnRawAppIcon(const std::shared_ptr<AppInfo>& appInfo) override;
    void UnSpawnRawAppIcon(const engine::Ref<RawAppIcon>& icon) override;
    virtual engine::Ref<RawAppIcon> AddRawIcon(const std::shared_ptr<AppInfo>& appInfo);
    virtual void OnPickUpRawIcon(const engine::Ref<RawAppIcon>& rawIcon);
    void OnDropToRawIcon(const engine::Ref<AppIcon>& icon);
    void DeleteRawAppIcon(const std::shared_ptr<AppInfo>& appInfo);
    engine::Ref<RawAppIcon> CachedRawIcon(const std::string& packageName) const;
    // The recycle areas pass on "EVENT_PICKUP_RAW_ICON", "EVENT_DROP_TO_RAW_ICON",
    // "EVENT_ADD_RAW_ICON" and "EVENT_DELETE_RAW_ICON"; parameters of another type are ignored.
    void OnRawIconEvent(const std::string& eventName, const std::any& param);

protected:
    virtual void Init();
    virtual void InitSubPanels();
    // The panel of a phone application's class.
    engine::Ref<RawAppIconsPanel> NativePanelOf(const AppInfo& appInfo) const;

    bool m_Inited = false;
    std::map<std::string, engine::Ref<RawAppIcon>> m_CachedIcons;

private:
    engine::Color m_ButtonNormalColor;
    engine::Color m_ButtonHightLightColor;
};

}  // namespace dirudu
