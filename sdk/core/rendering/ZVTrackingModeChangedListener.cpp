/*
 * Turns tracking-mode changes into a timed show and hide of the tip. A change starts ShowTip on
 * the updater, which activates the tip, raises OnTrackStateChanged with true and then polls once a
 * frame until the wait may end. It then starts HideTip and waits for it, and that raises the same
 * event with false. The handles of both routines are members, so a new change can stop a running
 * wait and the destructor can stop both.
 */
#include "sdk/core/rendering/ZVTrackingModeChangedListener.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Time.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/rendering/ZVTrackingModeChangedTip.h"
#include "sdk/core/sensors/SampleLogThrottle.h"

namespace dirudu {

ZVTrackingModeChangedListener::ZVTrackingModeChangedListener() {
    ZVHMDPoseTracker::OnChangeTrackingMode += ZVEvent<TrackingType, TrackingType>::Handler(
        this, &ZVTrackingModeChangedListener::OnChangeTrackingMode);
}

ZVTrackingModeChangedListener::~ZVTrackingModeChangedListener() {
    ZVHMDPoseTracker::OnChangeTrackingMode -= ZVEvent<TrackingType, TrackingType>::Handler(
        this, &ZVTrackingModeChangedListener::OnChangeTrackingMode);
    // Without a running host its objects and routines are gone already.
    if (!engine::Host::Current()) return;
    // Routines of a listener that is gone must not run on, and its tip goes with it.
    if (engine::Ref<DIRoraveUpdater> updater = DIRoraveUpdater::Instance()) {
        updater->StopCoroutine(m_EnableRenderCamera);
        updater->StopCoroutine(m_DisableRenderCamera);
    }
    // Destroying the scene object ends in the tip's OnDestroy, which releases both pictures.
    if (m_LostTrackingTip) engine::Object::Destroy(m_LostTrackingTip->sceneObject());
}

void ZVTrackingModeChangedListener::OnChangeTrackingMode(TrackingType origin, TrackingType target) {
    ZVDebugger::Info("[ZVTrackingModeChangedListener] OnChangeTrackingMode origin:{0} target:{1}", ToString(origin),
                     ToString(target));
    // A change to a 0Dof mode returns before the stop below, so a wait that is already running
    // goes on.
    if (target == TrackingType::Tracking0Dof || target == TrackingType::Tracking0DofStable) return;
    engine::Ref<DIRoraveUpdater> updater = DIRoraveUpdater::Instance();
    if (!updater) return;
    // The wait is started anew, so its time limit counts from the latest change: a second change
    // after 4 s lets the tip stay until 10 s after the first.
    if (m_EnableRenderCamera.IsRunning()) updater->StopCoroutine(m_EnableRenderCamera);
    m_EnableRenderCamera = updater->StartCoroutine(ShowTip());
}

engine::Routine ZVTrackingModeChangedListener::ShowTip() {
    if (!m_LostTrackingTip) m_LostTrackingTip = ZVTrackingModeChangedTip::Create();
    // Without a tip no event is raised, and the next change tries Create again.
    if (!m_LostTrackingTip) co_return;
    m_LostTrackingTip->sceneObject()->SetActive(true);
    m_LostTrackingTip->SetMessage(TRACKING_MODE_SWITCH_TIP);
    // Taken before the three frames, which therefore count towards the limits below.
    const float begin = engine::Time::realtimeSinceStartup();
    for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame{};

    ZVDebugger::Info("[ZVTrackingModeChangedListener] Enter tracking initialize mode...");
    OnTrackStateChanged.Invoke(true, m_LostTrackingTip->LeftRT(), m_LostTrackingTip->RightRT());
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    // The wait's line as it begins and changes, then at most once a second with the frames it
    // stands for.
    SampleLogThrottle waitLog;
    // Empty at first, and an empty optional equals no pair, so the first pass logs.
    std::optional<std::pair<bool, LostTrackingReason>> logged;
    for (;;) {
        const float now = engine::Time::realtimeSinceStartup();
        const float elapsed = now - begin;
        const LostTrackingReason reason = ZVFrame::LostTrackingReason();
        const bool changing = tracker && tracker->IsTrackModeChanging();
        // With a minimum of 0 the wait ends on its first pass if nothing is lost or changing. At 6
        // s it ends even if tracking is still lost.
        if (!(reason != LostTrackingReason::NONE || changing || elapsed < MinTimeLastLimited) ||
            elapsed >= MaxTimeLastLimited)
            break;
        if (logged != std::make_pair(changing, reason)) {
            logged = std::make_pair(changing, reason);
            waitLog = SampleLogThrottle();
        }
        // The throttle is given nanoseconds: 2.5 s becomes 2500000000.
        if (const std::optional<std::uint64_t> frames =
                waitLog.Pass(static_cast<std::uint64_t>(static_cast<double>(now) * 1e9))) {
            std::string line = "[ZVTrackingModeChangedListener] Wait for tracking: modeChanging={0}, lostTrackReason={1}";
            if (*frames > 1) line += " (repeated " + std::to_string(*frames) + " times)";
            ZVDebugger::Info(line, changing, ToString(reason));
        }
        co_await engine::EndOfFrame{};
    }
    engine::Ref<DIRoraveUpdater> updater = DIRoraveUpdater::Instance();
    if (!updater) co_return;
    // HideTip may still run from a wait that was stopped while awaiting it; that run is then
    // joined instead of starting a second.
    if (!m_DisableRenderCamera.IsRunning()) m_DisableRenderCamera = updater->StartCoroutine(HideTip());
    co_await m_DisableRenderCamera;
    m_DisableRenderCamera = {};
}

engine::Routine ZVTrackingModeChangedListener::HideTip() {
    // Deactivating the tip stops its cameras but keeps its pictures, so the last one can still be
    // submitted during the next three frames.
    if (m_LostTrackingTip) m_LostTrackingTip->sceneObject()->SetActive(false);
    for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame{};
    engine::Ref<engine::RenderTexture> left = m_LostTrackingTip ? m_LostTrackingTip->LeftRT() : nullptr;
    engine::Ref<engine::RenderTexture> right = m_LostTrackingTip ? m_LostTrackingTip->RightRT() : nullptr;
    OnTrackStateChanged.Invoke(false, left, right);
    ZVDebugger::Info("[ZVTrackingModeChangedListener] Exit tracking initialize mode...");
}

}  // namespace dirudu
