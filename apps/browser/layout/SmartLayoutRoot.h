#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The free grid of the browser's free state: place lists for one to five windows, the first
// place of each being the centre window's. Made at the head for one arrangement. Main thread.
class SmartLayoutRoot : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "WebView/SmartLayoutRoot";

    std::vector<engine::Ref<engine::Transform>> OneTransList, TwoTransList, ThreeTransList, FourTransList, FiveTransList;

    // At the head, looking along its forward direction, upright as the frame menu stands, without
    // roll. The offset is not used.
    static engine::Ref<SmartLayoutRoot> Create(float offset, const engine::Ref<engine::Transform>& parent);
    // The places for 1 to 5 windows; none for another count.
    const std::vector<engine::Ref<engine::Transform>>* GetTransList(int count) const;
};

}  // namespace dirudu
