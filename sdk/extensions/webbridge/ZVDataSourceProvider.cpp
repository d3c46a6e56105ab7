/*
 * Answers a web view's pulls for timing, head and eye poses, fields of view and controller state
 * from the running session. Each head pose handed out is also queued under its timestamp, and
 * GetCachePoseByTime() later takes it out again for the frame drawn at that time. One lock guards
 * that queue and another the controller record, so a controller pull does not hold up a pose
 * lookup.
 */
#include "sdk/extensions/webbridge/ZVDataSourceProvider.h"

#include <string>

#include "engine/core/Transform.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/session/ISessionTracking.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {

// Zero stands for "no time": the session is not running, there is no tracking, or the prediction
// two frames ahead failed.
std::int64_t ZVDataSourceProvider::getRecommendedTimeNanos() {
    ZVSessionManager& session = ZVSessionManager::Instance();
    if (session.sessionState() != SessionState::Running) return 0;
    const std::shared_ptr<ISessionTracking>& tracking = session.TrackingSubSystem();
    std::uint64_t time = 0;
    if (!tracking || !tracking->GetFramePresentTimeByCount(2, time)) return 0;
    return static_cast<std::int64_t>(time);
}

std::array<float, 16> ZVDataSourceProvider::ToFloats(const engine::Pose& pose) {
    NativeMat4f matrix;
    sdk::ConversionUtility::EnginePoseToApiPose(pose, matrix);
    return matrix.ToFloats();
}

std::array<float, 16> ZVDataSourceProvider::getHeadPose(std::int64_t nanos) {
    engine::Pose pose = engine::Pose::identity;
    // A failed query is answered with the identity and cached like a real pose, so the later
    // lookup still finds exactly what the page was given.
    if (!ZVFrame::GetHeadPoseByTime(pose, static_cast<std::uint64_t>(nanos))) pose = engine::Pose::identity;
    {
        std::lock_guard lock(m_CacheLock);
        // The test comes before the push, so the queue settles at 11 entries: with 10 nothing is
        // dropped, with 11 one goes and one comes.
        if (m_CachePose.size() > MaxCacheCount) m_CachePose.pop_front();
        m_CachePose.push_back({nanos, pose});
    }
    return ToFloats(pose);
}

bool ZVDataSourceProvider::GetCachePoseByTime(std::int64_t nanos, engine::Pose& pose) {
    {
        // Only the front is examined, which relies on poses being queued in ascending time. With
        // 10, 20 and 30 cached, asking for 20 drops 10 and takes 20; asking for 25 drops 10 and
        // 20, keeps 30 and misses.
        std::lock_guard lock(m_CacheLock);
        while (!m_CachePose.empty() && m_CachePose.front().timestamp < nanos) m_CachePose.pop_front();
        if (!m_CachePose.empty() && m_CachePose.front().timestamp == nanos) {
            pose = m_CachePose.front().pose;
            m_CachePose.pop_front();
            return true;
        }
    }
    // Logged after the lock's scope has ended, so a pull on another thread does not wait for the
    // log. The caller's pose is left untouched on a miss.
    ZVDebugger::Info("[ZVDataSourceProvider] Missing cache pose:" + std::to_string(nanos));
    return false;
}

std::size_t ZVDataSourceProvider::CacheCount() const {
    std::lock_guard lock(m_CacheLock);
    return m_CachePose.size();
}

// Before the glasses run the device answers nothing: the identity and a zero field of view, as a
// web view can take them on its own threads.
std::array<float, 16> ZVDataSourceProvider::getEyePoseFromHead(std::int32_t eye) {
    if (ZVSessionManager::Instance().sessionState() != SessionState::Running) return ToFloats(engine::Pose::identity);
    // Asked of the device itself: the frame's own eye record is the main thread's.
    return ToFloats(ZVFrame::GetDevicePoseFromHead(eye == 0 ? NativeDevice::LEFT_DISPLAY : NativeDevice::RIGHT_DISPLAY));
}

std::array<float, 4> ZVDataSourceProvider::getEyeFov(std::int32_t eye) {
    // Unless the session is running, the default-constructed value is what gets converted. Eye 0
    // is the left display and every other number the right one.
    NativeFov4f fov;
    if (ZVSessionManager::Instance().sessionState() == SessionState::Running)
        ZVFrame::GetEyeFov(eye == 0 ? NativeDevice::LEFT_DISPLAY : NativeDevice::RIGHT_DISPLAY, fov);
    return fov.ToXRFloats();
}

engine::Ref<engine::Transform> ZVDataSourceProvider::PointingAnchor() {
    engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper();
    if (!anchors) return nullptr;
    if (ZVInput::RaycastMode() != RaycastModeEnum::Laser) return anchors->m_GazePoseTrackerAnchor;
    return ZVInput::DomainHand() == ControllerHandEnum::Left ? anchors->m_LeftLaserAnchor : anchors->m_RightLaserAnchor;
}

std::vector<std::uint8_t> ZVDataSourceProvider::getControllerData() {
    const bool left = ZVInput::DomainHand() == ControllerHandEnum::Left;
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity;
    if (engine::Ref<engine::Transform> anchor = PointingAnchor()) {
        position = anchor->position();
        rotation = anchor->rotation();
    }
    const engine::Vector2 touch = ZVInput::GetTouch();
    SystemInputState buttons = *ZVVirtualDisplayer::SystemButtonState();
    // Held until the bytes are copied into the returned vector, because Serialize() hands out a
    // reference to one shared array that the next pull overwrites.
    std::lock_guard lock(m_ControllerLock);
    controllerInfo.UpdateData(true, left, position, rotation, touch, buttons);
    const auto& record = controllerInfo.Serialize();
    return std::vector<std::uint8_t>(record.begin(), record.end());
}

}  // namespace dirudu
