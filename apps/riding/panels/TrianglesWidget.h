#pragma once

#include <memory>
#include <vector>

#include "apps/riding/IWidgetUI.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
}

namespace dirudu {

class TriangleMediator;

// The ride screen's arrow row: arrows moving from far to near, started one after another so that
// n of them appear one every period / n seconds.
class TrianglesWidget : public IWidgetUI {
public:
    std::vector<engine::Ref<engine::Image>> m_TrianglesList;
    engine::Color m_NearColor{1, 1, 1, 1};
    engine::Color m_FarColor{1, 1, 1, 1};
    engine::Vector3 m_NearPosition;
    engine::Vector3 m_FarPosition;
    float m_MoveSpeed = 2.0f;

    int ID() const override { return static_cast<int>(EActionType::TriangleWidget); }
    bool IsOpen() const override { return _isOpen; }
    engine::Ref<engine::Transform> SelfTransform() override;
    void Open() override;
    void Close() override;
    void Dispose() override {}

    // One slot per image from the opening on; a slot stays empty until its arrow starts.
    const std::vector<std::shared_ptr<TriangleMediator>>& Arrows() const { return m_TriangleMediatorArray; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine StartTriangles();

    bool _isOpen = false;
    engine::RoutineHandle m_Starting;
    std::vector<std::shared_ptr<TriangleMediator>> m_TriangleMediatorArray;
};

}  // namespace dirudu
