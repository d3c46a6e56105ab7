#pragma once

#include <memory>
#include <vector>

#include "apps/riding/IWidgetUI.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace dirudu {

class TriangleMediator;

// What the riding screens' rows of moving arrows have alike: the arrow images, their near and far
// colours and places, one arrow's pass in seconds and the arrows' mediators.
class ArrowRowWidget : public IWidgetUI {
public:
    std::vector<engine::Ref<engine::Image>> m_TrianglesList;
    engine::Color m_NearColor{1, 1, 1, 1};
    engine::Color m_FarColor{1, 1, 1, 1};
    engine::Vector3 m_NearPosition;
    engine::Vector3 m_FarPosition;
    // Seconds of one arrow's pass.
    float m_MoveSpeed = 2.0f;

    bool IsOpen() const override { return _isOpen; }
    void Dispose() override {}

    // One slot per image from the opening on; a slot stays empty until its arrow starts.
    const std::vector<std::shared_ptr<TriangleMediator>>& Arrows() const { return m_TriangleMediatorArray; }

protected:
    bool _isOpen = false;
    std::vector<std::shared_ptr<TriangleMediator>> m_TriangleMediatorArray;
};

}  // namespace dirudu
