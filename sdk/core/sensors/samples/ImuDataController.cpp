/*
 * Counts raw IMU samples in a provider's handler and refreshes the texts once more than a second
 * has built up. The handler runs on the library's thread and touches just the atomic counter; the
 * texts are written in Update.
 */
#include "sdk/core/sensors/samples/ImuDataController.h"

#include <string>

#include "engine/time/Time.h"

namespace dirudu {

void ImuDataController::Start() {
    m_ZVIMUProvider = std::make_unique<ZVIMUDataProvider>([this](const IMUDataFrame&) { ++currentCount; });
    m_ZVIMUProvider->Start();
}

void ImuDataController::Update() {
    if (!m_ZVIMUProvider) return;
    const float delta = engine::Time::deltaTime();
    const int count = currentCount.load();
    if (time_last > 1.0f) {
        const IMUDataFrame frame = m_ZVIMUProvider->GetCurrentFrame();
        mTimeStamp->SetText(std::to_string(frame.timeStamp));
        mAccelerometer->SetText(frame.accelerometer.ToString());
        mGyroscope->SetText(frame.gyroscope.ToString());
        // Ten new samples in a frame of 0.01 s show as 1000 per second. A delta of zero keeps the
        // old text and avoids the division.
        if (delta > 0) mFPS->SetText(std::to_string(static_cast<float>(count - lastFrameCount) / delta));
        time_last = 0;
    }
    time_last += delta;
    lastFrameCount = count;
}

void ImuDataController::OnDestroy() {
    if (m_ZVIMUProvider) m_ZVIMUProvider->Release();
    m_ZVIMUProvider.reset();
}

}  // namespace dirudu
