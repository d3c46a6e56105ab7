#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class GuideMask;

// The space key plays the tutorial's guide mask on one of the rectangles, chosen at random.
class TestMask : public engine::Behaviour {
public:
    engine::Ref<GuideMask> mask;
    std::vector<engine::Ref<engine::RectTransform>> trans;

    void Update() override;
};

}  // namespace dirudu
