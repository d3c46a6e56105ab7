#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace dirudu {

// The region the ray points at to bring up the cast's panel: every frame the ray of the laser (or,
// in gaze mode, the head) is cast up to 10 m; moving onto the region's collider raises
// onPointerEnter, moving off it (to another collider or to nothing) onPointerOut, each once per
// change. Main thread only.
class SettingRegionTrigger : public engine::Behaviour {
public:
    static constexpr float MaxRayDistance = 10.0f;

    std::function<void()> onPointerEnter;
    std::function<void()> onPointerOut;

    void Start() override;
    void Update() override;

    engine::Ref<engine::Collider> currentHover() const { return m_CurrentHover; }
    // Raises enter or out when the value changes.
    void SetCurrentHover(const engine::Ref<engine::Collider>& hover);
    // The ray's anchor: the right laser's, or the head's in gaze mode; an anchor set here wins.
    engine::Ref<engine::Transform> laserAnchor() const;
    void SetLaserAnchor(engine::Ref<engine::Transform> anchor) { m_LaserAnchor = std::move(anchor); }

    void OnPointerEnter();
    void OnPointerExit();

private:
    engine::Ref<engine::Collider> m_TriggerRegion;
    engine::Ref<engine::Collider> m_CurrentHover;
    engine::Ref<engine::Transform> m_LaserAnchor;
};

}  // namespace dirudu
