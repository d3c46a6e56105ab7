#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// Hover feedback of a UI image: while the pointer is over the object the image may show and be
// tweened to an offset, a turn and a scale; leaving tweens it back to the object's rest pose.
class ImageVisualEffect : public engine::UIBehaviour,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
public:
    // The image of its own object when not set.
    engine::Ref<engine::Image> targetImg;
    bool activeE = false;
    bool transPos = false;
    bool transRot = false;
    bool transScale = false;
    float doTransTime = 0.3f;
    float xOffset = 0.0f, yOffset = 0.0f, zOffset = 0.0f;
    float xAngle = 0.0f, yAngle = 0.0f, zAngle = 0.0f;
    float xScale = 1.0f, yScale = 1.0f, zScale = 1.0f;

    void Start() override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

private:
    void Move(const engine::Vector3& position, const engine::Vector3& euler, const engine::Vector3& scale);

    engine::Vector3 m_OriginPos;
    engine::Vector3 m_OriginRot;
    engine::Vector3 m_OriginScale = engine::Vector3::one;
};

}  // namespace dirudu
