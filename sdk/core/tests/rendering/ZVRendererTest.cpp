/*
 * Runs the renderer through its states against the simulated glasses and compares what the main
 * thread prepared with what the render thread submitted. A frame takes the next pair of eye
 * textures and a record with its pose, focus and handles; the render thread takes the records
 * later, in order. Many tests therefore either run the two threads in step or hold the render
 * thread, let frames queue up and release it. The sink's frames and the simulator's call log are
 * the evidence, and are cleared after start-up where exact counts matter.
 */
#include "sdk/core/rendering/ZVRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/render/RenderTexture.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/math/ApiRecords.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/rendering/EngineExtendedUtility.h"
#include "sdk/core/rendering/IFrameProcessor.h"
#include "sdk/core/rendering/NativeRenderring.h"
#include "sdk/core/rendering/ZVTrackingModeChangedListener.h"
#include "sdk/core/rendering/ZVTrackingModeChangedTip.h"
#include "sdk/core/session/ZVSessionParts.h"
#include "zvapi/HostLink.h"
#include "sdk/core/tests/support/RenderingFixture.h"

namespace dirudu {
namespace {

using engine::LogType;

class ZVRendererTest : public testing::RenderingFixture {
protected:
    // The index in the ring of a texture, -1 for one not in it.
    static int RingIndex(const engine::Ref<ZVRenderer>& renderer, std::uintptr_t pointer) {
        const auto& ring = renderer->eyeTextures();
        for (std::size_t i = 0; i < ring.size(); ++i)
            if (ring[i]->GetNativeTexturePtr() == pointer) return static_cast<int>(i);
        return -1;
    }
    // A camera without a target texture counts as not in the ring.
    static int RingIndex(const engine::Ref<ZVRenderer>& renderer, const engine::Ref<engine::RenderTexture>& texture) {
        return texture ? RingIndex(renderer, texture->GetNativeTexturePtr()) : -1;
    }
    static std::size_t CountOf(const char* function) { return Sim().CountCalls(function); }
    // The calls of a function so far, as the call log keeps them.
    static std::vector<zvsim::ApiCall> CallsOf(const char* function) {
        std::vector<zvsim::ApiCall> found;
        for (const zvsim::ApiCall& call : Sim().Calls())
            if (std::strcmp(call.function, function) == 0) found.push_back(call);
        return found;
    }
};

TEST_F(ZVRendererTest, ItStartsOnceThePhonesDisplayRunsAndMakesARingOfEyeTextures) {
    engine::Ref<ZVRenderer> renderer = AddRenderer();
    // Values Initialize has to undo: half a viewport and a depth texture would spoil an eye
    // texture that is filled by one camera.
    Left->SetRect(engine::Rect(0.5f, 0, 0.5f, 1));
    Left->SetDepthTextureMode(engine::DepthTextureMode::Depth);
    renderer->Initialize(Left, Right);
    EXPECT_FALSE(Left->enabled());
    EXPECT_FALSE(Right->enabled());
    EXPECT_EQ(Left->rect(), engine::Rect(0, 0, 1, 1));
    EXPECT_EQ(Left->depthTextureMode(), engine::DepthTextureMode::None);
    Host.RunFrames(5);
    // Six messages for five frames: the waiting starts within Initialize and not on the frame
    // after it.
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ZVRender] Wait virtual display ready..."), 6);
    EXPECT_EQ(CountOf("ZVRenderingCreate"), 0u);
    EXPECT_EQ(renderer->CurrentState(), RendererState::Initialized);

    AddDisplayer();
    ASSERT_TRUE(RunUntilRunning(*renderer));
    EXPECT_EQ(CountOf("ZVRenderingCreate"), 1u);
    ASSERT_EQ(CallsOf("ZVRenderingStart").size(), 1u);
    // The native start belongs on the render thread. The first half of the condition covers a
    // set-up where the calling thread is itself the render thread, when comparing ids would prove
    // nothing.
    EXPECT_TRUE(RenderThread().IsRenderThread() || CallsOf("ZVRenderingStart")[0].thread != std::this_thread::get_id());
    EXPECT_EQ(renderer->EyeTextureCount(), 8);
    EXPECT_EQ(renderer->eyeTextures()[0]->width(), 1920);
    EXPECT_EQ(renderer->eyeTextures()[0]->height(), 1080);
    // The logged size counts pairs, so 4 here matches the 8 textures above.
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ZVRender] Texture buffer size:4"), 1);
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][CreateRenderTextures] Resolution :width:1920 height:1080"), 1);
    // The start was made on the same module that the renderer exposes to others.
    EXPECT_EQ(ZVRenderer::NativeRenderring()->RenderingHandle(), CallsOf("ZVRenderingStart")[0].handle);
}

TEST_F(ZVRendererTest, TheCamerasRenderIntoTheNextPairEveryFrameAndTheGlassesGetThatPair) {
    engine::Ref<ZVRenderer> renderer = StartRenderer();
    // Drops the frames submitted during start-up, so that frame i of the sink matches round i of
    // the loop.
    Sim().sink().Clear();
    std::vector<int> left, right;
    for (int i = 0; i < 8; ++i) {
        RunFramesInStep(1);
        EXPECT_TRUE(renderer->frameReady());
        EXPECT_TRUE(Left->enabled());
        left.push_back(RingIndex(renderer, Left->targetTexture()));
        right.push_back(RingIndex(renderer, Right->targetTexture()));
    }
    // The first two rounds share pair 0; from then on the index moves by 2 and wraps from 6 to 0,
    // as the ring holds 8 textures.
    EXPECT_EQ(left, (std::vector<int>{0, 0, 2, 4, 6, 0, 2, 4}));
    EXPECT_EQ(right, (std::vector<int>{1, 1, 3, 5, 7, 1, 3, 5}));
    const std::vector<zvsim::SubmittedFrame> frames = Frames();
    ASSERT_EQ(frames.size(), 8u);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Compares each submitted pair with the cameras' targets of the same round, so a shift of
        // one frame between rendering and submission would show.
        EXPECT_EQ(RingIndex(renderer, frames[i].textures[0]), left[i]) << i;
        EXPECT_EQ(RingIndex(renderer, frames[i].textures[1]), right[i]) << i;
        EXPECT_EQ(frames[i].textureCount, 2);
        EXPECT_NE(frames[i].thread, std::this_thread::get_id());
    }
}

TEST_F(ZVRendererTest, TheRingHoldsFivePairsForMultiThreadedRendering) {
    // Four pairs without multithreading, five with it. There is one frame record for each pair,
    // hence Textures / 2 below.
    const struct {
        bool UseMultiThread;
        int Textures;
    } cases[] = {{false, 8}, {true, 10}};
    for (const auto& c : cases) {
        engine::Ref<ZVSessionBehaviour> session = MakeSession();
        session->SessionConfig->UseMultiThread = c.UseMultiThread;
        engine::Ref<ZVVirtualDisplayer> displayer = AddDisplayer();
        auto* renderer = dynamic_cast<ZVRenderer*>(Manager().ZVRenderer());
        ASSERT_NE(renderer, nullptr);
        ASSERT_TRUE(RunUntilRunning(*renderer));
        EXPECT_EQ(renderer->EyeTextureCount(), c.Textures) << c.UseMultiThread;
        EXPECT_EQ(ZVRenderer::NativeRenderring()->frameRecords(), c.Textures / 2);
        // A destroyed session stops the display for good: the next case has a displayer of its own.
        engine::Object::DestroyImmediate(session->sceneObject());
        engine::Object::DestroyImmediate(displayer->sceneObject());
        // Destroying the session leaves native work queued for the render thread, which has to
        // finish before the displays are stopped.
        DrainRenderThread();
        testing::StopDisplays();
    }
}

TEST_F(ZVRendererTest, TheFocusPlaneGoesWithEveryFrameAndAChangedDistanceIsFlaggedFromThenOn) {
    engine::Ref<ZVRenderer> renderer = StartRenderer();
    Sim().sink().Clear();
    RunFramesInStep(2);
    renderer->SetFocusDistance(2);
    RunFramesInStep(2);
    renderer->SetFocusDistance(1.4f);
    RunFramesInStep(1);
    const std::vector<zvsim::SubmittedFrame> frames = Frames();
    ASSERT_EQ(frames.size(), 5u);
    // The distance goes out as a negative z, so 2 becomes -2. The first two frames carry the
    // default of 1.4.
    const float focus[] = {-1.4f, -1.4f, -2, -2, -1.4f};
    // The flag does not fall back to none: frame 3 is flagged although its distance equals that of
    // frame 2, and so is frame 4, which returns to the default distance.
    const int flags[] = {ZV_FRAME_CHANGED_NONE, ZV_FRAME_CHANGED_NONE, ZV_FRAME_CHANGED_FOCUS_PLANE,
                         ZV_FRAME_CHANGED_FOCUS_PLANE, ZV_FRAME_CHANGED_FOCUS_PLANE};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_FLOAT_EQ(frames[i].focusPoint.X, 0) << i;
        EXPECT_FLOAT_EQ(frames[i].focusPoint.Z, focus[i]) << i;
        EXPECT_FLOAT_EQ(frames[i].focusNormal.Z, 1) << i;
        EXPECT_EQ(frames[i].flag, flags[i]) << i;
        EXPECT_EQ(frames[i].textureType, ZV_TEXTURE_2D);
    }
    EXPECT_FLOAT_EQ(renderer->FocusDistance(), 1.4f);
}

TEST_F(ZVRendererTest, DuringATrackingModeChangeTheTipsPicturesAreSubmitted) {
    engine::Ref<ZVRenderer> renderer = StartRenderer();
    auto tipLeft = EngineExtendedUtility::CreateRenderTexture(64, 32, 24, engine::RenderTextureFormat::Default, true);
    auto tipRight = EngineExtendedUtility::CreateRenderTexture(64, 32, 24, engine::RenderTextureFormat::Default, true);
    // One ordinary frame before the change, so that the tail examined below begins with eye
    // textures.
    RunFramesInStep(1);
    renderer->OnTrackStateChanged(true, tipLeft, tipRight);
    RunFramesInStep(2);
    renderer->OnTrackStateChanged(false, tipLeft, tipRight);
    RunFramesInStep(1);
    const std::vector<zvsim::SubmittedFrame> frames = Frames();
    ASSERT_GE(frames.size(), 4u);
    // Counted from the end, because start-up may have submitted frames of its own: one eye frame,
    // two with the tip, one eye frame. The size check above keeps the iterator in range.
    const auto tail = frames.end() - 4;
    EXPECT_GE(RingIndex(renderer, tail[0].textures[0]), 0);
    for (int i : {1, 2}) {
        EXPECT_EQ(tail[i].textures[0], tipLeft->GetNativeTexturePtr());
        EXPECT_EQ(tail[i].textures[1], tipRight->GetNativeTexturePtr());
    }
    EXPECT_GE(RingIndex(renderer, tail[3].textures[1]), 0);
}

// The session's listener tells its renderer: three frames into a switch to six degrees of freedom
// the glasses get the tip's pictures, and the eye textures again three frames after it hides.
TEST_F(ZVRendererTest, ASwitchOfTheTrackingModeShowsTheTipThroughTheSessionsRenderer) {
    engine::Ref<ZVSessionBehaviour> session = MakeSessionWithEyes();
    AddDisplayer();
    auto* renderer = dynamic_cast<ZVRenderer*>(Manager().ZVRenderer());
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(RunUntilRunning(*renderer));
    ASSERT_TRUE(RunUntil([&] { return Manager().sessionState() == SessionState::Running; }));
    // Clears the reason for lost tracking, so that the tip seen below comes from the mode change
    // alone.
    Manager().SetLostTrackingReason(LostTrackingReason::NONE);
    ASSERT_TRUE(Manager().TrackingLostListener());
    RunFramesInStep(1);
    Sim().sink().Clear();

    // Raises the event directly, without switching the tracker, so only the listener's reaction is
    // under test.
    ZVHMDPoseTracker::OnChangeTrackingMode.Invoke(TrackingType::Tracking3Dof, TrackingType::Tracking6Dof);
    RunFramesInStep(8);
    engine::Ref<ZVTrackingModeChangedTip> tip = Manager().TrackingLostListener()->tip();
    ASSERT_TRUE(tip);
    // A frame counts as showing the tip only if both its textures are the tip's; one eye alone
    // would read as false.
    std::vector<bool> shown;
    for (const zvsim::SubmittedFrame& frame : Frames())
        shown.push_back(frame.textures[0] == tip->LeftRT()->GetNativeTexturePtr() &&
                        frame.textures[1] == tip->RightRT()->GetNativeTexturePtr());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, true, true, false, false}));
    engine::Object::DestroyImmediate(session->sceneObject());
}

// A processor that submits its own two textures on the native frames it hands out.
class RecordingProcessor : public IFrameProcessor {
public:
    // Hands out a native frame and remembers it for SubmitFrame, which works on the render thread;
    // the lock guards the queue between the two. Rendering has to be set by Initialize first, as
    // the frame is created on that module.
    std::uint64_t GetFrameHandle() override {
        ++Handles;
        std::uint64_t frame = 0;
        ZVFrameCreate(Rendering.load(), &frame);
        std::lock_guard lock(m_Lock);
        m_Frames.push_back(frame);
        return frame;
    }
    void SubmitFrame() override {
        SubmitThread = std::this_thread::get_id();
        ++Submitted;
        const std::uint64_t rendering = Rendering.load();
        // The frames are submitted in the order they were handed out.
        std::uint64_t frame = 0;
        {
            // The lock covers only the queue, so the native calls below do not hold up a thread
            // that asks for the next handle.
            std::lock_guard lock(m_Lock);
            if (m_Frames.empty()) return;
            frame = m_Frames.front();
            m_Frames.pop_front();
        }
        void* textures[2] = {reinterpret_cast<void*>(Textures[0]), reinterpret_cast<void*>(Textures[1])};
        ZVFrameSetColorTextures(rendering, frame, textures, 2);
        ZVRenderingDoRenderEx(rendering, frame);
        // The processor created this frame in GetFrameHandle, so it also destroys it, after the
        // render call has used it.
        ZVFrameDestroy(rendering, frame);
    }
    void Update() override { ++Updates; }
    // Keeps the module's handle and the calling thread, which the test later compares with the
    // submitting thread.
    void Initialize(NativeRenderring& native) override {
        InitializeThread = std::this_thread::get_id();
        Rendering.store(native.RenderingHandle());
    }
    void Destroy() override { ++Destroyed; }

    // Atomic because Initialize stores it on the render thread while GetFrameHandle may read it
    // elsewhere.
    std::atomic<std::uint64_t> Rendering{0};
    // Left eye, then right eye; the test fills both before the renderer starts.
    std::uintptr_t Textures[2] = {0, 0};
    int Handles = 0;
    int Updates = 0;
    int Destroyed = 0;
    std::atomic<int> Submitted{0};
    std::thread::id SubmitThread;
    std::thread::id InitializeThread;

private:
    std::mutex m_Lock;
    std::deque<std::uint64_t> m_Frames;
};

TEST_F(ZVRendererTest, AFrameProcessorTakesOverTheTexturesAndTheSubmission) {
    AddDisplayer();
    engine::Ref<ZVRenderer> renderer = AddRenderer();
    auto processor = std::make_shared<RecordingProcessor>();
    auto left = EngineExtendedUtility::CreateRenderTexture(32, 16, 24, engine::RenderTextureFormat::Default, true);
    auto right = EngineExtendedUtility::CreateRenderTexture(32, 16, 24, engine::RenderTextureFormat::Default, true);
    processor->Textures[0] = left->GetNativeTexturePtr();
    processor->Textures[1] = right->GetNativeTexturePtr();
    // Set before Initialize, so the renderer never builds a ring of its own and its texture count
    // stays 0.
    renderer->SetFrameProcessor(processor);
    renderer->Initialize(Left, Right);
    ASSERT_TRUE(RunUntilRunning(*renderer));
    EXPECT_EQ(renderer->EyeTextureCount(), 0);
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ZVRender] SetFrameProcessor"), 1);
    DrainRenderThread();
    Sim().sink().Clear();
    // Frames may already have passed through the processor during start-up, so the checks use
    // differences. The drain above keeps a late submission from changing the baseline.
    const int handles = processor->Handles, updates = processor->Updates, submitted = processor->Submitted.load();
    RunFramesInStep(3);
    const std::vector<zvsim::SubmittedFrame> frames = Frames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(processor->Handles - handles, 3);
    EXPECT_EQ(processor->Updates - updates, 3);
    EXPECT_EQ(processor->Submitted.load() - submitted, 3);
    EXPECT_NE(processor->SubmitThread, std::this_thread::get_id());
    EXPECT_EQ(processor->InitializeThread, processor->SubmitThread);
    for (const zvsim::SubmittedFrame& frame : frames) {
        EXPECT_EQ(frame.textures[0], left->GetNativeTexturePtr());
        EXPECT_FLOAT_EQ(frame.focusPoint.Z, -1.4f);  // set by the renderer before the processor submits
        EXPECT_FLOAT_EQ(frame.focusNormal.Z, 1);
    }
    // The renderer sets focus on the processor's frames but leaves their texture type alone.
    EXPECT_EQ(CountOf("ZVFrameSetColorTextureType"), 0u);
    renderer->Destroy();
    EXPECT_EQ(processor->Destroyed, 1);
}

TEST_F(ZVRendererTest, PauseAndResumeActOnlyInTheirStatesAndResumeWaitsAThirdOfASecond) {
    engine::Ref<ZVRenderer> renderer = AddRenderer();
    renderer->Initialize(Left, Right);
    renderer->Pause();  // not running yet: nothing to pause
    AddDisplayer();
    ASSERT_TRUE(RunUntilRunning(*renderer));
    DrainRenderThread();
    // The early Pause left nothing behind that would have paused the renderer once it was running.
    EXPECT_EQ(CountOf("ZVRenderingPause"), 0u);

    renderer->Resume();  // running: nothing to resume
    // Thirty frames are half a second, longer than the resume delay, so a resume scheduled by
    // mistake would have shown by now.
    Host.RunFrames(30);
    DrainRenderThread();
    EXPECT_EQ(CountOf("ZVRenderingResume"), 0u);

    renderer->Pause();
    // The main thread stops at once, while the native pause is queued for the render thread; hence
    // the drain before it is counted.
    EXPECT_FALSE(renderer->frameReady());
    DrainRenderThread();
    EXPECT_EQ(renderer->CurrentState(), RendererState::Paused);
    EXPECT_EQ(CountOf("ZVRenderingPause"), 1u);
    const std::size_t shown = Frames().size();
    // Paused frames still run on the host but submit nothing, so the count stays where it was.
    Host.RunFrames(5);
    EXPECT_EQ(Frames().size(), shown);

    renderer->Resume();
    // At 60 frames a second 17 frames are 0.283 s, just short of the delay; the two frames added
    // below make it 0.317 s.
    Host.RunFrames(17);  // 0.28 s
    DrainRenderThread();
    EXPECT_EQ(CountOf("ZVRenderingResume"), 0u);
    Host.RunFrames(2);  // past 0.3 s
    DrainRenderThread();
    EXPECT_EQ(CountOf("ZVRenderingResume"), 1u);
    EXPECT_EQ(renderer->CurrentState(), RendererState::Running);
    Host.RunFrames(2);
    EXPECT_GT(Frames().size(), shown);
}

// The render thread may still hold frames when the renderer is destroyed: they are submitted, and
// the native module goes after them, on the render thread, once.
TEST_F(ZVRendererTest, DestroyEndsNativeRenderingOnTheRenderThreadAfterTheFramesQueuedBefore) {
    engine::Ref<ZVRenderer> renderer = StartRenderer();
    DrainRenderThread();
    Sim().sink().Clear();
    Sim().ClearCalls();
    // Keeps the two frames below waiting, so that Destroy meets a queue that is not empty.
    HoldRenderThread();
    Host.RunFrames(2);
    renderer->Destroy();
    // The repeated call has to change nothing: a second native destroy would appear in the order
    // checked below.
    renderer->Destroy();
    // The state changes at once on the main thread, although the native module lives on until the
    // render thread gets to it.
    EXPECT_EQ(renderer->CurrentState(), RendererState::Destroyed);
    EXPECT_EQ(CountOf("ZVRenderingDestroy"), 0u);
    ReleaseRenderThread();
    const std::vector<zvsim::SubmittedFrame> frames = Frames();
    EXPECT_EQ(frames.size(), 2u);
    // Keeps just the submissions and the native destroy; a destroy ahead of a submission would
    // leave a queued frame without its module.
    std::vector<std::string> order;
    for (const zvsim::ApiCall& call : Sim().Calls())
        if (std::strcmp(call.function, "ZVRenderingDoRenderEx") == 0 || std::strcmp(call.function, "ZVRenderingDestroy") == 0)
            order.emplace_back(call.function);
    EXPECT_EQ(order, (std::vector<std::string>{"ZVRenderingDoRenderEx", "ZVRenderingDoRenderEx", "ZVRenderingDestroy"}));
    EXPECT_NE(CallsOf("ZVRenderingDestroy")[0].thread, std::this_thread::get_id());
    // Frames run after the end neither submit nor destroy anything again.
    Host.RunFrames(2);
    EXPECT_EQ(Frames().size(), 2u);
    EXPECT_EQ(CountOf("ZVRenderingDestroy"), 1u);
}

// Each frame waiting for a render thread that lags has its own record: three frames queued before
// it runs reach the glasses each with its own focus plane and its own textures.
TEST_F(ZVRendererTest, FramesQueuedBeforeTheRenderThreadRunsKeepTheirOwnRecords) {
    engine::Ref<ZVRenderer> renderer = StartRenderer();
    Host.RunFrames(1);
    // Starts from an empty ring, so the three held frames fit into its four records and none is
    // dropped.
    DrainRenderThread();
    Sim().sink().Clear();
    HoldRenderThread();
    std::vector<std::uintptr_t> lefts;
    for (float distance : {1.0f, 2.0f, 3.0f}) {
        renderer->SetFocusDistance(distance);
        Host.RunFrames(1);
        // Noted while the frame is current, as the next one moves the camera to another pair.
        lefts.push_back(Left->targetTexture()->GetNativeTexturePtr());
    }
    ReleaseRenderThread();
    const std::vector<zvsim::SubmittedFrame> frames = Frames();
    ASSERT_EQ(frames.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // The distances 1, 2 and 3 come out as -1, -2 and -3; a record shared by all frames would
        // give -3 three times.
        EXPECT_FLOAT_EQ(frames[i].focusPoint.Z, -static_cast<float>(i + 1)) << i;
        EXPECT_EQ(frames[i].textures[0], lefts[i]) << i;
    }
}

// With the session's head tracking, each frame goes out with the head pose it was rendered with and
// that pose's time, also when three frames wait for the render thread.
TEST_F(ZVRendererTest, EachFrameCarriesTheHeadPoseOfItsOwnFrame) {
    Manager().Parts() = ZVSessionParts::Own();
    // Moves the simulator's clock with the host's frames, so that each frame samples the head path
    // at a later time.
    zvsim::FollowHostFrames(Host, Sim());
    Sim().AddPoseKeyframe(zvsim::Simulator::kClockStart, engine::Pose({0, 1.6f, 0}, engine::Quaternion::identity));
    engine::Ref<ZVSessionBehaviour> session = MakeSessionWithEyes();
    AddDisplayer();
    auto* renderer = dynamic_cast<ZVRenderer*>(Manager().ZVRenderer());
    ASSERT_NE(renderer, nullptr);
    ASSERT_TRUE(RunUntilRunning(*renderer));
    // A time stamp of 0 means that no head pose has arrived yet, and frames made before that would
    // have nothing to compare.
    ASSERT_TRUE(RunUntil([] { return ZVFrame::CurrentPoseTimeStamp() != 0; }));
    DrainRenderThread();
    // The head moves on from here: the start takes as many frames as the machine's load makes it,
    // and a movement timed from the clock's start could be over before the frames below.
    Sim().AddPoseKeyframe(Sim().Now() + 10'000'000'000ull, engine::Pose({10, 1.6f, 0}, engine::Quaternion::Euler(0, 90, 0)));
    Sim().sink().Clear();
    HoldRenderThread();
    std::vector<engine::Pose> poses;
    std::vector<std::uint64_t> times;
    for (int i = 0; i < 3; ++i) {
        Host.RunFrames(1);
        // Pose and time are read right after their frame, before the next one overwrites these
        // static values.
        poses.push_back(ZVFrame::HeadPose());
        times.push_back(ZVFrame::CurrentPoseTimeStamp());
    }
    ReleaseRenderThread();
    const std::vector<zvsim::SubmittedFrame> frames = Frames();
    ASSERT_EQ(frames.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        engine::Pose submitted;
        // The sink keeps the pose in the API's convention, so it is converted back before it is
        // compared with the engine's.
        sdk::ConversionUtility::ApiPoseToEnginePose(FromApi(frames[i].pose), submitted);
        EXPECT_NEAR(submitted.position.x, poses[i].position.x, 1e-4f) << i;
        EXPECT_NEAR(submitted.position.y, 1.6f, 1e-4f) << i;
        // A quaternion and its negative are the same rotation, so the absolute dot product has to
        // be near 1.
        EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(submitted.rotation, poses[i].rotation)), 1.0f, 1e-4f) << i;
        EXPECT_EQ(frames[i].presentTime, times[i]) << i;
    }
    // Proves that the head really moved between the frames; with a still head, records mixed up
    // between frames would pass the checks above. At an even pace the step is at most about 0.017
    // a frame, well over the tolerance of 0.0001.
    EXPECT_LT(poses[0].position.x, poses[1].position.x);
    EXPECT_LT(poses[1].position.x, poses[2].position.x);
    // Unties the clock from the host's frames, as FollowHostFrames had set it up.
    Host.RemoveSystem("zvapi.clock");
    engine::Object::DestroyImmediate(session->sceneObject());
}

TEST_F(ZVRendererTest, ARenderThreadThatLagsTheWholeRingDropsFramesUntilItCatchesUp) {
    StartRenderer();
    DrainRenderThread();
    Sim().sink().Clear();
    HoldRenderThread();
    // Four frames fill the ring's four records and the other two are dropped. The warning comes
    // once for the whole lag, not once for each dropped frame.
    Host.RunFrames(6);
    EXPECT_EQ(Logs.Count(LogType::Warning,
                         "[Warning][ZVRender] The render thread lags: frames are dropped until it catches up."),
              1);
    ReleaseRenderThread();
    // The dropped frames are not made up for later: only the four that got a record arrive.
    EXPECT_EQ(Frames().size(), 4u);
    // With the records free again, both new frames go through and the total rises from 4 to 6.
    Host.RunFrames(2);
    EXPECT_EQ(Frames().size(), 6u);
}

}  // namespace
}  // namespace dirudu
