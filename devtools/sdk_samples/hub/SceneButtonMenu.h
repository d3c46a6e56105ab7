#pragma once

#include <string>
#include <vector>

#include "devtools/sdk_samples/hub/UserDefineButton.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace dirudu {

// What the two sample scene menus share: their buttons, collected when the menu starts, and the
// answer to a click. "InvisibleBtn" shows or hides the buttons; another name loads that scene
// when it can be loaded.
class SceneButtonMenu {
public:
    static constexpr const char* InvisibleButton = "InvisibleBtn";

    engine::Ref<engine::Transform> m_ButtonsRoot;
    std::vector<engine::Ref<UserDefineButton>> Buttons;

    void OnItemTriggerEvent(const std::string& key);
    bool CanSceneLoaded(const std::string& name) const;

protected:
    // Every button below owner, inactive ones included; the buttons' root is hidden.
    void CollectButtons(const engine::Component& owner);
};

}  // namespace dirudu
