/*
 * Gives session tests a host, a session manager whose parts record their calls, and control over
 * the async worker. SetUp puts factories into the manager that build the doubles around this
 * fixture's Log, and MakeRig then creates the object whose session component uses them. A test
 * steps the host until a state is reached and reads the log. HoldWorker and ReleaseWorker bracket
 * a stretch in which queued tasks must not run yet. The manager and the executer are singletons
 * that outlive each test, so TearDown has to empty the queue and take out everything that refers
 * to the fixture.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "foundation/tests/support/LogCapture.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVNotificationListener.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "sdk/core/tests/support/SessionDoubles.h"
#include "sdk/core/threading/AsyncTaskExecuter.h"

namespace dirudu::testing {

// A host with the session's parts replaced by recording ones, the error tip and notification
// templates registered, and glasses of a chosen model.
class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The manager is shared by all tests of the process, so it is reset before its parts are
        // replaced.
        Manager().Reset();
        ZVSessionParts& parts = Manager().Parts();
        parts.NewTrackingSubsystem = [this] {
            // Counted on each creation, so a test can tell a reused tracking subsystem from a
            // newly made one.
            ++TrackingMade;
            return std::make_shared<RecordingTracking>(Log);
        };
        parts.NewTrackableManager = [this] { return std::make_shared<RecordingTrackables>(Log); };
        parts.NewNativeConfigration = [this](NativeInterface&) { return std::make_shared<RecordingConfigration>(Log); };
        parts.AddRenderer = [this](const engine::Ref<engine::SceneObject>& object) {
            engine::Ref<RecordingRenderer> renderer = object->AddComponent<RecordingRenderer>();
            renderer->Log = &Log;
            return engine::Ref<engine::Behaviour>(renderer);
        };
        parts.FramePreUpdate = [this](LostTrackingReason& reason) {
            ++PreUpdates;
            // NextReason is read on each call, so a test can change the reported reason between
            // frames.
            reason = NextReason;
        };
        // The fixture and the manager share this one object, which lets a test set its Object or
        // compare it later.
        Input = std::make_shared<RecordingInput>(Log);
        parts.Input = Input;
        // DeviceType is read when the device is made and not here, so a test may still choose
        // another model after SetUp.
        ZVDevice::RegisterDescriptor([this] { return std::make_shared<RecordingDevice>(Log, DeviceType); });
        DIRoraveUpdater::Initialize();
        engine::Templates::Register("ZVErrorTips", [] {
            engine::Ref<engine::SceneObject> tip = engine::SceneObject::Create("ZVErrorTips");
            tip->AddComponent<RecordingErrorTip>();
            return tip;
        });
        engine::Templates::Register("ZVNotificationListener", [] {
            engine::Ref<engine::SceneObject> listener = engine::SceneObject::Create("ZVNotificationListener");
            listener->AddComponent<ZVNotificationListener>();
            return listener;
        });
    }

    void TearDown() override {
        // A test may end early, for instance on a failed assertion, with the worker still held.
        // The drain below could then never succeed, as its task would wait behind the held one.
        if (m_Release && !m_Released) ReleaseWorker();
        // Nothing the session queues after this may reach the recording parts.
        Manager().DestroySession();
        DrainWorker();
        // The factories and the device descriptor capture this fixture, so they are removed before
        // it is destroyed.
        Manager().Parts() = {};
        ZVDevice::RegisterDescriptor(nullptr);
        ZVDebugger::SetLogLevel(LogLevel::Warning);
        Manager().Reset();
    }

    static ZVSessionManager& Manager() { return ZVSessionManager::Instance(); }

    // A camera rig with a pose tracker that adapts to `adapted` and its eye cameras (unless
    // withTracker is false) and the session component, set up before the component awakes.
    engine::Ref<ZVSessionBehaviour> MakeRig(std::shared_ptr<ZVSessionConfig> config = nullptr,
                                            bool withTracker = true,
                                            TrackingType adapted = TrackingType::Tracking6Dof) {
        engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
        rig->SetActive(false);
        // Without a tracker the Tracker field is not touched: after an earlier MakeRig it still
        // refers to that rig's tracker.
        if (withTracker) {
            Tracker = rig->AddComponent<AdaptingPoseTracker>();
            Tracker->Adapted = adapted;
            Tracker->leftCamera =
                engine::SceneObject::Create("LeftCamera", rig->transform())->AddComponent<engine::Camera>();
            Tracker->rightCamera =
                engine::SceneObject::Create("RightCamera", rig->transform())->AddComponent<engine::Camera>();
        }
        engine::Ref<ZVSessionBehaviour> session = rig->AddComponent<ZVSessionBehaviour>();
        session->SessionConfig = std::move(config);
        rig->SetActive(true);
        return session;
    }

    // Runs frames until the session's state is `state`.
    bool RunUntilState(SessionState state) {
        return engine::testing::RunFramesUntil(Host, [&] { return Manager().sessionState() == state; });
    }

    // Holds the worker until Release(), so that the tasks queued meanwhile wait.
    void HoldWorker() {
        // A new promise for each hold, since a promise can be fulfilled only once.
        m_Release = std::make_shared<std::promise<void>>();
        m_Released = false;
        m_Held = std::make_shared<std::atomic<bool>>(false);
        // The lambda owns copies of the shared future and the flag, so it needs nothing from the
        // fixture while it waits. A plain future could not be copied along with the lambda.
        AsyncTaskExecuter::Instance().RunAction([release = m_Release->get_future().share(), held = m_Held] {
            held->store(true);
            release.wait();
        });
        // Once the flag is set the worker is inside the held task, and as it takes tasks in order,
        // those queued earlier have run.
        ASSERT_TRUE(engine::testing::RunFramesUntil(Host, [&] { return m_Held->load(); }));
    }
    void ReleaseWorker() {
        m_Released = true;
        // Call this once for each HoldWorker: without a hold there is no promise, and a second
        // set_value on the same one throws.
        m_Release->set_value();
    }

    // Runs frames until every task queued so far has run.
    void DrainWorker() {
        // Shared with the task, which may still run and write the flag after the frames here have
        // run out. Tasks that the queued ones add behind this one are not waited for.
        auto done = std::make_shared<std::atomic<bool>>(false);
        AsyncTaskExecuter::Instance().RunAction([done] { done->store(true); });
        EXPECT_TRUE(engine::testing::RunFramesUntil(Host, [&] { return done->load(); }));
    }

    // Declared first, so it is destroyed last, after the references to its objects further down.
    engine::Host Host;
    LogCapture Logs;
    CallLog Log;
    ZVDeviceType DeviceType = ZVDeviceType::ZelvoKestrel;
    std::shared_ptr<RecordingInput> Input;
    engine::Ref<AdaptingPoseTracker> Tracker;
    int TrackingMade = 0;
    int PreUpdates = 0;
    LostTrackingReason NextReason = LostTrackingReason::NONE;

private:
    std::shared_ptr<std::promise<void>> m_Release;
    std::shared_ptr<std::atomic<bool>> m_Held;
    bool m_Released = false;
};

}  // namespace dirudu::testing
