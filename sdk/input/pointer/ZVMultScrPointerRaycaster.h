#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "sdk/core/display/IScreenSizeReceiver.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

// The pointer of the phone's on-screen controller: its ray comes from the phone's touch,
// mapped into the camera that renders the controller. The frame of a release still points at
// the last touch; later frames point far away, where nothing is hit. Under the virtual
// displayer it follows the phone display's size as the displayer reports it.
class ZVMultScrPointerRaycaster : public ZVPointerRaycaster, public IScreenSizeReceiver {
public:
    static inline const engine::Vector3 m_FarAwayPos = engine::Vector3(1, 1, 1) * 10000.0f;

    // The phone pointer's cursor, set in the scene.
    engine::Ref<engine::SceneObject> Mouse;

    // The phone screen's size in pixels; the virtual displayer reports changes.
    void UpdateScreenSize(float width, float height) override;
    engine::Vector2 ScreenSize() const { return engine::Vector2(m_ScreenWidth, m_ScreenHeight); }
    // The screen point of the last frame's ray.
    const engine::Vector3& LastRayScreenPoint() const { return m_LastRayPoint; }

    void Awake() override;
    void Raycast() override;
    using ZVPointerRaycaster::Raycast;

protected:
    void GraphicRaycast(ICanvasRaycastTarget& raycastTarget, bool ignoreReversedGraphics, const engine::Ray& ray,
                        float distance, ZVPointerRaycaster& raycaster,
                        std::vector<engine::RaycastResult>& raycastResults) override;

private:
    engine::Ref<engine::Camera> m_UICamera;
    float m_ScreenWidth = 0.0f;
    float m_ScreenHeight = 0.0f;
    engine::Vector3 m_LastTouch = m_FarAwayPos;
    engine::Vector3 m_LastRayPoint = m_FarAwayPos;
};

}  // namespace dirudu
