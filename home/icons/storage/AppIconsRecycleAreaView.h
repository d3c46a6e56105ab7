#pragma once

#include <any>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class AppIcon;
class AppIconRecycleButton;
class AppIconsStorageView;

// The classic design's recycle area, shown in edit mode: buttons that open and close the drawer
// and hide a carried icon, the bundle buttons while a bundle is carried, and the drawer itself,
// to which it passes the raw-icon events. Main thread.
class AppIconsRecycleAreaView : public engine::Behaviour {
public:
    // Template settings.
    engine::Ref<AppIconsStorageView> iconsStorageView;
    engine::Ref<engine::SceneObject> iconRecyclePanel;
    engine::Ref<engine::SceneObject> bundleRecyclePanel;
    engine::Ref<AppIconRecycleButton> openPanelBtn;
    engine::Ref<AppIconRecycleButton> closePanelBtn;
    engine::Ref<AppIconRecycleButton> hideIconTopBtn;
    engine::Ref<AppIconRecycleButton> hideIconCenterBtn;

    bool IsPanelOpened() const { return m_IsPanelOpened; }
    void OnEditorModeChanged(bool isEditorMode);
    void OnPanelActive(bool isOpen);
    void OnPanelButtonUp();
    void OnPickUp(const engine::Ref<AppIcon>& icon);

    void Start() override;
    void OnDestroy() override;

private:
    void OnEvent(const std::any& sender, const EventCenter::Args& args);
    void HideButtons();

    bool m_IsPanelOpened = false;
    bool m_Listening = false;
    engine::EventToken m_EditorModeToken = 0;
};

}  // namespace dirudu
