#pragma once

#include <atomic>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "sdk/core/sensors/ZVIMUDataProvider.h"

namespace dirudu {

// The sample scene's raw IMU: about once a second it shows the latest sample and the sample rate
// (the samples of the last frame over that frame's duration). The scene sets the texts.
class ImuDataController : public engine::Behaviour {
public:
    engine::Ref<engine::Text> mFPS;
    engine::Ref<engine::Text> mTimeStamp;
    engine::Ref<engine::Text> mAccelerometer;
    engine::Ref<engine::Text> mGyroscope;

    void Start() override;
    void Update() override;
    // Releases the provider, whose handler counts into this component.
    void OnDestroy() override;

private:
    std::unique_ptr<ZVIMUDataProvider> m_ZVIMUProvider;
    std::atomic<int> currentCount{0};
    int lastFrameCount = 0;
    float time_last = 0;
};

}  // namespace dirudu
