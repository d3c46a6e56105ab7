#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace dirudu {

// Keeps its rectangle as wide and/or high as a target rectangle, plus offsets, optionally divided
// by its own scale. Without a rectangle of its own it logs and switches off.
class AdjustToTargetRectTransform : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> targetTF;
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
};

}  // namespace dirudu
