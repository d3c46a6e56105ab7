#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace dirudu {

// Keeps its rectangle as wide and/or high as the largest of several rectangles, plus offsets,
// optionally divided by its own scale. Without a rectangle of its own it logs and switches off.
class AdjustToMaxRectTransformSize : public engine::Behaviour {
public:
    // Rectangles to measure; null entries are skipped.
    std::vector<engine::Ref<engine::RectTransform>> rectTransformArr;
    bool caculateSelfScale = false;
    bool adjustWidth = false;
    float widthOffset = 0.0f;
    bool adjustHeight = false;
    float heightOffset = 0.0f;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> m_SelfTF;
    float m_ScaleFactorHorizontal = 1.0f;
    float m_ScaleFactorVertical = 1.0f;
    float m_MaxWidth = 0.0f;
    float m_MaxHeight = 0.0f;
};

}  // namespace dirudu
