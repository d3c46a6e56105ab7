#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class TabButton;

// The glasses information view ("GlassesInfoView"), opened on the phone panel from the debug
// settings page: tabs over pages (the pose monitor, the frame-rate statistics), closed by its
// exit button, shrunk away by minimise and brought back by restore. Main thread.
class GlassesInfoView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "GlassesInfoView";
    static constexpr float SCALE_SECONDS = 0.3f;

    engine::Ref<engine::Transform> m_ContentPageRoot;
    engine::Ref<engine::Transform> m_TabRoot;
    engine::Ref<engine::Transform> m_ButtonRoot;
    engine::Ref<engine::Button> m_ExitBtn;
    engine::Ref<engine::Button> m_SmallBtn;
    engine::Ref<engine::Button> m_BigBtn;
    std::vector<engine::Ref<TabButton>> pageButtonList;
    std::vector<engine::Ref<engine::SceneObject>> contentPageList;

    // A view filling root.
    static engine::Ref<GlassesInfoView> Create(const engine::Ref<engine::Transform>& root);
    static void RegisterTemplate();

    void SwitchToPage(int i);
    void Show();
    void Hide();

    void Start() override;
};

}  // namespace dirudu
