#pragma once

#include "apps/riding/panels/ArrowRowWidget.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The look-forward reminder the riding window shows while it is held: a row of arrows moving from
// near to far, spread evenly over one period. During a ride it stands a metre before the wearer
// towards the route video and keeps the ride screen's hover off while it shows.
class RemindForwardWidget : public ArrowRowWidget {
public:
    static constexpr const char* TEMPLATE = "BicyclePrefabs/CorrectForward";

    engine::Ref<engine::Transform> m_TriangeParent;

    int ID() const override { return static_cast<int>(EActionType::RemindForwardWidget); }
    engine::Ref<engine::Transform> SelfTransform() override;
    void Open() override;
    void Close() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartTriangles();

    bool m_LocalYTaken = false;
    float m_LocalY = 0.0f;
};

}  // namespace dirudu
