/*
 * Moves an image in a repeating cycle between a near and a far pose, blending position, scale,
 * colour and alpha. SetLimitTime must give a positive period first; then MoveForward or MoveBack
 * is called with each time step.
 */
#include "apps/riding/panels/TriangleMediator.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

TriangleMediator::TriangleMediator(const engine::Ref<engine::Image>& target) : mvc::Mediator(NAME, target), m_Target(target) {}

void TriangleMediator::SetLimitTime(float limitTime, const engine::Vector3& nearPos, const engine::Vector3& farPos,
                                    const engine::Color& nearColor, const engine::Color& farColor) {
    m_LimitTime = limitTime;
    m_NearPosition = nearPos;
    m_FarPosition = farPos;
    m_NearColor = nearColor;
    m_FarColor = farColor;
}

void TriangleMediator::Advance(float deltaTime) {
    timer += deltaTime;
    // Subtracting keeps the remainder, so the pace stays even: with a limit of 2, 2.2 becomes 0.2.
    if (timer > m_LimitTime) timer -= m_LimitTime;
}

// Callers pass weights that add up to 1.
void TriangleMediator::Apply(float nearWeight, float farWeight) {
    if (!m_Target) return;
    const engine::Color colour(m_NearColor.r * nearWeight + m_FarColor.r * farWeight, m_NearColor.g * nearWeight + m_FarColor.g * farWeight,
                               m_NearColor.b * nearWeight + m_FarColor.b * farWeight, nearWeight + farWeight * m_FarAphla);
    m_Target->SetColor(colour);
    m_Target->transform()->SetLocalScale(engine::Vector3::one * (nearWeight + farWeight * m_FarScale));
    if (engine::Ref<engine::RectTransform> rect = m_Target->rectTransform())
        rect->SetAnchoredPosition3D(m_NearPosition * nearWeight + m_FarPosition * farWeight);
}

void TriangleMediator::MoveForward(float deltaTime) {
    // Prevents a division by zero before a period is set.
    if (m_LimitTime <= 0.0f) return;
    Advance(deltaTime);
    // Limit 2 and timer 0.5 give near 0.75 and far 0.25; MoveBack swaps the two.
    Apply((m_LimitTime - timer) / m_LimitTime, timer / m_LimitTime);
}

void TriangleMediator::MoveBack(float deltaTime) {
    if (m_LimitTime <= 0.0f) return;
    Advance(deltaTime);
    Apply(timer / m_LimitTime, (m_LimitTime - timer) / m_LimitTime);
}

}  // namespace dirudu
