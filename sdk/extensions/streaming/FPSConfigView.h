#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/controls/Button.h"

namespace dirudu {

class SettingRegionTrigger;

// The first-person cast's floating panel: a stream button and a record button, shown while the
// ray points at its trigger region. A press is handed to the cast with a response; only a true
// response turns the button active (its colour, the other button hidden) and hides the panel.
// Main thread only.
class FPSConfigView : public engine::Behaviour {
public:
    using OnResponse = std::function<void(bool result)>;
    using OnButtonClick = std::function<void(OnResponse response)>;

    // Set in the scene.
    engine::Ref<SettingRegionTrigger> m_TriggerRegion;
    engine::Ref<engine::Button> m_StreamBtn;
    engine::Ref<engine::Button> m_RecordBtn;
    engine::Ref<engine::Transform> m_PanelRoot;
    engine::Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color ActiveColor{0.2f, 0.8f, 0.3f, 1.0f};

    OnButtonClick OnStreamBtnClicked;
    OnButtonClick OnRecordBtnClicked;

    void Start() override;

    void ShowPanel();
    void HidePanel();
    void OnStreamButtonResponse(bool result);
    void OnRecordButtonResponse(bool result);

    bool IsStreamButtonActive() const { return m_IsStreamButtonActive; }
    bool IsRecordButtonActive() const { return m_IsRecordButtonActive; }

private:
    bool m_IsRecordButtonActive = false;
    bool m_IsStreamButtonActive = false;
};

}  // namespace dirudu
