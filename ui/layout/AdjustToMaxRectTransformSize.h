#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "ui/layout/AdjustRectTransformSize.h"

namespace dirudu {

// Keeps its rectangle as wide and/or high as the largest of several rectangles, plus offsets,
// optionally divided by its own scale. Without a rectangle of its own it logs and switches off.
class AdjustToMaxRectTransformSize : public AdjustRectTransformSize {
public:
    // Rectangles to measure; null entries are skipped.
    std::vector<engine::Ref<engine::RectTransform>> rectTransformArr;

    void Update() override;

private:
    float m_MaxWidth = 0.0f;
    float m_MaxHeight = 0.0f;
};

}  // namespace dirudu
