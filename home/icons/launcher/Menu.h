#pragma once

#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "framework/android/PackageInfo.h"

namespace dirudu {

class ARInteractiveItem;

// A launcher tile's menu of force stop and uninstall. Pointing at an item colours it and raises
// "menu_hover" ("menu_OUT" when the laser leaves); a click raises "menu_click" with the operation,
// each with the menu as sender (Menu*). Main thread.
class Menu : public engine::Behaviour {
public:
    static constexpr const char* CLICK = "menu_click";
    static constexpr const char* HOVER = "menu_hover";
    static constexpr const char* OUT = "menu_OUT";

    enum class MenuOperation { ForceStop = 0, Uninstall = 1 };

    engine::Ref<ARInteractiveItem> ForceStop;
    engine::Ref<ARInteractiveItem> Uninstall;
    engine::Ref<engine::SpriteRenderer> ForceStopSprite;
    engine::Ref<engine::SpriteRenderer> UninstallSprite;
    engine::Color32 HoverColor{255, 255, 255, 255};
    engine::Color32 NormalColor{200, 200, 200, 255};

    void SetupPakage(const PackageInfo& package) { m_Package = package; }
    const PackageInfo& packageInfo() const { return m_Package; }

    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe(const engine::Ref<ARInteractiveItem>& item, const engine::Ref<engine::SpriteRenderer>& sprite,
                   MenuOperation operation);

    PackageInfo m_Package;
    std::vector<std::pair<engine::Ref<ARInteractiveItem>, std::vector<engine::EventToken>>> m_Subscriptions;
};

}  // namespace dirudu
