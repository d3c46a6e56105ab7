#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The riding test scene's starter: it places the object "Bicycle" with a panel manager before
// the wearer, puts the home page under it and loads the riding module. Not part of the home.
class TestLoad : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "BicycleTestScene";

    // The starter on an object of its own in the scene being built.
    static engine::Ref<TestLoad> BuildScene();

protected:
    void Start() override;
    void Update() override {}
};

}  // namespace dirudu
