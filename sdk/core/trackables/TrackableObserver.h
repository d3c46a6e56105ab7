#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

class ZVTrackableBehaviour;
class ZVTrackableImage;
class ZVTrackablePlane;

// Watches the trackable of the ZVTrackableBehaviour on its object every frame: FoundEvent with its
// pose on every frame it is tracked, LostEvent on every frame it is not, nothing before it was ever
// found. A plane observer whose behaviour has no index yet binds to the first plane reported, for
// good. Handlers may be added and removed from any thread; the events fire on the main thread.
class TrackableObserver : public engine::Behaviour {
public:
    enum class TrackableType : std::int32_t { TrackableImage = 0, TrackablePlane = 1 };

    ZVEvent<const engine::Vector3&, const engine::Quaternion&> FoundEvent;
    ZVEvent<> LostEvent;
    TrackableType TargetType = TrackableType::TrackableImage;

    void Start() override;
    void Update() override;

private:
    template <class T>
    void Observe(const std::shared_ptr<T>& trackable);

    engine::Ref<ZVTrackableBehaviour> m_TrackableBehaviour;
    std::vector<std::shared_ptr<ZVTrackableImage>> m_TempTrackingImages;
    std::vector<std::shared_ptr<ZVTrackablePlane>> m_TempTrackingPlane;
};

}  // namespace dirudu
