#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// Swaps the two assistant sample scenes.
class AssistantSampleButton : public engine::Behaviour {
public:
    static constexpr const char* SCENE_1 = "AssistantSample1";
    static constexpr const char* SCENE_2 = "AssistantSample2";

    void LoadScene();
};

}  // namespace dirudu
