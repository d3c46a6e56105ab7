#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Places the route-video screen by hand: its height, scale and tilt, each shown in its text.
class ControllXYZTest : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    engine::Ref<engine::Text> HText;
    engine::Ref<engine::Text> SText;
    engine::Ref<engine::Text> RText;

    void Start() override;
    void SetHeight(float value);
    void SetScale(float value);
    void SetRotation(float value);
};

}  // namespace dirudu
