#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/layout/AdjustRectTransformSize.h"

namespace dirudu {

// Keeps its rectangle as wide and/or high as a target rectangle, plus offsets, optionally divided
// by its own scale. Without a rectangle of its own it logs and switches off.
class AdjustToTargetRectTransform : public AdjustRectTransformSize {
public:
    engine::Ref<engine::RectTransform> targetTF;

    void Update() override;
};

}  // namespace dirudu
