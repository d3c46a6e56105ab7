#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Pose.h"
#include "sdk/extensions/webbridge/IPoseProvider.h"
#include "sdk/extensions/webbridge/WebXRController.h"

namespace dirudu {

// The data source of an Android web view: the predicted present time, head poses by timestamp (kept
// so that the frame drawn for a time is submitted with the pose it was drawn with), the eyes' poses
// and fields of view and the controller record. The web view pulls on its own threads while the
// main thread looks cached poses up: the cache is locked.
class ZVDataSourceProvider : public IPoseProvider {
public:
    struct PoseInfo {
        std::int64_t timestamp = 0;
        engine::Pose pose;
    };

    // Beyond this many cached poses the oldest goes before the next is added.
    static constexpr std::size_t MaxCacheCount = 10;

    std::int64_t getRecommendedTimeNanos() override;
    std::array<float, 16> getHeadPose(std::int64_t nanos) override;
    std::array<float, 16> getEyePoseFromHead(std::int32_t eye) override;
    std::array<float, 4> getEyeFov(std::int32_t eye) override;
    std::vector<std::uint8_t> getControllerData() override;

    // The pose cached for exactly that time, which leaves the cache with every older one. A time
    // not cached drops only the poses older than it, logs the miss and answers false.
    bool GetCachePoseByTime(std::int64_t nanos, engine::Pose& pose);
    std::size_t CacheCount() const;

    // What points for the wearer: the laser anchor of the domain hand in laser mode, the gaze
    // anchor in gaze mode; null before the input's anchors exist.
    static engine::Ref<engine::Transform> PointingAnchor();

private:
    static std::array<float, 16> ToFloats(const engine::Pose& pose);

    WebXRController controllerInfo;
    std::mutex m_ControllerLock;
    mutable std::mutex m_CacheLock;
    std::deque<PoseInfo> m_CachePose;
};

}  // namespace dirudu
