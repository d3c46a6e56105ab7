#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

class BicyclePathItem;
class BicyclePathItemMediator;

// The route list: while the routes scroll, a card of another continent that passes the top place
// makes its continent the current one, which the list's title names.
class ScrollViewSelectPath : public ScrollViewOptimizationTool {
public:
    enum class MoveDirection { None = 0, Up = 1, Down = 2 };

    void Init(int count) override;

    float ChangeContinentThresholdValue() const { return m_ChangeContinentThresholdValue; }

protected:
    void OnScrollVerticalExpand(const engine::Vector2& v) override;

private:
    engine::Ref<BicyclePathItem> m_FirstItem;
    float m_ChangeContinentThresholdValue = 0.0f;
    engine::Vector2 lastScrollValue{1.0f, 1.0f};
    std::shared_ptr<BicyclePathItemMediator> m_BicyclePathItemMediator;
    MoveDirection m_LastMoveDir = MoveDirection::None;
};

}  // namespace dirudu
