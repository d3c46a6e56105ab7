#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// Lifts an object and its mask (Second_move) towards the laser's reticle while pointed at, and
// presses both in while held. A press ends only with a click: a press that leaves without one
// stays pressed. Every move is an out-expo tween. Main thread.
class Hovertemplate : public engine::Behaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerClickHandler {
public:
    static constexpr float HOVER_SECONDS = 0.7f;
    static constexpr float BACK_SECONDS = 1.0f;
    static constexpr float PRESS_SECONDS = 0.3f;

    bool Hovered = false;
    bool Clickdown = false;
    float ratio_1 = 1.3f;
    float ratio_2 = 1.4f;
    float Zforward = -0.3f;
    float Zforward2 = -0.1f;
    float Move_ratio1 = 10.0f;
    float Move_ratio2 = 10.0f;
    engine::Ref<engine::SceneObject> Second_move;
    // The laser's reticle; the one under the right laser anchor when not set.
    engine::Ref<engine::Transform> reticle_trans;
    engine::Ref<engine::AudioClip> hoversound;

    const engine::Vector3& startScale() const { return m_StartScale; }
    const engine::Vector3& startPos() const { return m_StartPos; }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> Reticle();

    engine::Vector3 m_StartScale;
    engine::Vector3 m_StartMaskScale;
    engine::Vector3 m_StartPos;
    engine::Vector3 m_StartMaskPos;
    engine::Ref<engine::AudioSource> m_IconSound;
};

}  // namespace dirudu
