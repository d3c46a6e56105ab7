#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "home/dialogs/tutorial/TutorialPrefabBase.h"

namespace dirudu {

class ClickOrTapToExplode;

// The bubble page: the touch pad lights on the phone picture, and once every bubble has burst
// the tutorial moves on 2.6 s later.
class ClickButtonGuidePage : public TutorialPrefabBase {
public:
    static constexpr float NextDelay = 2.6f;

    std::vector<engine::Ref<engine::SceneObject>> Bunbbles;
    std::vector<engine::Ref<ClickOrTapToExplode>> m_Buttons;
    int m_ClickCount = 0;
    std::string TriggerMsg;

    void OnEnable() override;
    void Start() override;
    // Completes the running node with "Done" (for a template's own time-out).
    void TimeOutOpration();

private:
    void Item_OnClick(ClickOrTapToExplode& item);
};

// A controller guide's text, which the node's "param" replaces.
class ControllerTip : public TutorialPrefabBase {
public:
    engine::Ref<engine::TextMesh> text;

    void ReceiveParam(const std::map<std::string, std::string>& param) override;
};

// The field-of-view page: its showing starts the nose-pad adjustment the finish button ends.
class FOVGuidePage : public engine::Behaviour {
public:
    void OnEnable() override;
};

}  // namespace dirudu
