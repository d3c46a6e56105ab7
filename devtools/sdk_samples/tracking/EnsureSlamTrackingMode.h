#pragma once

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"
#include "sdk/core/TrackingType.h"

namespace dirudu {

// Brings head tracking into the mode the scene needs when the scene starts: no request when the
// mode is already in force, else the request again at each frame's end until one is accepted.
class EnsureSlamTrackingMode : public engine::Behaviour {
public:
    TrackingType m_TrackingType = TrackingType::Tracking6Dof;

    void Start() override;

    // The argument is not used: the wanted mode is m_TrackingType.
    engine::Routine EnsureTrackingType(TrackingType type);
};

}  // namespace dirudu
