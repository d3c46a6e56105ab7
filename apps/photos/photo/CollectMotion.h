#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace tween {
class Tween;
}

namespace dirudu::photo {

// How a photo window goes with the gallery when collected: it flies to its place and stops there, or,
// collected by the theatre, it rides along with its place every frame until let go.
class CollectMotion {
public:
    static constexpr float RATE = 6.0f;
    static constexpr float ARRIVED = 0.001f;

    // Before the gallery, turned as the gallery is.
    static void PlaceAt(engine::Transform& window, const engine::Vector3& position);
    void FlyTo(engine::Transform& window, const engine::Ref<engine::Transform>& place, float scale);
    void RideWith(engine::Transform& window, const engine::Ref<engine::Transform>& mainViewParent,
                  const engine::Ref<engine::Transform>& place, float scale);
    void LetGo(engine::Transform& window, const engine::Ref<engine::Transform>& parent);
    // A frame's step towards the place, or along with it.
    void Follow(engine::Transform& window, float deltaTime);
    bool Flying() const { return m_Flying; }

private:
    engine::Ref<engine::Transform> m_Place;
    bool m_Flying = false;
    bool m_Riding = false;
};

// Shrinks the window to nothing and then destroys it, in place of any closing already under way.
void ShrinkAway(tween::Tween& closing, const engine::Ref<engine::Transform>& window, float duration);

}  // namespace dirudu::photo
