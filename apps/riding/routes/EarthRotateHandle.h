#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/EventInterfaces.h"

namespace dirudu {

// A globe without continent markers: held, it turns with the touch pad, and a laser drag turns it
// once the riding home page's opening animation has ended. It has no continent and sends nothing.
class EarthRotateHandle : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IDragHandler {
public:
    float m_DragSpeed = 300.0f;
    float m_TouchSpeed = 180.0f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;

    bool IsPressed() const { return isPressed; }
    int CurrentContinentIndex() const { return m_CurrentContinentIndex; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> m_CenterCameraAnchor;
    engine::Ref<engine::Transform> m_TrackerAncher;
    bool isPressed = false;
    bool isDraging = false;
    int m_CurrentContinentIndex = -1;
    engine::Vector3 m_LaserTopPos;
};

}  // namespace dirudu
