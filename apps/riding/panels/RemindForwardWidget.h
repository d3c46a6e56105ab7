#pragma once

#include <memory>
#include <vector>

#include "apps/riding/IWidgetUI.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
}

namespace dirudu {

class TriangleMediator;

// The look-forward reminder the riding window shows while it is held: a row of arrows moving from
// near to far, spread evenly over one period. During a ride it stands a metre before the wearer
// towards the route video and keeps the ride screen's hover off while it shows.
class RemindForwardWidget : public IWidgetUI {
public:
    static constexpr const char* TEMPLATE = "BicyclePrefabs/CorrectForward";

    engine::Ref<engine::Transform> m_TriangeParent;
    std::vector<engine::Ref<engine::Image>> m_TrianglesList;
    engine::Color m_NearColor{1, 1, 1, 1};
    engine::Color m_FarColor{1, 1, 1, 1};
    engine::Vector3 m_NearPosition;
    engine::Vector3 m_FarPosition;
    // Seconds of one arrow's pass.
    float m_MoveSpeed = 2.0f;

    int ID() const override { return static_cast<int>(EActionType::RemindForwardWidget); }
    bool IsOpen() const override { return _isOpen; }
    engine::Ref<engine::Transform> SelfTransform() override;
    void Open() override;
    void Close() override;
    void Dispose() override {}

    const std::vector<std::shared_ptr<TriangleMediator>>& Arrows() const { return m_TriangleMediatorArray; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartTriangles();

    bool _isOpen = false;
    bool m_LocalYTaken = false;
    float m_LocalY = 0.0f;
    std::vector<std::shared_ptr<TriangleMediator>> m_TriangleMediatorArray;
};

}  // namespace dirudu
