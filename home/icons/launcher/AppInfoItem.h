#pragma once

#include <any>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/android/PackageInfo.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class ARInteractiveItem;
class IconEntity;
class Menu;

// A package launcher tile: the picture, its hover frame, and on a long press the tile's menu in
// place of the picture for MENU_SECONDS. A click raises "icon_click" with the package. The tile stays
// highlighted while its own menu is pointed at. Main thread.
class AppInfoItem : public engine::Behaviour {
public:
    static constexpr const char* CLICK = "icon_click";
    static constexpr float MENU_SECONDS = 10.0f;
    static constexpr float HOVER_SECONDS = 0.1f;

    engine::Ref<dirudu::IconEntity> m_IconEntity;
    engine::Ref<dirudu::Menu> m_Menu;
    engine::Ref<engine::SceneObject> m_Hover;
    engine::Ref<engine::AudioSource> m_HoverSound;
    engine::Ref<engine::AudioSource> m_ClickSound;

    // Stores the package, shows its picture and gives the menu the package.
    void SetPackageInfo(const PackageInfo& info);
    const PackageInfo& info() const { return m_Info; }

    void ShowHover();
    void HideHover();
    // Turns the picture into the menu, which gives way to the picture again after MENU_SECONDS.
    void ShowMenu();
    void HideMenu();
    void OnClick();

    void Start() override;
    void OnDestroy() override;

private:
    void OnHoverMenu(const std::any& sender, const EventCenter::Args& args);
    void OnOutMenu(const std::any& sender, const EventCenter::Args& args);
    bool IsOwnMenu(const std::any& sender) const;

    PackageInfo m_Info;
    engine::Ref<ARInteractiveItem> m_Interactive;
    engine::Ref<engine::Collider> m_InteractiveCollider;
    std::vector<engine::EventToken> m_Tokens;
    bool m_Subscribed = false;
};

}  // namespace dirudu
