#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Keeps its sprite renderer's drawing size at a rectangle's size, scaled (100 UI units a world
// unit by default).
class SpriteAdjustRectTransform : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> targetRectTransform;
    float scaleFactor = 0.01f;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::SpriteRenderer> m_SpriteRender;
};

}  // namespace dirudu
