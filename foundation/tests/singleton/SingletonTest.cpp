/*
 * Checks how two singleton bases create, find and end their instance, using real scene objects and
 * the captured log. DefaultValuePattern ignores a hand-placed component and ends only with its
 * registered instance, whereas Singleton adopts a placed one and ends when another instance of the
 * type goes. After that end a read gives null and logs a warning. The last test builds two hosts
 * in turn to show that the ended state does not carry over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "foundation/singleton/DefaultValuePattern.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu::singleton_test {

class DefaultService : public DefaultValuePattern<DefaultService> {};
class SceneService : public Singleton<SceneService> {};
class AwakeReader : public Singleton<AwakeReader> {
public:
    // Reads the singleton while it is still being created, the moment at which a careless read
    // could start a second creation.
    void Awake() override { SeenInAwake = Instance().Get(); }
    // Starts as a non-null marker that is never dereferenced. A null found later therefore proves
    // that Awake ran and was given null, not that the field was left untouched.
    AwakeReader* SeenInAwake = reinterpret_cast<AwakeReader*>(1);
};

using engine::LogType;
using engine::Object;
using engine::Ref;
using engine::SceneObject;

class SingletonBases : public ::testing::Test {
protected:
    engine::Host m_Host;
    dirudu::testing::LogCapture m_Log;

    static int ObjectsNamed(const std::string& name) {
        int count = 0;
        for (const auto& transform : Object::FindObjectsOfType<engine::Component>(true)) {
            // The search yields components, so an object with two of them turns up twice. Counting
            // only the component that GetComponent returns makes it count once.
            if (transform->name() == name && transform->sceneObject()->GetComponent<engine::Component>() == transform)
                ++count;
        }
        return count;
    }
};

TEST_F(SingletonBases, DefaultValuePatternCreatesOneNamedPersistentObject) {
    const std::string typeName = "dirudu.singleton_test.DefaultService";
    // A hand-placed instance is never adopted.
    Ref<SceneObject> placed = SceneObject::Create("placed");
    Ref<DefaultService> handPlaced = placed->AddComponent<DefaultService>();

    Ref<DefaultService> first = DefaultService::Instance();
    ASSERT_TRUE(first);
    // The placed component existed before the first read, yet the read made a separate object.
    EXPECT_FALSE(first == handPlaced);
    EXPECT_TRUE(DefaultService::Instance() == first);
    EXPECT_EQ(first->name(), "(default) " + typeName);
    EXPECT_EQ(ObjectsNamed("(default) " + typeName), 1);
    EXPECT_EQ(m_Log.Count(LogType::Log, "[Default] An instance of " + typeName + " is needed in the scene, so '(default) " +
                                            typeName + " (engine.SceneObject)' was created with DontDestroyOnLoad."),
              1);

    // Destroying another T changes nothing.
    Object::DestroyImmediate(placed);
    EXPECT_TRUE(DefaultService::Instance() == first);
    EXPECT_FALSE(DefaultService::applicationIsQuitting());

    // Destroying the registered one ends it for the run, with a warning on every read.
    Object::DestroyImmediate(first->sceneObject());
    // No frame is run first: DestroyImmediate has to take effect before it returns, unlike the
    // Destroy call used further down.
    EXPECT_TRUE(DefaultService::applicationIsQuitting());
    EXPECT_FALSE(DefaultService::Instance());
    EXPECT_FALSE(DefaultService::Instance());
    const std::string warning =
        "[Default] Instance " + typeName + " already destroyed on application quit.Won't create again - returning null.";
    // One warning for each of the two Instance reads above; asking applicationIsQuitting adds
    // none.
    EXPECT_EQ(m_Log.Count(LogType::Warning, warning), 2);
    // The refused reads must not have built a replacement object.
    EXPECT_EQ(ObjectsNamed("(default) " + typeName), 0);
}

TEST_F(SingletonBases, SingletonAdoptsAPlacedInstance) {
    Ref<SceneObject> placed = SceneObject::Create("Placed Service");
    Ref<SceneService> existing = placed->AddComponent<SceneService>();
    EXPECT_TRUE(SceneService::Instance() == existing);
    // The logged name is that of the scene object holding the component, not the type name.
    EXPECT_EQ(m_Log.Count(LogType::Log, "[Singleton] Using instance already created: Placed Service"), 1);
    EXPECT_EQ(ObjectsNamed("(singleton) dirudu.singleton_test.SceneService"), 0);
}

TEST_F(SingletonBases, SingletonCreatesItsOwnObjectAndEndsWhenAnyInstanceGoes) {
    const std::string typeName = "dirudu.singleton_test.SceneService";
    Ref<SceneService> created = SceneService::Instance();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->name(), "(singleton) " + typeName);
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Log, "[Singleton] An instance of " + typeName +
                                                        " is needed in the scene, so '(singleton) " + typeName),
              1);

    // An unregistered T going away also ends the singleton.
    Ref<SceneObject> other = SceneObject::Create("other");
    // This component is not the one Instance returned. Under DefaultValuePattern its loss would
    // change nothing, but here it ends the singleton.
    other->AddComponent<SceneService>();
    Object::Destroy(other);
    // Destroy is deferred, so a frame has to run before the quitting flag can be checked.
    m_Host.RunFrames(1);
    EXPECT_TRUE(SceneService::applicationIsQuitting());
    EXPECT_FALSE(SceneService::Instance());
    EXPECT_EQ(m_Log.Count(LogType::Warning, "[Singleton] Instance " + typeName +
                                                " already destroyed on application quit.Won't create again - returning null."),
              1);
}

TEST_F(SingletonBases, ReadingTheInstanceDuringItsOwnCreationCreatesNoSecond) {
    Ref<AwakeReader> reader = AwakeReader::Instance();
    ASSERT_TRUE(reader);
    // The nested read got null, since the instance was not yet registered during Awake; the count
    // below confirms that one object was made.
    EXPECT_EQ(reader->SeenInAwake, nullptr);
    EXPECT_EQ(ObjectsNamed("(singleton) dirudu.singleton_test.AwakeReader"), 1);
}

TEST(SingletonRuns, EveryHostStartsAfresh) {
    // The teardown of one host destroys the instance; the next host's run is not affected.
    for (int run = 0; run < 2; ++run) {
        // Declared inside the loop so that each pass destroys its host before the next one is
        // built.
        engine::Host host;
        Ref<DefaultService> service = DefaultService::Instance();
        ASSERT_TRUE(service) << run;
        // On the second pass this shows that the flag is clear again, although the first instance
        // was destroyed with its host.
        EXPECT_FALSE(DefaultService::applicationIsQuitting());
        host.RunFrames(1);
    }
}

}  // namespace dirudu::singleton_test
