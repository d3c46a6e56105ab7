/*
 * Drives the clock frame from one coroutine that OnEnable restarts. Each pass updates time and
 * battery on the main thread, awaits a background reading of the network, applies it and then
 * waits.
 */
#include "home/frame/system/FrameViewSysTime.h"

#include <memory>

#include "foundation/dispatch/AndroidRunnableInstruction.h"
#include "home/frame/system/BatteryElement.h"
#include "home/frame/system/NetworkElement.h"
#include "home/frame/system/TimeElement.h"

namespace dirudu {

void FrameViewSysTime::OnEnable() {
    FrameViewSystem::OnEnable();
    // Without this, enabling again could leave two loops refreshing side by side.
    if (m_Update) StopCoroutine(m_Update);
    m_Update = StartCoroutine(OnUpdate());
}

engine::Routine FrameViewSysTime::OnUpdate() {
    const engine::Ref<NetworkElement> network = m_NetworkElement;
    for (int frame = 0; frame < 3; ++frame) co_await engine::EndOfFrame{};
    while (isActiveAndEnabled()) {
        if (m_TimeElement) m_TimeElement->UpdateTime();
        if (m_BatteryElement) m_BatteryElement->UpdateBattery();
        if (network) {
            // The phone is asked off the main thread, which alone touches the element: the task
            // gets the sprite counts and gives back a plain reading.
            const std::size_t wifiSprites = network->WifiSpriteCount(), cellSprites = network->CellSpriteCount();
            auto reading = std::make_shared<AndroidRunnableInstruction<NetworkElement::Reading>>(
                [wifiSprites, cellSprites] { return NetworkElement::ReadPhone(wifiSprites, cellSprites); });
            reading->Start();
            co_await reading;
            // Tested again because the element may have been destroyed during the await.
            if (network) {
                // A failed reading is dropped, and the view is redrawn from what the element
                // already holds.
                if (!reading->Exception()) network->Apply(reading->Result());
                network->UpdateNetworkView();
            }
        }
        // Counted from the end of the pass, so a slow network reading lengthens the period beyond
        // UPDATE_STATE_INTERVAL.
        co_await engine::WaitForSeconds{UPDATE_STATE_INTERVAL};
    }
}

}  // namespace dirudu
