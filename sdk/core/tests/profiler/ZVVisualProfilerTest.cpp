/*
 * Steps a host at chosen frame lengths and reads back what the profiler window shows: rate texts,
 * bar colours, memory texts, its pose and the draw order of its bars. The tests share the
 * profiler's single instance accessor and let it update only through host frames, so values set
 * between frames show up after the next one.
 */
#include "sdk/core/profiler/ZVVisualProfiler.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/app/SystemInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu {
namespace {

class ZVVisualProfilerTest : public ::testing::Test {
protected:
    // Frames of step seconds until done, at most a minute of them.
    bool StepUntil(float step, const std::function<bool()>& done) {
        // A step of 1/44.5 s allows about 2670 frames; the condition is tested after each step, so
        // the loop stops on the first frame that meets it.
        for (int i = 0; i < static_cast<int>(60.0f / step); ++i) {
            Host.Step(step);
            if (done()) return true;
        }
        return false;
    }
    engine::Host Host;
};

TEST_F(ZVVisualProfilerTest, TheNewestBarIsOnTargetFrom44FramesASecond) {
    engine::Ref<ZVVisualProfiler> profiler = ZVVisualProfiler::Instance();
    profiler->frameSampleRate = 1.0f;
    // The milliseconds come from the whole rate: 1000 / 44 is 22.7, whereas 1000 / 44.5 would read
    // 22.5. The half also keeps the rate clear of a whole number, where float error could tip it
    // to a neighbour.
    ASSERT_TRUE(StepUntil(1.0f / 44.5f, [&] { return profiler->CPUFrameRateText() == "CPU: 44 fps (22.7 ms)"; }));
    EXPECT_EQ(profiler->BarColor(0), profiler->targetFrameRateColor);
    ASSERT_TRUE(StepUntil(1.0f / 43.5f, [&] { return profiler->CPUFrameRateText() == "CPU: 43 fps (23.3 ms)"; }));
    EXPECT_EQ(profiler->BarColor(0), profiler->missedFrameRateColor);
    // StepUntil stopped as soon as the 43 appeared, so the earlier sample has moved just one place
    // and keeps its colour.
    EXPECT_EQ(profiler->BarColor(1), profiler->targetFrameRateColor);
    EXPECT_EQ(profiler->GPUFrameRateText(), "");
}

TEST_F(ZVVisualProfilerTest, FrameRateTextsAreClampedToThePreparedRange) {
    engine::Ref<ZVVisualProfiler> profiler = ZVVisualProfiler::Instance();
    // The prepared texts run from 0 to 120. A rate of 0 shows 0.0 ms instead of a division by
    // zero, and 500 takes the text of 120, 1000 / 120 = 8.3 ms.
    const std::vector<std::pair<int, std::string>> cases{{45, "CPU: 45 fps (22.2 ms)"},
                                                         {120, "CPU: 120 fps (8.3 ms)"},
                                                         {500, "CPU: 120 fps (8.3 ms)"},
                                                         {0, "CPU: 0 fps (0.0 ms)"},
                                                         {-3, "CPU: 0 fps (0.0 ms)"}};
    for (const auto& [rate, text] : cases) EXPECT_EQ(profiler->CPUFrameRateStringFor(rate), text) << rate;
}

TEST_F(ZVVisualProfilerTest, ScaleAndFollowSpeedAreKeptInRange) {
    engine::Ref<ZVVisualProfiler> profiler = ZVVisualProfiler::Instance();
    // The scale is held between 0.5 and 5: one value above, one below and one inside.
    const std::vector<std::pair<float, float>> scales{{10, 5}, {0.1f, 0.5f}, {2, 2}};
    for (const auto& [written, read] : scales) {
        profiler->SetWindowScale(written);
        EXPECT_EQ(profiler->WindowScale(), read);
    }
    // A negative speed is turned into its magnitude, not clamped to zero.
    profiler->SetWindowFollowSpeed(-3);
    EXPECT_EQ(profiler->WindowFollowSpeed(), 3);
}

TEST_F(ZVVisualProfilerTest, MemoryTextsShowTruncatedMegabytesAndChangeOnlyWhileShown) {
    engine::Ref<ZVVisualProfiler> profiler = ZVVisualProfiler::Instance();
    EXPECT_EQ(profiler->MemoryText("Used: ", 512ull * 1048576 + 524288), "Used: 512.5MB");
    // One byte short of 3 MB is 2.999999 MB; rounding would show 3.0, cutting gives 2.9.
    EXPECT_EQ(profiler->MemoryText("Peak: ", 1048576ull * 3 - 1), "Peak: 2.9MB");

    engine::SystemInfo::SetSystemMemorySize(4096);
    Host.RunFrames(1);
    EXPECT_EQ(profiler->LimitMemoryText(), "Limit: 4096.0MB");
    profiler->isVisible = false;
    Host.RunFrames(1);
    engine::SystemInfo::SetSystemMemorySize(2048);
    Host.RunFrames(2);
    EXPECT_EQ(profiler->LimitMemoryText(), "Limit: 4096.0MB") << "hidden, the text waits for the next change";
    // Showing the window again does not refresh the text by itself. The change to 2048 passed
    // while it was hidden, so 4096 stays until the size changes once more, to 1024.
    profiler->isVisible = true;
    Host.RunFrames(2);
    EXPECT_EQ(profiler->LimitMemoryText(), "Limit: 4096.0MB");
    engine::SystemInfo::SetSystemMemorySize(1024);
    Host.RunFrames(1);
    EXPECT_EQ(profiler->LimitMemoryText(), "Limit: 1024.0MB");
}

TEST_F(ZVVisualProfilerTest, ByDefaultTheWindowSitsBelowTheViewCentreTiltedUp) {
    engine::Ref<ZVVisualProfiler> profiler = ZVVisualProfiler::Instance();
    engine::Ref<engine::SceneObject> head = engine::SceneObject::Create("Head");
    // The head is at the origin without rotation, so the pose returned is the window's own offset:
    // 0.1 down, 0.55 ahead, and 20 degrees about the right axis.
    const engine::Pose pose = profiler->TargetPose(*head->transform(), 60.0f, 0.3f);
    EXPECT_NEAR(pose.position.x, 0.0f, 1e-5f);
    EXPECT_NEAR(pose.position.y, -0.1f, 1e-5f);
    EXPECT_NEAR(pose.position.z, 0.55f, 1e-5f);
    EXPECT_TRUE(pose.rotation == engine::Quaternion::AngleAxis(20.0f, engine::Vector3::right));
}

TEST_F(ZVVisualProfilerTest, OneInstanceLivesAndSwitchTurnsItsObjectOnAndOff) {
    engine::Ref<ZVVisualProfiler> profiler = ZVVisualProfiler::Instance();
    engine::Ref<ZVVisualProfiler> second = engine::SceneObject::Create("Other")->AddComponent<ZVVisualProfiler>();
    // Gives the duplicate a frame to be destroyed, after which its reference tests false.
    Host.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(ZVVisualProfiler::Instance().Get(), profiler.Get());
    profiler->Switch(false);
    EXPECT_FALSE(profiler->sceneObject()->activeSelf());
    profiler->Switch(true);
    EXPECT_TRUE(profiler->sceneObject()->activeSelf());
}

TEST_F(ZVVisualProfilerTest, TheUsedMemoryBarDrawsOverThePeakBarAndTheLimitBar) {
    // Has to exist before the profiler is made, or queue errors logged while its materials are set
    // up would be missed.
    testing::LogCapture log;
    ASSERT_TRUE(ZVVisualProfiler::Instance());
    Host.RunFrames(1);
    const auto queue = [](const char* name) {
        for (const engine::Ref<engine::MeshRenderer>& renderer : engine::Object::FindObjectsOfType<engine::MeshRenderer>(true))
            if (renderer->sceneObject()->name() == name) return renderer->sharedMaterial()->renderQueue();
        // A value no bar uses, so a missing or renamed object fails the comparison instead of
        // passing unseen.
        return -100;
    };
    // A higher queue is drawn later, so the four consecutive values stack background, limit, peak
    // and used part in that order.
    EXPECT_EQ(queue("VisualProfiler"), 4998) << "the window's background";
    EXPECT_EQ(queue("LimitBar"), 4999);
    EXPECT_EQ(queue("PeakBar"), 5000);
    EXPECT_EQ(queue("UsedBar"), 5001) << "the used part of the memory is drawn over the peak";
    EXPECT_EQ(log.CountStartingWith(engine::LogType::Error, "Material: render queue"), 0);
}

}  // namespace
}  // namespace dirudu
