#include "sdk/capture/NullDataFrameProvider.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/session/ISessionTracking.h"

namespace dirudu {

NullDataFrameProvider::NullDataFrameProvider(int fps) : m_FPS(fps), m_Alive(std::make_shared<bool>(true)) {
    if (auto updater = DIRoraveUpdater::Instance()) m_Routine = updater->StartCoroutine(FrameRoutine(m_Alive));
}

NullDataFrameProvider::~NullDataFrameProvider() { Release(); }

void NullDataFrameProvider::Release() {
    m_IsPlay = false;
    if (!m_Alive) return;
    *m_Alive = false;
    m_Alive.reset();
    if (auto updater = DIRoraveUpdater::Instance()) updater->StopCoroutine(m_Routine);
}

std::uint64_t NullDataFrameProvider::CurrentTimeNanos() {
    if (const auto& tracking = ZVSessionManager::Instance().TrackingSubSystem()) {
        if (const std::uint64_t time = tracking->GetHMDTimeNanos()) return time;
    }
    return static_cast<std::uint64_t>(engine::Time::unscaledTimeAsDouble() * 1e9);
}

engine::Routine NullDataFrameProvider::FrameRoutine(std::shared_ptr<bool> alive) {
    const double interval = 0.9 / std::max(1, m_FPS);
    double elapsed = 0.0;
    for (;;) {
        co_await engine::EndOfFrame{};
        if (!*alive) co_return;
        elapsed += engine::Time::unscaledDeltaTime();
        if (!m_IsPlay || elapsed < interval) continue;
        m_DefaultFrame.timeStamp = CurrentTimeNanos();
        OnUpdate.Invoke(m_DefaultFrame);
        if (!*alive) co_return;
        m_IsFrameReady = true;
        elapsed = 0.0;
    }
}

}  // namespace dirudu
