#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The controls of a sample scene on the immediate-mode GUI: a column of buttons at the top left,
// each calling its action, and above them one line per text field of the scene, typed into the
// field's text. Main thread.
class SampleButtonPanel : public engine::Behaviour {
public:
    std::vector<std::pair<std::string, std::function<void()>>> buttons;
    std::vector<std::pair<std::string, engine::Ref<engine::InputField>>> fields;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dirudu
