#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// A model viewer: with TRIGGER held, a swipe on the touch pad turns the model about its own
// axis; UI controls scale (1 to 3) and colour it, and reset it.
class TargetModelDisplayCtrl : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> modelTarget;
    engine::Ref<engine::Renderer> modelRenderer;
    engine::Color defaultColor = engine::Color::white;
    float minScale = 1.0f;
    float maxScale = 3.0f;
    engine::Vector3 m_AroundLocalAxis{0.0f, -1.0f, 0.0f};
    float m_TouchScrollSpeed = 10000.0f;

    void Start() override;
    void Update() override;

    void ResetModel();
    void ChangeModelColor(const engine::Color& color);
    // Smooth-step from minScale at 0 to maxScale at 1.
    void ChangeModelScale(float val);
    // Turns by the touch's move since the stored position; nothing while that is (0, 0).
    void UpdateScroll();

    const engine::Vector2& previousPos() const { return m_PreviousPos; }

private:
    engine::Vector2 m_PreviousPos;
};

}  // namespace dirudu
