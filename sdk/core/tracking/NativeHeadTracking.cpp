/*
 * Answers head-pose queries by acquiring a native tracking pose for a given time, reading its
 * matrix, converting that to an engine pose and releasing the native object. Start needs a
 * tracking handle in the session's holder, and Destroy has to run while that handle is still set,
 * because the library takes both handles. Queries load the handles anew on each call, so they
 * follow a stop and restart. The frame query takes its time from FramePresentTime, while the
 * recommended one works out a time and hands it to GetHeadPose.
 */
#include "sdk/core/tracking/NativeHeadTracking.h"

#include <cmath>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/math/ApiRecords.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/math/ValueText.h"
#include "sdk/core/session/NativeInterface.h"
#include "zvapi/zv_api.h"

namespace dirudu {

namespace {


// NaN compares unequal even to itself, so std::isnan is used rather than a comparison. One NaN
// among the seven components is enough, such as rotation.w in an otherwise finite pose.
bool HasNaN(const engine::Pose& pose) {
    const float values[] = {pose.position.x, pose.position.y, pose.position.z, pose.rotation.x,
                            pose.rotation.y, pose.rotation.z, pose.rotation.w};
    for (float value : values)
        if (std::isnan(value)) return true;
    return false;
}

}  // namespace

std::uint64_t NativeHeadTracking::TrackingHandle() const { return m_NativeInterface.TrackingHandle.load(); }

bool NativeHeadTracking::Start() {
    const std::uint64_t tracking = TrackingHandle();
    if (tracking == 0) return false;
    std::uint64_t head = 0;
    const NativeResult result = ResultOf(::ZVHeadTrackingCreate(tracking, &head));
    // The handle stays 0 when the library writes none, and the queries then answer as they do
    // without a module.
    m_HeadTrackingHandle.store(head);
    NativeErrorListener::Check(result, this, "Create", false);
    return result == NativeResult::Success;
}

void NativeHeadTracking::Destroy() {
    // The exchange gives the handle to one caller and leaves 0 for others, so overlapping calls
    // destroy the module once.
    const std::uint64_t head = m_HeadTrackingHandle.exchange(0);
    if (head == 0) return;
    NativeErrorListener::Check(ResultOf(::ZVHeadTrackingDestroy(TrackingHandle(), head)), this, "Destroy", false);
}

std::uint64_t NativeHeadTracking::GetHMDTimeNanos() const {
    std::uint64_t now = 0;
    ::ZVTrackingGetHMDTimeNanos(TrackingHandle(), &now);
    return now;
}

bool NativeHeadTracking::GetHeadPose(engine::Pose& pose, std::uint64_t timestamp) const {
    const std::uint64_t head = HeadTrackingHandle();
    if (head == 0) {
        pose = engine::Pose::identity;
        return false;
    }
    const std::uint64_t tracking = TrackingHandle();
    std::uint64_t trackingPose = 0;
    // A failure here returns before anything was acquired, so there is nothing to release.
    if (::ZVHeadTrackingAcquireTrackingPose(tracking, head, timestamp, &trackingPose) != ZV_SUCCESS) return false;
    ZVMat4f matrix = ToApi(NativeMat4f::identity);
    // The outcome is kept rather than returned at once, so that the release below also runs after
    // a failed read.
    const bool read = ::ZVTrackingPoseGetPose(tracking, trackingPose, &matrix) == ZV_SUCCESS;
    if (read) sdk::ConversionUtility::ApiPoseToEnginePose(FromApi(matrix), pose);
    ::ZVTrackingPoseDestroy(tracking, trackingPose);
    return read;
}

bool NativeHeadTracking::GetHeadPoseRecommend(engine::Pose& pose) const {
    const std::uint64_t head = HeadTrackingHandle();
    if (head == 0) {
        pose = engine::Pose::identity;
        return false;
    }
    const std::uint64_t tracking = TrackingHandle();
    std::uint64_t now = 0;
    std::uint64_t prediction = 0;
    if (::ZVTrackingGetHMDTimeNanos(tracking, &now) != ZV_SUCCESS) return false;
    if (::ZVHeadTrackingGetRecommendPredictTime(tracking, head, &prediction) != ZV_SUCCESS) return false;
    // Both values are nanoseconds: a clock of 1,000,000,000 and a prediction of 40,000,000 ask for
    // the pose at 1,040,000,000.
    return GetHeadPose(pose, now + prediction);
}

std::uint64_t NativeHeadTracking::FramePresentTime(std::uint64_t tracking, std::uint64_t head) const {
    std::uint64_t present = 0;
    // The rendering module's time is used only if the module exists and the call succeeds;
    // otherwise control falls through to the clock-based estimate.
    if (const std::uint64_t rendering = m_NativeInterface.RenderingHandle.load();
        rendering != 0 && ::ZVRenderingGetFramePresentTime(rendering, &present) == ZV_SUCCESS)
        return present;
    // Both start at 0, so a value the library leaves unwritten adds nothing to the sum.
    std::uint64_t now = 0;
    std::uint64_t prediction = 0;
    ::ZVTrackingGetHMDTimeNanos(tracking, &now);
    ::ZVHeadTrackingGetRecommendPredictTime(tracking, head, &prediction);
    return now + prediction;
}

bool NativeHeadTracking::GetFramePresentHeadPose(engine::Pose& pose, LostTrackingReason& lostReason,
                                                 std::uint64_t& timestamp) const {
    const std::uint64_t tracking = TrackingHandle();
    const std::uint64_t head = HeadTrackingHandle();
    if (tracking == 0 || head == 0) {
        ZVDebugger::Error("[NativeTrack] GetFramePresentHeadPose: trackingHandle is zero");
        pose = engine::Pose::identity;
        timestamp = 0;
        return false;
    }
    const std::uint64_t present = FramePresentTime(tracking, head);
    std::uint64_t trackingPose = 0;
    if (::ZVHeadTrackingAcquireTrackingPose(tracking, head, present, &trackingPose) != ZV_SUCCESS) {
        // Nothing tracked yet: the frame keeps what it has.
        lostReason = LostTrackingReason::PRE_INITIALIZING;
        timestamp = present;
        return true;
    }
    // Seeded with the caller's reason and copied back only on success. A failed reason read is
    // logged but does not end the query, since the pose may still be readable.
    std::int32_t reason = static_cast<std::int32_t>(lostReason);
    const NativeResult reasonRead = ResultOf(::ZVTrackingPoseGetTrackingReason(tracking, trackingPose, &reason));
    NativeErrorListener::Check(reasonRead, this, "GetFramePresentHeadPose-LostReason", false);
    if (reasonRead == NativeResult::Success) lostReason = static_cast<LostTrackingReason>(reason);
    ZVMat4f matrix = ToApi(NativeMat4f::identity);
    const NativeResult poseRead = ResultOf(::ZVTrackingPoseGetPose(tracking, trackingPose, &matrix));
    NativeErrorListener::Check(poseRead, this, "GetFramePresentHeadPose", false);
    ::ZVTrackingPoseDestroy(tracking, trackingPose);
    // The tracking pose is already released at this point. lostReason may have been updated even
    // though pose and timestamp are left as given.
    if (poseRead != NativeResult::Success) return false;
    engine::Pose read;
    sdk::ConversionUtility::ApiPoseToEnginePose(FromApi(matrix), read);
    if (HasNaN(read))
        ZVDebugger::Error("[NativeTrack] GetFramePresentHeadPose: NaN pose, lostReason={0}, pose={1}, matrix={2}",
                          ToString(lostReason), PoseText{read, 6}, FromApi(matrix));
    pose = read;
    timestamp = present;
    return true;
}

bool NativeHeadTracking::GetFramePresentTimeByCount(int count, std::uint64_t& timestamp) const {
    const std::uint64_t rendering = m_NativeInterface.RenderingHandle.load();
    if (rendering == 0) return false;
    return ::ZVRenderingGetFramePresentTimeByCount(rendering, count, &timestamp) == ZV_SUCCESS;
}

}  // namespace dirudu
