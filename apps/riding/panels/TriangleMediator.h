#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "mvc/Mediator.h"

namespace dirudu {

// One arrow of an arrow row: over each period it travels between its near place (full size,
// opaque) and its far place (a tenth of the size, 0.4 opacity), then jumps back. Made per image and
// never registered.
class TriangleMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "TriangleMediator";

    float m_FarAphla = 0.4f;
    float m_FarScale = 0.1f;

    explicit TriangleMediator(const engine::Ref<engine::Image>& target);

    void SetLimitTime(float limitTime, const engine::Vector3& nearPos, const engine::Vector3& farPos, const engine::Color& nearColor,
                      const engine::Color& farColor);
    void Init(float initTime) { timer = initTime; }
    // Near to far.
    void MoveForward(float deltaTime);
    // Far to near.
    void MoveBack(float deltaTime);

    float Timer() const { return timer; }
    const engine::Ref<engine::Image>& Target() const { return m_Target; }

private:
    void Advance(float deltaTime);
    void Apply(float nearWeight, float farWeight);

    engine::Ref<engine::Image> m_Target;
    float m_LimitTime = 2.0f;
    engine::Vector3 m_NearPosition, m_FarPosition;
    engine::Color m_NearColor, m_FarColor;
    float timer = 0.0f;
};

}  // namespace dirudu
