/*
 * Moves a collected photo window by small steps. FlyTo or RideWith records the place and a mode,
 * and Follow, called with the frame time, applies it; both modes share the one place. A flight
 * ends by itself on arrival, a ride only through LetGo.
 */
#include "apps/photos/photo/CollectMotion.h"

#include <algorithm>

#include "apps/photos/PhotoViewDataManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "tween/TransformTweens.h"
#include "tween/Tween.h"

namespace dirudu::photo {

void CollectMotion::PlaceAt(engine::Transform& window, const engine::Vector3& position) {
    window.SetPosition(position);
    if (engine::Ref<engine::Transform> gallery = PhotoViewDataManager::GalleryViewTrans()) window.SetRotation(gallery->rotation());
}

void CollectMotion::FlyTo(engine::Transform& window, const engine::Ref<engine::Transform>& place, float scale) {
    m_Place = place;
    m_Flying = true;
    window.SetLocalScale(engine::Vector3::one * scale);
}

void CollectMotion::RideWith(engine::Transform& window, const engine::Ref<engine::Transform>& mainViewParent,
                             const engine::Ref<engine::Transform>& place, float scale) {
    // Without a place the window stays where it is but still changes parent and scale, and Follow
    // then has nothing to ride with.
    if (place) window.SetPositionAndRotation(place->position(), place->rotation());
    m_Place = place;
    window.SetParent(mainViewParent, true);
    // Set after the change of parent, so the scale counts relative to the new one.
    window.SetLocalScale(engine::Vector3::one * scale);
    m_Riding = true;
}

void CollectMotion::LetGo(engine::Transform& window, const engine::Ref<engine::Transform>& parent) {
    m_Riding = false;
    window.SetParent(parent, true);
}

void CollectMotion::Follow(engine::Transform& window, float deltaTime) {
    if (m_Flying && m_Place) {
        const engine::Vector3 target = m_Place->position();
        const engine::Vector3 position = window.position();
        // The share of the remaining distance covered this frame: at 0.02 s it is 0.12. The cap at
        // 1 takes effect from 1/6 s on and keeps a long frame from overshooting.
        const float rate = std::min(1.0f, deltaTime * RATE);
        window.SetPositionAndRotation(position + (target - position) * rate, m_Place->rotation());
        // Each step covers only a part of what is left, so a flight needs this tolerance to end.
        // At 60 frames a second a tenth goes per frame, and a distance of 1 falls below 0.001
        // after 66 frames.
        if ((window.position() - target).Magnitude() <= ARRIVED) m_Flying = false;
    }
    if (m_Riding && m_Place) window.SetPositionAndRotation(m_Place->position(), m_Place->rotation());
}

void ShrinkAway(tween::Tween& closing, const engine::Ref<engine::Transform>& window, float duration) {
    // Stops a closing already running, so two tweens do not scale the same window.
    closing.Kill();
    engine::Ref<engine::SceneObject> object(window->sceneObject());
    closing = tween::Scale(window, 0.0f, duration);
    closing.OnComplete([object] {
        if (object) engine::Object::Destroy(object);
    });
}

}  // namespace dirudu::photo
