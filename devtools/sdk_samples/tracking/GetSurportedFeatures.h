#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// Logs, when it starts, the glasses model and which of the SDK's ten features it supports; the
// glasses come up with the session, so the report waits for them.
class GetSurportedFeatures : public engine::Behaviour {
public:
    void Start() override;

    // The report line; empty while the glasses are not available.
    static std::string Report();

private:
    engine::Routine LogWhenAvailable();
};

}  // namespace dirudu
