#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/session/ZVSessionParts.h"
#include "sdk/core/tests/support/DeviceFixture.h"
#include "zvapi/HostLink.h"

namespace dirudu::testing {

// The SDK's own session parts (device, tracking, the frame's head pose) on the simulated glasses,
// whose clock moves one display period a frame, and a camera rig built in code.
class TrackingFixture : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        Manager().Parts() = ZVSessionParts::Own();
        // Without the stereo renderer, which would wait for a phone display, the pose is read from
        // the first running frame on.
        Manager().Parts().AddRenderer = nullptr;
        zvsim::FollowHostFrames(Host, Sim());
    }
    void TearDown() override {
        Host.RemoveSystem("zvapi.clock");
        DeviceFixture::TearDown();
        ZVFrame::ResetHeadPose();
    }

    // The rig: the tracker with left, centre and right eye cameras and a centre anchor below it, and
    // the session component.
    struct Rig {
        engine::Ref<engine::SceneObject> Object;
        engine::Ref<ZVHMDPoseTracker> Tracker;
        engine::Ref<ZVSessionBehaviour> Session;
        engine::Ref<engine::Transform> transform() const { return Object->transform(); }
    };
    Rig MakeRig(TrackingType type = TrackingType::Tracking6Dof, const engine::Ref<engine::Transform>& parent = {}) {
        Rig rig;
        rig.Object = engine::SceneObject::Create("Rig", parent);
        rig.Object->SetActive(false);
        rig.Tracker = rig.Object->AddComponent<ZVHMDPoseTracker>();
        rig.Tracker->m_TrackingType = type;
        const engine::Ref<engine::Transform> t = rig.Object->transform();
        rig.Tracker->leftCamera = engine::SceneObject::Create("LeftCamera", t)->AddComponent<engine::Camera>();
        rig.Tracker->centerCamera = engine::SceneObject::Create("CenterCamera", t)->AddComponent<engine::Camera>();
        rig.Tracker->rightCamera = engine::SceneObject::Create("RightCamera", t)->AddComponent<engine::Camera>();
        rig.Tracker->centerAnchor = engine::SceneObject::Create("CenterAnchor", t)->transform();
        auto config = std::make_shared<ZVSessionConfig>();
        config->ProjectConfig = std::make_shared<ZVProjectConfig>();
        rig.Session = rig.Object->AddComponent<ZVSessionBehaviour>();
        rig.Session->SessionConfig = config;
        rig.Object->SetActive(true);
        return rig;
    }
    bool RunUntilLogged(const std::string& line) {
        return RunUntil([&] { return Logs.Count(engine::LogType::Log, line) > 0; });
    }
    bool RunUntilRunning() {
        return RunUntil([] { return Manager().sessionState() == SessionState::Running; });
    }

    // The scripted head, from now on: from (0, 1.6, 0) looking ahead to (1, 1.6, 1) turned 90 degrees
    // right, over ten seconds of the glasses' clock (which moves a display period a frame).
    static constexpr std::uint64_t kMotionNanos = 10'000'000'000ull;
    void ScriptHead() {
        m_MotionStart = Sim().Now();
        Sim().AddPoseKeyframe(m_MotionStart, {{0, 1.6f, 0}, engine::Quaternion::identity});
        Sim().AddPoseKeyframe(m_MotionStart + kMotionNanos, {{1, 1.6f, 1}, engine::Quaternion::Euler(0, 90, 0)});
    }
    engine::Pose ScriptedHeadAt(std::uint64_t time) const {
        const double elapsed = time > m_MotionStart ? static_cast<double>(time - m_MotionStart) : 0.0;
        const float t = static_cast<float>(std::min(1.0, elapsed / static_cast<double>(kMotionNanos)));
        return {{t, 1.6f, t}, engine::Quaternion::Euler(0, 90 * t, 0)};
    }
    // Runs frames until the frame's head pose was taken in a frame that began `seconds` or more
    // after the scripted motion (a pose of the frame before ScriptHead has a later time stamp).
    bool RunUntilPoseAfter(double seconds) {
        return RunUntil([this, seconds] { return ZVFrame::CurrentPoseTimeStamp() > At(seconds) + Sim().FramePeriod(); });
    }
    // A time on the glasses' clock, seconds after the scripted motion began.
    std::uint64_t At(double seconds) const { return m_MotionStart + static_cast<std::uint64_t>(seconds * 1e9); }

    static void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
    static void ExpectNear(const engine::Quaternion& actual, const engine::Quaternion& expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(actual, expected)), 1.0f, tolerance);
    }

    std::uint64_t m_MotionStart = zvsim::Simulator::kClockStart;
};

}  // namespace dirudu::testing
