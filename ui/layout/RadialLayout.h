#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace dirudu {

// Arranges its children on a circle: child k sits at (cos a, sin a, 0) × fDistance, where a starts
// at StartAngle degrees and grows by (MaxAngle − MinAngle) / child count per child; the children
// are centred on their anchors and pivot.
class RadialLayout : public engine::LayoutGroup {
public:
    float fDistance = 100.0f;
    float MinAngle = 0.0f;
    float MaxAngle = 360.0f;
    float StartAngle = 0.0f;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void CalculateLayoutInputVertical() override;

private:
    void CalculateRadial();
};

}  // namespace dirudu
