#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The part of the rectangle-fitting behaviours their measure does not decide: the chosen sides
// of its own rectangle become the measured size plus the offsets, optionally divided by its own
// scale. Without a rectangle of its own it logs and switches off.
class AdjustRectTransformSize : public engine::Behaviour {
public:
    bool caculateSelfScale = false;
    bool adjustWidth = false;
    float widthOffset = 0.0f;
    bool adjustHeight = false;
    float heightOffset = 0.0f;

    void Awake() override;

protected:
    // Sizes the chosen sides after the measured width and height.
    void FitTo(float width, float height);

    engine::Ref<engine::RectTransform> m_SelfTF;

private:
    float m_ScaleFactorHorizontal = 1.0f;
    float m_ScaleFactorVertical = 1.0f;
};

}  // namespace dirudu
