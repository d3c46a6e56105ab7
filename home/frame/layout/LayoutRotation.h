#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace dirudu {

class IFrameLayout;

// Turns the wall by touch: a trigger press with the laser on the wall starts a drag, horizontal
// touch-pad movement scrolls it while the trigger is held, and on release the wall coasts at the
// drag's speed, slowing exponentially, and springs back when it was dragged past its end. With
// CanRotation off, other parts drive the same drag through ExternalDragDelta. A component on the
// layout root; runs in the late-update step. Main thread.
class LayoutRotation : public engine::Behaviour {
public:
    float m_AnimScalar = 10.0f;
    // The fraction of the coasting speed left after one second.
    float m_DecelerationRate = 0.2f;
    float m_AnimThresHold = 0.05f;

    const std::shared_ptr<IFrameLayout>& FrameLayout() const { return m_FrameLayout; }
    void SetFrameLayout(std::shared_ptr<IFrameLayout> layout) { m_FrameLayout = std::move(layout); }
    bool CanRotation() const { return m_CanRotation; }
    void SetCanRotation(bool value) { m_CanRotation = value; }
    bool InAnimation() const { return m_AnimSpeed > 0.0f; }
    const engine::Vector2& ExternalDragDelta() const { return mExternalDragDelta; }
    void SetExternalDragDelta(const engine::Vector2& delta) {
        mExternalDragDelta = delta;
        mExternalDragDirty = true;
    }
    float AnimSpeed() const { return m_AnimSpeed; }
    int AnimDirection() const { return m_AnimDirection; }

    // The next late update stops the coasting.
    void StopAnim() { m_StopAnim = true; }
    // Whether the laser hits the wall within 15 m, inside its rows and visible region.
    bool CheckRayIntersect() const;
    void OnDragRotation(const engine::Vector2& delta);
    void UpdateAnimation();

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float m_AnimSpeed = 0.0f;
    int m_AnimDirection = 0;
    bool m_StopAnim = false;
    float m_LastAnimSpeed = 0.0f;
    bool m_IsRotation = false;
    std::shared_ptr<IFrameLayout> m_FrameLayout;
    bool m_CanRotation = true;
    bool mExternalDragDirty = false;
    engine::Vector2 mExternalDragDelta;
    bool m_Listening = false;
};

}  // namespace dirudu
