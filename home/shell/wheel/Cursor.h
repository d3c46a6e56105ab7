#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// The wheel's cursor: two images that move out of the ring's centre with the thumb.
class Cursor : public engine::Behaviour {
public:
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> cursor;
    float factor = 0.001f;
    engine::Vector3 originPos;

    // Both images at full alpha (colours kept), scale 1.
    void ShowCursor();

protected:
    void Start() override;
};

}  // namespace dirudu
