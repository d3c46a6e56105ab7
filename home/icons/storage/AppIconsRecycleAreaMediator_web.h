#pragma once

#include <any>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

// Shows the web entries' recycle area ("HomeUIPanels/AppIconsRecycleAreaView_web", made on first
// use under its anchor) while a web entry is carried. Main thread.
class AppIconsRecycleAreaMediator_web : public engine::Behaviour {
public:
    static constexpr const char* VIEW_PATH = "HomeUIPanels/AppIconsRecycleAreaView_web";

    engine::Ref<engine::Transform> iconsRecycleAreaViewAnchor;

    const engine::Ref<engine::SceneObject>& View() const { return m_LazyView; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPickIcon(const std::any& sender, const EventCenter::Args& args);
    void OnDropIcon(const std::any& sender, const EventCenter::Args& args);
    engine::Ref<engine::SceneObject> GetView();

    engine::Ref<engine::SceneObject> m_LazyView;
};

}  // namespace dirudu
