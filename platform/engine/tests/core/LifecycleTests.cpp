/*
 * Pins down when behaviours get their callbacks and in what order, from Awake to OnDestroy and
 * Quit. Recorders write "label.Callback" into a shared log while the test runs frames by hand, and
 * the log is then compared as a whole or filtered by callback. Each frame makes one fixed step,
 * which is what makes exact comparison possible. Later tests cover exceptions, objects created or
 * destroyed inside callbacks, and which behaviours take a place in the per-frame passes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/ExecutionOrder.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/time/Time.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace engine {
namespace {

using testing::Filter;
using testing::LogCapture;
using testing::Recorder;
using Log = std::vector<std::string>;

struct LifecycleTest : ::testing::Test {
    Log log;  // outlives the host, whose teardown still records
    Host host{OneFixedStepPerFrame()};

    // With the fixed step equal to the frame step, a frame holds exactly one FixedUpdate. Any
    // other ratio would make the expected logs vary from frame to frame.
    static HostOptions OneFixedStepPerFrame() {
        HostOptions options;
        options.fixedDeltaTime = options.manualStep;
        return options;
    }

    // On an active object AddComponent runs Awake and OnEnable before it returns, and so before
    // the log is set here. Those two calls are missing from the log; use Early where they matter.
    Ref<Recorder> Add(const Ref<SceneObject>& obj, const std::string& label) {
        Ref<Recorder> r = obj->AddComponent<Recorder>();
        r->log = &log;
        r->label = label;
        return r;
    }
};

// A recorder whose log is wired before Awake runs: engine code sets fields after construction.
struct Early : Recorder {
    explicit Early(Log* target, std::string name) {
        log = target;
        label = std::move(name);
    }
};

TEST_F(LifecycleTest, AddComponentOnActiveObjectRunsAwakeAndOnEnableAtOnce) {
    auto obj = SceneObject::Create("A");
    obj->AddComponent<Early>(&log, "A");
    // Checked before any frame: Awake and OnEnable belong to AddComponent itself, while Start
    // waits for the first frame.
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable"}));

    host.RunFrames(1);
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}))
        << "Start comes before the first FixedUpdate and Update";
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButDoesNotStartUntilEnabled) {
    auto obj = SceneObject::Create("A");
    // Made inactive before the component is added, since adding it to an active object would run
    // Awake at once.
    obj->SetActive(false);
    auto r = obj->AddComponent<Early>(&log, "A");
    EXPECT_TRUE(log.empty()) << "nothing runs on an inactive object";
    r->SetEnabled(false);
    obj->SetActive(true);
    // Activating the object wakes even a disabled behaviour, but OnEnable has to wait for the
    // behaviour's own switch.
    EXPECT_EQ(log, (Log{"A.Awake"}));
    host.RunFrames(2);
    EXPECT_EQ(log, (Log{"A.Awake"}));
    r->SetEnabled(true);
    host.RunFrames(1);
    EXPECT_EQ(Filter(log, "Start").size(), 1u);
    // The dot in ".Update" keeps FixedUpdate and LateUpdate out of the count. The two frames spent
    // disabled add nothing, so one remains.
    EXPECT_EQ(Filter(log, ".Update").size(), 1u);
}

TEST_F(LifecycleTest, InactiveParentKeepsChildrenFromUpdating) {
    auto parent = SceneObject::Create("P");
    auto child = SceneObject::Create("C", parent->transform());
    Add(child, "C");
    host.RunFrames(1);
    log.clear();

    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by the parent; just the combined state changes. That is
    // why it comes back by itself when the parent does.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(log, (Log{"C.OnDisable"}));
    host.RunFrames(3);
    EXPECT_EQ(log, (Log{"C.OnDisable"}));

    parent->SetActive(true);
    host.RunFrames(1);
    // No second Start: it already ran in the first frame, and enabling again does not repeat it.
    EXPECT_EQ(log, (Log{"C.OnDisable", "C.OnEnable", "C.FixedUpdate", "C.Update", "C.LateUpdate"}));
}

TEST_F(LifecycleTest, ActivationRunsAwakeOncePerBehaviourInOrder) {
    auto root = SceneObject::Create("Root");
    root->SetActive(false);
    auto a = SceneObject::Create("A", root->transform());
    auto b = SceneObject::Create("B", a->transform());
    a->AddComponent<Early>(&log, "A");
    b->AddComponent<Early>(&log, "B");
    root->SetActive(true);
    // The parent comes before the child, and each behaviour gets its OnEnable right after its own
    // Awake, not after all the Awakes.
    EXPECT_EQ(log, (Log{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(Filter(log, "Awake").size(), 2u);
    // Two behaviours times two activations give four OnEnable calls, against two Awake calls in
    // total.
    EXPECT_EQ(Filter(log, "OnEnable").size(), 4u);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
    auto obj = SceneObject::Create("A");
    auto child = SceneObject::Create("Child", obj->transform());
    Add(obj, "A");
    auto childRecorder = Add(child, "C");
    // Held to show that the built-in component dies with its object as well.
    Ref<Transform> childTransform = child->transform();
    host.RunFrames(1);
    log.clear();

    Object::Destroy(obj);
    EXPECT_TRUE(obj) << "still alive until the frame ends";
    host.RunFrames(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(child);
    EXPECT_FALSE(childRecorder);
    EXPECT_FALSE(childTransform);
    EXPECT_EQ(obj.Get(), nullptr);
    // A destroyed object still takes part in the whole current frame. At its end all OnDisable
    // calls come before the first OnDestroy, parent before child.
    EXPECT_EQ(log, (Log{"A.FixedUpdate", "C.FixedUpdate", "A.Update", "C.Update", "A.LateUpdate", "C.LateUpdate",
                        "A.OnDisable", "C.OnDisable",
                        "A.OnDestroy", "C.OnDestroy"}));
    // Using a dead Ref throws instead of reaching freed memory; Get, checked above, gives null.
    EXPECT_THROW(obj->name(), MissingReferenceException);
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsScaledTime) {
    auto obj = SceneObject::Create("A");
    Object::Destroy(obj, 0.1f);
    host.RunFrames(5);  // 5/60 s < 0.1 s
    EXPECT_TRUE(obj);
    // Seven frames in all make 7/60 s, about 0.117 s, which is past the delay.
    host.RunFrames(2);
    EXPECT_FALSE(obj);
}

TEST_F(LifecycleTest, DestroyImmediateRunsCallbacksNow) {
    auto obj = SceneObject::Create("A");
    auto r = Add(obj, "A");
    log.clear();
    Object::DestroyImmediate(obj);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(r);
    // No frame has run, so both callbacks came from inside DestroyImmediate.
    EXPECT_EQ(log, (Log{"A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsTheObject) {
    auto obj = SceneObject::Create("A");
    auto r = Add(obj, "A");
    host.RunFrames(1);
    log.clear();
    Object::Destroy(r);
    host.RunFrames(1);
    EXPECT_FALSE(r);
    EXPECT_TRUE(obj);
    EXPECT_FALSE(obj->GetComponent<Recorder>());
    EXPECT_EQ(log, (Log{"A.FixedUpdate", "A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy"}));

    LogCapture capture;
    // An object cannot be without its transform, so the request is turned down with one error. The
    // frame after it makes sure that no deferred destruction was queued.
    Object::Destroy(obj->transform());
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
    host.RunFrames(1);
    EXPECT_TRUE(obj->transform());
}

TEST_F(LifecycleTest, OnDestroyRunsOnlyForAwokenBehaviours) {
    auto obj = SceneObject::Create("A");
    obj->SetActive(false);
    obj->AddComponent<Early>(&log, "A");
    Object::DestroyImmediate(obj);
    // The object was never active, so Awake did not run, and without Awake neither OnDisable nor
    // OnDestroy is due.
    EXPECT_TRUE(log.empty());
}

// Separate types, because the execution order is set per type and not per component. Second gets
// no order and is expected between -100 and 50.
struct First : Recorder {};
struct Second : Recorder {};
struct Third : Recorder {};

TEST_F(LifecycleTest, ExecutionOrderAppliesToEveryCallback) {
    ExecutionOrder::Set<First>(-100);
    ExecutionOrder::Set<Third>(50);
    auto a = SceneObject::Create("A");
    auto b = SceneObject::Create("B");
    auto third = a->AddComponent<Third>();
    auto second = b->AddComponent<Second>();
    auto first = b->AddComponent<First>();
    // The components were added in the order 3, 2, 1, so the expected order cannot come from the
    // order of adding. The logs are set here, after Awake and OnEnable, which therefore do not
    // appear.
    for (Recorder* r : std::initializer_list<Recorder*>{third.Get(), second.Get(), first.Get()}) r->log = &log;
    third->label = "3";
    second->label = "2";
    first->label = "1";
    host.RunFrames(1);
    EXPECT_EQ(Filter(log, "Start"), (Log{"1.Start", "2.Start", "3.Start"}));
    EXPECT_EQ(Filter(log, "FixedUpdate"), (Log{"1.FixedUpdate", "2.FixedUpdate", "3.FixedUpdate"}));
    EXPECT_EQ(Filter(log, ".Update"), (Log{"1.Update", "2.Update", "3.Update"}));
    EXPECT_EQ(Filter(log, "LateUpdate"), (Log{"1.LateUpdate", "2.LateUpdate", "3.LateUpdate"}));

    log.clear();
    host.SetApplicationPause(true);
    EXPECT_EQ(log, (Log{"1.Pause(true)", "2.Pause(true)", "3.Pause(true)"}));
    log.clear();
    Object::DestroyImmediate(a);
    Object::DestroyImmediate(b);
    // Order counts within one destruction, not across two: a is finished with 3 before b begins.
    // Inside b, 1 goes before 2 although it was added later.
    EXPECT_EQ(log, (Log{"3.OnDisable", "3.OnDestroy", "1.OnDisable", "2.OnDisable", "1.OnDestroy", "2.OnDestroy"}));
}

struct Thrower : Behaviour {
    int* updates = nullptr;
    void Update() override {
        // Counts before it throws, so the count shows that Update is still called after earlier
        // failures.
        ++*updates;
        throw std::runtime_error("boom");
    }
};
struct Counter : Behaviour {
    int updates = 0;
    void Update() override { ++updates; }
};

TEST_F(LifecycleTest, AnExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    int thrown = 0;
    auto obj = SceneObject::Create("Bad");
    // Setting the pointer after AddComponent is early enough, because the first Update comes with
    // the first frame.
    obj->AddComponent<Thrower>()->updates = &thrown;
    auto counter = SceneObject::Create("Good")->AddComponent<Counter>();
    host.RunFrames(3);
    EXPECT_EQ(thrown, 3);
    EXPECT_EQ(counter->updates, 3);
    ASSERT_EQ(capture.Count(LogType::Exception), 3u);
    const auto& e = capture.entries().front();
    EXPECT_NE(e.message.find("boom"), std::string::npos);
    EXPECT_NE(e.message.find("runtime_error"), std::string::npos);
    // The trace names the class and the callback, so a log entry leads to the behaviour that
    // threw.
    EXPECT_NE(e.stackTrace.find("Thrower.Update"), std::string::npos) << e.stackTrace;
}

struct SelfDestroyer : Behaviour {
    int updates = 0;
    void Update() override {
        ++updates;
        // Asks for destruction from within its own Update; the object stays valid for the rest of
        // the frame because Destroy is deferred.
        if (updates == 1) Object::Destroy(sceneObject());
    }
    // Creates an object while others are being destroyed, so the engine must cope with its lists
    // growing during teardown. The new object has no SelfDestroyer, so this does not repeat.
    void OnDestroy() override { SceneObject::Create("Spawned"); }
};

TEST_F(LifecycleTest, CallbacksMayCreateAndDestroyObjects) {
    auto obj = SceneObject::Create("A");
    obj->AddComponent<SelfDestroyer>();
    host.RunFrames(3);
    EXPECT_FALSE(obj);
    EXPECT_TRUE(SceneObject::Find("Spawned"));
}

struct Spawner : Behaviour {
    Log* log = nullptr;
    void Update() override {
        // Limits the spawning to the first frame; otherwise the second frame would add another
        // recorder to the log.
        if (Time::frameCount() == 1) {
            auto obj = SceneObject::Create("Late");
            obj->AddComponent<Early>(log, "L");
        }
    }
};

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
    SceneObject::Create("S")->AddComponent<Spawner>()->log = &log;
    host.RunFrames(1);
    // Awake and OnEnable run at once inside the update pass, but the late pass of the same frame
    // already skips the newcomer: LateUpdate must not come before Start.
    EXPECT_EQ(log, (Log{"L.Awake", "L.OnEnable"}));
    host.RunFrames(1);
    EXPECT_EQ(log, (Log{"L.Awake", "L.OnEnable", "L.Start", "L.FixedUpdate", "L.Update", "L.LateUpdate"}));
}

TEST(HostLifecycle, ApplicationQuitReachesBehavioursWhenTheHostEnds) {
    // Declared outside the block because the host's teardown still writes to it.
    Log quitLog;
    {
        Host local;
        SceneObject::Create("A")->AddComponent<Early>(&quitLog, "A");
        local.RunFrames(1);
        quitLog.clear();
    }
    EXPECT_EQ(quitLog, (Log{"A.Quit", "A.OnDisable", "A.OnDestroy"}));
}

TEST_F(LifecycleTest, ChildrenChangedIsSentToTheParent) {
    auto parent = SceneObject::Create("P");
    Add(parent, "P");
    log.clear();
    auto child = SceneObject::Create("C", parent->transform());
    child->transform()->SetParent(nullptr);
    // One call for attaching the child and one for detaching it.
    EXPECT_EQ(log, (Log{"P.ChildrenChanged", "P.ChildrenChanged"}));
}

// Defines Update among the per-frame callbacks, and the lifecycle around it.
struct UpdateOnly : Behaviour {
    Log* log;
    // The log comes in through the constructor because OnEnable writes to it before AddComponent
    // returns.
    explicit UpdateOnly(Log* target) : log(target) {}
    void OnEnable() override { log->push_back("U.OnEnable"); }
    void Start() override { log->push_back("U.Start"); }
    void Update() override { log->push_back("U.Update"); }
    void OnDisable() override { log->push_back("U.OnDisable"); }
};

// Gives the number of behaviours in the fixed, update and late passes, in that order. It uses the
// current world without a null check, so a host must be alive.
std::vector<std::size_t> PassLengths() {
    const detail::World& world = *detail::World::Current();
    return {world.PassLength(detail::kFixedUpdatePass), world.PassLength(detail::kUpdatePass),
            world.PassLength(detail::kLateUpdatePass)};
}

TEST_F(LifecycleTest, ABehaviourDefiningOnlyUpdateTakesNoOtherFramePassButKeepsItsLifecycle) {
    auto u = SceneObject::Create("U")->AddComponent<UpdateOnly>(&log);
    Add(SceneObject::Create("R"), "R");
    host.RunFrames(2);
    // R takes part in all three passes and U in the update pass alone, which gives 1, 2, 1.
    EXPECT_EQ(PassLengths(), (std::vector<std::size_t>{1, 2, 1})) << "fixed, update and late passes";
    EXPECT_EQ(Filter(log, "U."), (Log{"U.OnEnable", "U.Start", "U.Update", "U.Update"}));
    EXPECT_EQ(Filter(log, "R.LateUpdate").size(), 2u);

    u->SetEnabled(false);
    host.RunFrames(1);
    // A disabled behaviour leaves its pass altogether instead of being skipped on every frame.
    EXPECT_EQ(PassLengths(), (std::vector<std::size_t>{1, 1, 1}));
    u->SetEnabled(true);
    host.RunFrames(1);
    EXPECT_EQ(PassLengths(), (std::vector<std::size_t>{1, 2, 1}));
    // Enabling it again puts it back in the pass with a new OnEnable but no second Start.
    EXPECT_EQ(Filter(log, "U."),
              (Log{"U.OnEnable", "U.Start", "U.Update", "U.Update", "U.OnDisable", "U.OnEnable", "U.Update"}));
}

class PrivateLateUpdate : public Behaviour {
public:
    int calls = 0;

private:
    // Private on purpose: code outside the class cannot name this override, yet the virtual call
    // through Behaviour reaches it.
    void LateUpdate() override { ++calls; }
};
struct FixedInBase : Behaviour {
    int calls = 0;
    void FixedUpdate() override { ++calls; }
};
// Declares nothing itself, so looking at the most derived class alone would miss its FixedUpdate.
struct FixedInherited : FixedInBase {};
struct NoFrameCallback : Behaviour {};

TEST_F(LifecycleTest, FrameCallbacksDeclaredPrivatelyOrInABaseClassAreCalled) {
    auto late = SceneObject::Create("L")->AddComponent<PrivateLateUpdate>();
    auto fixed = SceneObject::Create("F")->AddComponent<FixedInherited>();
    SceneObject::Create("N")->AddComponent<NoFrameCallback>();
    host.RunFrames(2);
    EXPECT_EQ(late->calls, 2);
    EXPECT_EQ(fixed->calls, 2);
    // One behaviour each in the fixed and late passes, none in update; NoFrameCallback appears in
    // none of the three.
    EXPECT_EQ(PassLengths(), (std::vector<std::size_t>{1, 0, 1}));
}

}  // namespace
}  // namespace engine
