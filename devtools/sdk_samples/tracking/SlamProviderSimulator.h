#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/math/Pose.h"

namespace dirudu {

// Feeds the SDK head poses from this scene object instead of the glasses' tracking: its world
// pose, whatever the time asked for.
class SlamProviderSimulator : public engine::Behaviour {
public:
    void Start() override;
    void OnDestroy() override;

    engine::Pose GetHeadPoseAtTime(std::uint64_t timeStamp) const;

private:
    class Provider;
    std::shared_ptr<Provider> m_Provider;
};

}  // namespace dirudu
