/*
 * Checks how SingletonBehaviour settles on one instance of a component type, on a live host with
 * its log captured. Panel takes the registering route: AwakeSingleton in Awake claims the place,
 * DestroySingleton in OnDestroy gives it up, and a later Panel loses its whole scene object. Loose
 * and Single register nothing, so Instance() has to search the scene, which succeeds with exactly
 * one match and is not repeated after a failure.
 */
#include "sdk/core/threading/SingletonBehaviour.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu {
namespace {

using engine::LogType;

class Panel : public SingletonBehaviour<Panel> {
public:
    void Awake() override {
        // A refused duplicate leaves here, so s_Created counts the accepted panels and stays at 1
        // in the test below.
        if (!AwakeSingleton()) return;
        ++s_Created;
    }
    void OnDestroy() override { DestroySingleton(); }
    static inline int s_Created = 0;
};

class SingletonBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        Panel::s_Created = 0;
        // The notice about a destroyed duplicate is logged at Info, so the level is lowered for
        // the test and set to Warning afterwards.
        ZVDebugger::SetLogLevel(LogLevel::Info);
    }
    void TearDown() override { ZVDebugger::SetLogLevel(LogLevel::Warning); }
    engine::Host m_Host;
    testing::LogCapture m_Log;
};

TEST_F(SingletonBehaviourTest, ASecondComponentDestroysItsObjectAtOnceAndTheFirstStays) {
    engine::Ref<Panel> first = engine::SceneObject::Create("First")->AddComponent<Panel>();
    engine::Ref<engine::SceneObject> secondObject = engine::SceneObject::Create("Second");
    engine::Ref<Panel> second = secondObject->AddComponent<Panel>();
    // Awake has already run when AddComponent returns, so both refs to the duplicate read as null
    // without a frame in between.
    EXPECT_FALSE(second);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Panel::s_Created, 1);
    EXPECT_EQ(Panel::Instance(), first);
    EXPECT_TRUE(Panel::IsInitialized());
    EXPECT_EQ(m_Log.Count(LogType::Log, "[Info]Trying to instantiate a second instance of singleton class Panel. "
                                        "Additional Instance was destroyed"),
              1);
    // The registered one survives scene changes.
    EXPECT_EQ(first->sceneObject()->scene().name(), "DontDestroyOnLoad");

    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_FALSE(Panel::Instance());
    EXPECT_FALSE(Panel::IsInitialized());
}

// Components that never register themselves, so the scene search is all that finds them.
class Loose : public SingletonBehaviour<Loose> {};
class Single : public SingletonBehaviour<Single> {};

TEST_F(SingletonBehaviourTest, WithNoneRegisteredOneSearchFindsExactlyOneComponent) {
    engine::Ref<Single> single = engine::SceneObject::Create("S")->AddComponent<Single>();
    EXPECT_EQ(Single::Instance(), single);

    engine::Ref<Loose> first = engine::SceneObject::Create("A")->AddComponent<Loose>();
    engine::SceneObject::Create("B")->AddComponent<Loose>();
    EXPECT_FALSE(Loose::Instance());
    EXPECT_EQ(m_Log.Count(LogType::Error, "Expected exactly 1 Loose but found 2."), 1);
    // No further search, even once only one is left.
    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_FALSE(Loose::Instance());
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "Expected exactly"), 1);
}

}  // namespace
}  // namespace dirudu
