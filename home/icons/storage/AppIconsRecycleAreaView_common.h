#pragma once

#include <any>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class AppIconRecycleButton;
class AppIconsStorageView_common;

// The common design's recycle area: the drawer is open throughout edit mode, and the centre hide
// button shows while an icon is carried. Main thread.
class AppIconsRecycleAreaView_common : public engine::Behaviour {
public:
    // Template settings.
    engine::Ref<AppIconsStorageView_common> iconsStorageView;
    engine::Ref<engine::SceneObject> iconRecyclePanel;
    engine::Ref<AppIconRecycleButton> hideIconCenterBtn;

    void OnEditorModeChanged(bool isEditorMode);
    void OnPanelActive(bool isOpen);

    void Start() override;
    void OnDestroy() override;

private:
    void OnEvent(const std::any& sender, const EventCenter::Args& args);

    bool m_Listening = false;
    engine::EventToken m_EditorModeToken = 0;
};

}  // namespace dirudu
