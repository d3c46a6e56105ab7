#include "sdk/core/ZVSessionManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/errors/ZVInternalError.h"
#include "sdk/core/errors/ZVNativeError.h"
#include "sdk/core/session/ISessionVirtualDisplayer.h"
#include "sdk/core/tests/support/SessionFixture.h"
#include "zvapi/Simulator.h"

namespace dirudu {
namespace {

using engine::LogType;
using Calls = std::vector<std::string>;

class ZVSessionManagerTest : public testing::SessionFixture {
protected:
    // Every call but the worker's tracking calls, which interleave with the main thread's.
    Calls MainThreadCalls() const {
        // The filter works on the prefix "tracking.", so pausing and stopping the tracking are
        // left out as well; tests that care about those read Log directly.
        Calls calls;
        for (const std::string& call : Log.Calls())
            if (call.rfind("tracking.", 0) != 0 && call != "config.UpdateConfig") calls.push_back(call);
        return calls;
    }

    // The error tip the session made, or null.
    engine::Ref<testing::RecordingErrorTip> Tip() const {
        return engine::Object::FindObjectOfType<testing::RecordingErrorTip>();
    }
};

// Follows one session through its whole life and compares the complete call order of each
// transition. The log is cleared before each step, so a list holds that step's calls and no
// others.
TEST_F(ZVSessionManagerTest, ASessionStartsPausesResumesAndIsDestroyedInItsOrders) {
    engine::Ref<ZVSessionBehaviour> session = MakeRig();
    EXPECT_EQ(Manager().sessionState(), SessionState::Initialized);
    EXPECT_EQ(Manager().SessionBehaviour(), session);
    ASSERT_TRUE(RunUntilState(SessionState::Running));
    // RunUntilState() returns as soon as the state is Running, when the configuration task may
    // still be queued; draining makes the log complete before it is compared.
    DrainWorker();
    EXPECT_EQ(MainThreadCalls(), (Calls{"device.Start", "renderer.Initialize", "trackables.Start"}));
    // The worker runs its tasks in queue order: creation, start, then the configuration.
    EXPECT_EQ(Log.Of("tracking."), (Calls{"tracking.InitTrackingMode(0)", "tracking.Start"}));
    auto* renderer = dynamic_cast<testing::RecordingRenderer*>(Manager().ZVRenderer());
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->Left, Tracker->leftCamera);
    EXPECT_EQ(renderer->Right, Tracker->rightCamera);
    EXPECT_TRUE(Manager().NotificationListener());

    Log.Clear();
    Host.SetApplicationPause(true);
    EXPECT_EQ(Manager().sessionState(), SessionState::Paused);
    // The full log is compared without draining the worker, so pausing has to call the tracking
    // before SetApplicationPause() returns.
    EXPECT_EQ(Log.Calls(), (Calls{"trackables.Pause", "tracking.Pause", "device.Pause", "renderer.Pause"}));

    Log.Clear();
    Host.SetApplicationPause(false);
    EXPECT_EQ(Manager().sessionState(), SessionState::Running);
    // Resuming is not the pause order reversed: trackables and tracking come first again, but the
    // renderer now comes before the device.
    EXPECT_EQ(Log.Calls(), (Calls{"trackables.Resume", "tracking.Resume", "renderer.Resume", "device.Resume"}));

    engine::Ref<testing::RecordingDisplayer> displayer =
        engine::SceneObject::Create("VirtualDisplayer")->AddComponent<testing::RecordingDisplayer>();
    displayer->Log = &Log;
    // The displayer joins only now, which is why it appears in the list of stopped parts, at its
    // end, and not in the lists above.
    Manager().SetVirtualDisplayer(displayer);
    Log.Clear();
    Manager().DestroySession();
    EXPECT_EQ(Manager().sessionState(), SessionState::Destroyed);
    EXPECT_EQ(Log.Calls(), (Calls{"trackables.Stop", "renderer.Destroy", "tracking.Stop", "device.Stop",
                                  "input.Destroy", "displayer.Stop"}));

    // Destroying the component afterwards changes nothing more.
    Log.Clear();
    engine::Object::DestroyImmediate(session->sceneObject());
    EXPECT_TRUE(Log.Calls().empty());
}

TEST_F(ZVSessionManagerTest, ASessionMadeAgainAfterADestroyGetsPartsOfItsOwnAndTracksAgain) {
    engine::Ref<ZVSessionBehaviour> first = MakeRig();
    ASSERT_TRUE(RunUntilState(SessionState::Running));
    const auto firstTracking = Manager().TrackingSubSystem();
    const auto firstNative = Manager().NativeAPI();
    // Destroying the component's object ends the session by itself, without a call to
    // DestroySession().
    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_EQ(Manager().sessionState(), SessionState::Destroyed);
    EXPECT_FALSE(Manager().IsInitialized());

    Log.Clear();
    MakeRig();
    EXPECT_EQ(Manager().sessionState(), SessionState::Initialized);
    ASSERT_TRUE(RunUntilState(SessionState::Running));
    // One tracking per session: the second rig must not pick up the stopped one, and the cleared
    // log shows that the new one is initialised and started from the beginning.
    EXPECT_EQ(TrackingMade, 2);
    EXPECT_NE(Manager().TrackingSubSystem(), firstTracking);
    EXPECT_NE(Manager().NativeAPI(), firstNative);
    EXPECT_EQ(Log.Of("tracking."), (Calls{"tracking.InitTrackingMode(0)", "tracking.Start"}));
}

TEST_F(ZVSessionManagerTest, GlassesThatAreNotPluggedInLeaveTheSessionUnInitializedAndFailIt) {
    // The SDK's own device, on glasses that are not attached.
    ZVDevice::RegisterDescriptor(nullptr);
    zvsim::SimulatorOptions unplugged;
    unplugged.clock = zvsim::ClockMode::Manual;
    unplugged.attached = false;
    ASSERT_TRUE(zvsim::Simulator::Instance().Reset(unplugged));
    MakeRig();
    EXPECT_EQ(Manager().sessionState(), SessionState::UnInitialized);
    EXPECT_EQ(Logs.Count(LogType::Error, "[Error][ZVSessionManager] ZVDevice Init failed: [NativeGlassesController] "
                                         "Start: Glasses connect error!"),
              1);
    // Further frames do not retry: nothing was started, so the call log stays empty.
    Host.RunFrames(3);
    EXPECT_EQ(Manager().sessionState(), SessionState::UnInitialized);
    EXPECT_TRUE(Log.Calls().empty());
    // The connect error is grave: the session fails and the tip asks for the glasses.
    EXPECT_TRUE(Manager().IsSessionError());
    ASSERT_TRUE(Tip());
    EXPECT_EQ(Tip()->Text, "Error Code-5, " + NativeConstants::GlassesDisconnectErrorTip);
    // The unplugged glasses live in the process-wide simulator, so both it and the device are put
    // back for the next test.
    ZVDevice::Reset();
    zvsim::Simulator::Instance().Reset();
}

TEST_F(ZVSessionManagerTest, ASessionDestroyedBeforeItsStartTaskStaysDestroyedAndStartsNoTracking) {
    // Holding the worker keeps the session from reaching Running, which opens the gap between
    // creation and start that this test needs.
    HoldWorker();
    engine::Ref<ZVSessionBehaviour> session = MakeRig();
    Host.RunFrames(1);  // the start task is queued behind the held one
    engine::Object::DestroyImmediate(session->sceneObject());
    EXPECT_EQ(Manager().sessionState(), SessionState::Destroyed);
    ReleaseWorker();
    DrainWorker();
    EXPECT_EQ(Manager().sessionState(), SessionState::Destroyed);
    // The stop comes first because destroying runs on the main thread while the worker is held.
    // The creation task was queued earlier and still runs after the release; the start task finds
    // the session destroyed and does not start the tracking.
    EXPECT_EQ(Log.Of("tracking."), (Calls{"tracking.Stop", "tracking.InitTrackingMode(0)"}));
}

TEST_F(ZVSessionManagerTest, APauseBeforeTheTrackingStartsIsAppliedOnceTheSessionRuns) {
    HoldWorker();
    MakeRig();
    Host.RunFrames(1);
    Host.SetApplicationPause(true);
    // A session that is only Initialized cannot be paused yet, so the request is remembered and no
    // part is called.
    EXPECT_EQ(Manager().sessionState(), SessionState::Initialized);
    EXPECT_TRUE(Log.Of("trackables.Pause").empty());
    ReleaseWorker();
    ASSERT_TRUE(RunUntilState(SessionState::Paused));
    // Two more frames show that the remembered pause is applied once: each pause call appears a
    // single time in the list.
    Host.RunFrames(2);
    EXPECT_EQ(MainThreadCalls(), (Calls{"device.Start", "renderer.Initialize", "trackables.Start", "trackables.Pause",
                                        "device.Pause", "renderer.Pause"}));
    Host.SetApplicationPause(false);
    EXPECT_EQ(Manager().sessionState(), SessionState::Running);
}

TEST_F(ZVSessionManagerTest, AResumeBeforeTheTrackingStartsCancelsTheWaitingPause) {
    HoldWorker();
    MakeRig();
    Host.RunFrames(1);
    Host.SetApplicationPause(true);
    // The resume arrives while the pause is still waiting, so the two cancel out and the session
    // must come up running, without a pause and resume of its parts.
    Host.SetApplicationPause(false);
    ReleaseWorker();
    ASSERT_TRUE(RunUntilState(SessionState::Running));
    Host.RunFrames(2);
    EXPECT_EQ(Manager().sessionState(), SessionState::Running);
    EXPECT_TRUE(Log.Of("trackables.Pause").empty());
}

TEST_F(ZVSessionManagerTest, ASecondSessionComponentDestroysItselfAtOnce) {
    engine::Ref<ZVSessionBehaviour> first = MakeRig();
    engine::Ref<ZVSessionBehaviour> second = MakeRig();
    // The reference is already empty when MakeRig() returns, because the component removes its
    // object while it is being added. A destruction deferred to the end of the frame would still
    // leave it set here.
    EXPECT_FALSE(second);
    EXPECT_EQ(engine::SceneObject::Find("Rig"), first->sceneObject());
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info]Trying to instantiate a second instance of singleton class "
                                       "ZVSessionBehaviour. Additional Instance was destroyed"),
              1);
    EXPECT_EQ(ZVSessionBehaviour::Instance(), first);
    EXPECT_EQ(Manager().SessionBehaviour(), first);

    // Nor does creating again while a session exists do anything.
    Manager().CreateSession(first);
    EXPECT_EQ(Log.Of("device.Start"), (Calls{"device.Start"}));
    ASSERT_TRUE(RunUntilState(SessionState::Running));
}

TEST_F(ZVSessionManagerTest, ARigWithoutPoseTrackerFailsWithTheMissingComponentError) {
    engine::Ref<ZVSessionBehaviour> session = MakeRig(nullptr, false);
    // Log texts are compared character for character, spelling included, so a change to a message
    // in the manager has to be made here as well.
    EXPECT_EQ(Logs.Count(LogType::Error,
                         "[Error][ZVSessionManager] Can not find the ZVHMDPoseTracker in the ZVSessionBehaviour object."),
              1);
    EXPECT_EQ(Logs.Count(LogType::Error,
                         "[Error][ZVSessionManager] Kernal error:Missing the key component of 'ZVHMDPoseTracker'."),
              1);
    EXPECT_TRUE(Manager().IsSessionError());
    EXPECT_EQ(Manager().sessionState(), SessionState::UnInitialized);
    ASSERT_TRUE(Tip());
    // This error has a tip of its own without an "Error Code" prefix, unlike the connect error.
    EXPECT_EQ(Tip()->Text, NativeConstants::UnknowErrorTip);

    // The engine removes the session's object at the end of the frame; the tip stays and its
    // confirmation quits.
    Host.RunFrames(1);
    EXPECT_FALSE(session);
    ASSERT_TRUE(Tip());
    // Showing the tip does not end the application; only the confirmation asks for it, and the
    // quit is seen after the next frame.
    EXPECT_FALSE(Host.hasQuit());
    Tip()->Confirm();
    Host.RunFrames(1);
    EXPECT_TRUE(Host.hasQuit());
}

TEST_F(ZVSessionManagerTest, OnlyTargetedGlassesModelsRun) {
    // The last row has no project configuration at all, which counts as an empty list of targets:
    // no glasses are accepted. The third row has a list, but the connected model is not in it.
    const struct {
        std::vector<ZVDeviceType> Targets;
        bool WithProject;
        ZVDeviceType Glasses;
        bool Runs;
        const char* TargetText;
    } cases[] = {
        {{ZVDeviceType::ZelvoKestrel, ZVDeviceType::ZelvoPlover}, true, ZVDeviceType::ZelvoPlover, true,
         "ZelvoKestrel|ZelvoPlover"},
        {{ZVDeviceType::ZelvoKestrel}, true, ZVDeviceType::ZelvoKestrel, true, "ZelvoKestrel"},
        {{ZVDeviceType::ZelvoKestrel}, true, ZVDeviceType::ZelvoPlover, false, "ZelvoKestrel"},
        {{}, false, ZVDeviceType::ZelvoKestrel, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.Glasses)) + " on " + c.TargetText);
        // A failed session refuses to start again for good, so without the reset each case after a
        // failing one would fail too.
        Manager().Reset();
        ZVDevice::RegisterDescriptor([&] { return std::make_shared<testing::RecordingDevice>(Log, c.Glasses); });
        Logs.Clear();
        auto config = std::make_shared<ZVSessionConfig>();
        if (c.WithProject) {
            config->ProjectConfig = std::make_shared<ZVProjectConfig>();
            config->ProjectConfig->targetDeviceTypes = c.Targets;
        }
        // The line with the current and target devices is logged at Info level, so that level must
        // be let through before the rig is made.
        ZVDebugger::SetLogLevel(LogLevel::Info);
        engine::Ref<ZVSessionBehaviour> session = MakeRig(config);
        EXPECT_EQ(Logs.Count(LogType::Log, std::string("[Info][ZVSessionManager] targetDeviceType : curDevice=") +
                                               ToString(c.Glasses) + ", targetDevices=" + c.TargetText),
                  1);
        EXPECT_EQ(Manager().IsSessionError(), !c.Runs);
        EXPECT_EQ(Manager().sessionState(), c.Runs ? SessionState::Initialized : SessionState::UnInitialized);
        if (!c.Runs) {
            EXPECT_EQ(Logs.Count(LogType::Error, std::string("[Error][ZVSessionManager] Kernal error:Unsuppport running on ") +
                                                     ToString(c.Glasses) + "!"),
                      1);
            ASSERT_TRUE(Tip());
            EXPECT_EQ(Tip()->Text, NativeConstants::UnSupportDeviceErrorTip);
            // Tip() finds whichever tip exists, so one left behind could be taken for the next
            // case's.
            engine::Object::DestroyImmediate(Tip()->sceneObject());
        }
        DrainWorker();
        // After a refusal the component may already be gone, hence the check; the frame that
        // follows carries out destructions left for its end.
        if (session) engine::Object::DestroyImmediate(session->sceneObject());
        Host.RunFrames(1);
    }
}

TEST_F(ZVSessionManagerTest, TheGlassesAndTheTrackingTypeTurnFindingOff) {
    // Two causes switch finding off. ZelvoPlover does so even in 6Dof and logs one warning per
    // mode, 2 in all; the 3Dof and stable 0Dof types do so on ZelvoKestrel without a warning.
    const struct {
        ZVDeviceType Glasses;
        TrackingType Type;
        int Warnings;
        bool FindingStays;
    } cases[] = {
        {ZVDeviceType::ZelvoKestrel, TrackingType::Tracking6Dof, 0, true},
        {ZVDeviceType::ZelvoPlover, TrackingType::Tracking6Dof, 2, false},
        {ZVDeviceType::ZelvoKestrel, TrackingType::Tracking3Dof, 0, false},
        {ZVDeviceType::ZelvoKestrel, TrackingType::Tracking0DofStable, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.Glasses)) + " " + ToString(c.Type));
        Manager().Reset();
        DeviceType = c.Glasses;
        ZVDevice::RegisterDescriptor([&] { return std::make_shared<testing::RecordingDevice>(Log, DeviceType); });
        Log.Clear();
        Logs.Clear();
        auto config = std::make_shared<ZVSessionConfig>();
        config->ProjectConfig = std::make_shared<ZVProjectConfig>();
        // Both modes start enabled, so that each row shows whether they are left alone or turned
        // off.
        config->PlaneFindingMode = TrackablePlaneFindingMode::HORIZONTAL;
        config->ImageTrackingMode = TrackableImageFindingMode::ENABLE;
        // The tracker adapts its type while the session is created.
        engine::Ref<ZVSessionBehaviour> session = MakeRig(config, true, c.Type);
        ASSERT_TRUE(RunUntilState(SessionState::Running));
        Host.RunFrames(1);  // the worker's log lines, logged before the state changed
        EXPECT_EQ(Tracker->Adaptations, 1);
        EXPECT_EQ(Log.Of("tracking.InitTrackingMode"),
                  (Calls{"tracking.InitTrackingMode(" + std::to_string(static_cast<int>(c.Type)) + ")"}));
        // The prefix count covers both modes together, so any extra adaptation line would fail the
        // row even if the two exact texts below were right.
        EXPECT_EQ(Logs.CountStartingWith(LogType::Warning, "[Warning][ZVSessionManager] AutoAdaptConfig"), c.Warnings);
        if (c.Warnings > 0) {
            EXPECT_EQ(Logs.Count(LogType::Warning,
                                 "[Warning][ZVSessionManager] AutoAdaptConfig PlaneFindingMode : HORIZONTAL => DISABLE"),
                      1);
            EXPECT_EQ(Logs.Count(LogType::Warning,
                                 "[Warning][ZVSessionManager] AutoAdaptConfig ImageTrackingMode : ENABLE => DISABLE"),
                      1);
        }
        // The adaptation is written into the configuration object passed in, so whoever shares it
        // sees the changed modes.
        EXPECT_EQ(config->PlaneFindingMode,
                  c.FindingStays ? TrackablePlaneFindingMode::HORIZONTAL : TrackablePlaneFindingMode::DISABLE);
        EXPECT_EQ(config->ImageTrackingMode,
                  c.FindingStays ? TrackableImageFindingMode::ENABLE : TrackableImageFindingMode::DISABLE);
        // The tasks of this case must be done before its session goes, or their calls could land
        // in the next case's log.
        DrainWorker();
        engine::Object::DestroyImmediate(session->sceneObject());
    }
}

TEST_F(ZVSessionManagerTest, AConfigurationIsRefusedWhileTheSessionIsPaused) {
    auto config = std::make_shared<ZVSessionConfig>();
    config->ProjectConfig = std::make_shared<ZVProjectConfig>();
    MakeRig(config);
    ASSERT_TRUE(RunUntilState(SessionState::Running));
    DrainWorker();
    // This one update comes from the start itself and is the base for the counts below.
    EXPECT_EQ(Log.Of("config."), (Calls{"config.UpdateConfig"}));

    Host.SetApplicationPause(true);
    // The refused configuration is dropped, not kept for later: after the resume only the explicit
    // call adds an update.
    Manager().SetConfiguration(config);
    DrainWorker();
    EXPECT_EQ(Logs.Count(LogType::Error, "[Error][ZVSessionManager] Can not set configuration in this state:Paused"), 1);
    EXPECT_EQ(Log.Of("config."), (Calls{"config.UpdateConfig"}));

    Host.SetApplicationPause(false);
    Manager().SetConfiguration(config);
    // A null configuration is ignored, so the three calls to SetConfiguration() in this test add
    // just one update to the one from the start.
    Manager().SetConfiguration(nullptr);
    DrainWorker();
    EXPECT_EQ(Log.Of("config."), (Calls{"config.UpdateConfig", "config.UpdateConfig"}));
}

// Contrasts the two severities. A Normal error is reported through OnKernalError and leaves the
// session usable; a High one marks it as failed, and from then on errors are no longer passed to
// the event.
TEST_F(ZVSessionManagerTest, TheFirstHighErrorFailsTheSessionForGood) {
    MakeRig();
    ASSERT_TRUE(RunUntilState(SessionState::Running));
    DrainWorker();
    std::vector<std::string> kernalErrors;
    // The handler writes into a local vector while the event is static, so it has to be removed
    // again before the test ends.
    ZVEvent<const DIRoraveError&>::Handler onError([&](const DIRoraveError& error) { kernalErrors.push_back(error.msg); });
    ZVSessionManager::OnKernalError += onError;

    Manager().OprateInitException(std::make_exception_ptr(ZVInvalidArgumentError(NativeResult::InvalidArgument, "first")));
    Manager().OprateInitException(std::make_exception_ptr(std::runtime_error("not the SDK's")));
    // Only the SDK's own error reaches the event; the std::runtime_error does not.
    EXPECT_EQ(kernalErrors, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(Manager().IsSessionError());

    Manager().OprateInitException(
        std::make_exception_ptr(ZVGlassesConnectError(NativeResult::GlassesDisconnect, "[M] Start: Glasses connect error!")));
    EXPECT_TRUE(Manager().IsSessionError());
    ASSERT_TRUE(Tip());
    EXPECT_EQ(Tip()->Text, "Error Code-5, Please connect your Zelvo Glasses.");

    // A Normal error after it is only logged; pausing, configuring and recentring do nothing.
    Manager().OprateInitException(std::make_exception_ptr(ZVInvalidArgumentError(NativeResult::InvalidArgument, "late")));
    EXPECT_EQ(kernalErrors, (std::vector<std::string>{"first"}));
    EXPECT_EQ(Logs.Count(LogType::Error, "[Error][ZVSessionManager] Kernal error:late"), 1);
    Log.Clear();
    Manager().DisableSession();
    Manager().Recenter();
    Manager().SetConfiguration(std::make_shared<ZVSessionConfig>());
    EXPECT_TRUE(Log.Calls().empty());
    // The failure alone does not change the state. The session still says Running until its
    // objects are removed at the end of a frame, so the refusals above come from the error mark,
    // not from the state.
    EXPECT_EQ(Manager().sessionState(), SessionState::Running);
    DrainWorker();
    EXPECT_EQ(Logs.Count(LogType::Error, "[Error][ZVSessionManager] Can not set configuration in this state:Running"), 1);
    EXPECT_TRUE(Log.Of("tracking.Recenter").empty());
    EXPECT_TRUE(Log.Of("config.").empty());
    ZVSessionManager::OnKernalError -= onError;

    // The session's objects go at the end of the frame, the input system's too; a new session
    // can be created but never starts.
    engine::Ref<engine::SceneObject> inputObject = engine::SceneObject::Create("ZVInput");
    // The input object is attached only after the first High error, so its survival shows that the
    // second one does not start another removal.
    Input->Object = inputObject;
    Manager().OprateInitException(
        std::make_exception_ptr(ZVGlassesConnectError(NativeResult::GlassesDisconnect, "again")));
    Host.RunFrames(1);
    EXPECT_EQ(Manager().sessionState(), SessionState::Destroyed);
    EXPECT_TRUE(inputObject);  // a second High error changes nothing
    MakeRig();
    // Creating works, but the error mark outlives the destroyed session: five frames and a drained
    // worker do not get the new one past Initialized.
    EXPECT_EQ(Manager().sessionState(), SessionState::Initialized);
    Host.RunFrames(5);
    DrainWorker();
    EXPECT_EQ(Manager().sessionState(), SessionState::Initialized);
}

TEST_F(ZVSessionManagerTest, AHighErrorRemovesTheInputSystemAndTheVirtualDisplayer) {
    MakeRig();
    ASSERT_TRUE(RunUntilState(SessionState::Running));
    engine::Ref<engine::SceneObject> inputObject = engine::SceneObject::Create("ZVInput");
    // Here the input object and the displayer exist before the error, so both are among the
    // objects removed at the end of the frame.
    Input->Object = inputObject;
    engine::Ref<testing::RecordingDisplayer> displayer =
        engine::SceneObject::Create("VirtualDisplayer")->AddComponent<testing::RecordingDisplayer>();
    displayer->Log = &Log;
    Manager().SetVirtualDisplayer(displayer);
    Log.Clear();
    Manager().OprateInitException(std::make_exception_ptr(ZVSdkVersionMismatchError(NativeResult::SdkVersionMismatch, "m")));
    Host.RunFrames(1);
    EXPECT_FALSE(inputObject);
    EXPECT_FALSE(displayer);
    EXPECT_EQ(Manager().sessionState(), SessionState::Destroyed);
    // The removal of the session's object runs the normal stop, and runs it once.
    EXPECT_EQ(Log.Of("trackables."), (Calls{"trackables.Stop"}));
    ASSERT_TRUE(Tip());
    EXPECT_EQ(Tip()->Text, "Error Code-6, " + NativeConstants::SdkVersionMismatchErrorTip);
}

TEST_F(ZVSessionManagerTest, AConfiguredErrorTipTemplateIsUsed) {
    // The tip component sits on a child of the template's root, so the manager has to look below
    // the root to find it.
    engine::Templates::Register("Views/MyTip", [] {
        engine::Ref<engine::SceneObject> tip = engine::SceneObject::Create("MyTip");
        engine::SceneObject::Create("Panel", tip->transform())->AddComponent<testing::RecordingErrorTip>();
        return tip;
    });
    auto config = std::make_shared<ZVSessionConfig>();
    config->GlassesErrorTipTemplate = "Views/MyTip";
    MakeRig(config);  // no project configuration: no model is targeted
    ASSERT_TRUE(Tip());
    EXPECT_EQ(Tip()->sceneObject()->transform()->parent()->sceneObject()->name(), "MyTip");
    // The built-in tip must not be made in addition to the configured one.
    EXPECT_FALSE(engine::SceneObject::Find("ZVErrorTips"));
}

TEST_F(ZVSessionManagerTest, ThePreUpdateReadsTheFrameOnlyWhileTheSessionRunsIn3Or6Dof) {
    ZVDebugger::SetLogLevel(LogLevel::Warning);
    Host.RunFrames(1);
    EXPECT_EQ(PreUpdates, 0);
    MakeRig();
    ASSERT_TRUE(RunUntilState(SessionState::Running));
    // The count so far depends on how many frames the start took, so the checks below compare
    // against it.
    const int before = PreUpdates;
    NextReason = LostTrackingReason::EXCESSIVE_MOTION;
    Host.RunFrames(3);
    EXPECT_EQ(PreUpdates, before + 3);
    EXPECT_EQ(Manager().lostTrackingReason(), LostTrackingReason::EXCESSIVE_MOTION);

    // Either condition is enough to skip the read: a mode change in progress, or a type without
    // tracking. Together these four frames must leave the count unchanged.
    Tracker->ModeChanging = true;
    Host.RunFrames(2);
    Tracker->ModeChanging = false;
    Tracker->m_TrackingType = TrackingType::Tracking0Dof;
    Host.RunFrames(2);
    EXPECT_EQ(PreUpdates, before + 3);
    // Going back to a tracked type is enough to resume reading, one read for the one frame.
    Tracker->m_TrackingType = TrackingType::Tracking3Dof;
    Host.RunFrames(1);
    EXPECT_EQ(PreUpdates, before + 4);
}

TEST_F(ZVSessionManagerTest, ASessionThatDoesNotRunNamesItsStateWhenItChangesThenOnceASecond) {
    engine::Ref<ZVSessionBehaviour> session = MakeRig();
    ASSERT_TRUE(RunUntilState(SessionState::Running));
    Logs.Clear();
    Host.SetApplicationPause(true);
    // The state has just changed, so its name is logged at once.
    Host.Step(0.1f);
    EXPECT_EQ(Logs.Count(LogType::Error, "Paused"), 1);
    // Only 0.6 s have passed since the last line, so this one is counted but not written.
    Host.Step(0.6f);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Error, "Paused"), 1);
    Host.Step(0.6f);
    // Now 1.2 s have passed and a line is due. It stands for two frames, the silent one and this
    // one, hence "repeated 2 times"; the next 0.3 s are silent again, which keeps the total at 2.
    EXPECT_EQ(Logs.Count(LogType::Error, "Paused (repeated 2 times)"), 1);
    Host.Step(0.3f);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Error, "Paused"), 2);

    engine::Object::DestroyImmediate(session->sceneObject());
    Host.RunFrames(30);
    // The exact and the prefix count are both 1, so the new state was named once and no repeated
    // form followed.
    EXPECT_EQ(Logs.Count(LogType::Error, "Destroyed"), 1);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Error, "Destroyed"), 1);
}

TEST_F(ZVSessionManagerTest, ARecentreIsQueuedOnlyWhileTheSessionRuns) {
    MakeRig();
    // Of the three requests, one comes before the session runs and one while it is paused; both
    // are dropped, not queued for later, so the worker sees a single recentre.
    Manager().Recenter();
    ASSERT_TRUE(RunUntilState(SessionState::Running));
    Manager().Recenter();
    Host.SetApplicationPause(true);
    Manager().Recenter();
    DrainWorker();
    EXPECT_EQ(Log.Of("tracking.Recenter"), (Calls{"tracking.Recenter"}));
}

TEST_F(ZVSessionManagerTest, TheEyeAndCentreAnchorsComeFromThePoseTracker) {
    // Without a session there is no pose tracker to ask, and the anchor is null rather than an
    // error.
    EXPECT_FALSE(Manager().LeftCameraAnchor());
    MakeRig();
    EXPECT_EQ(Manager().LeftCameraAnchor(), Tracker->leftCamera->transform());
    EXPECT_EQ(Manager().RightCameraAnchor(), Tracker->rightCamera->transform());
    EXPECT_FALSE(Manager().CenterCameraAnchor());  // no anchor and no main camera
    // The anchors are looked up on each call, so one assigned after the session was created is
    // found.
    Tracker->centerAnchor = Tracker->transform();
    EXPECT_EQ(Manager().CenterCameraAnchor(), Tracker->transform());
}

}  // namespace
}  // namespace dirudu
