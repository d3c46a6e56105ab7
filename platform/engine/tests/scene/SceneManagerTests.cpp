/*
 * Registers two scenes as builder functions and checks how loading, unloading and keeping objects
 * play out over frames. LoadScene and the async calls only queue work; the next Host::RunFrames
 * runs the builder, wakes the new objects, raises the events and completes the operations. The
 * fixture keeps two lists for this: log holds component callbacks, events holds the scene
 * notifications. A LogCapture is created right before the calls expected to fail, so its counts
 * cover just those.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/routine/AsyncOperation.h"
#include "engine/scene/SceneManager.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::Recorder;
using Log = std::vector<std::string>;

// Keeps what value was when Awake ran. The -1 start differs from both the default 0 and the
// builder's 42, so a missing Awake, an Awake that came too early and a correct one can be told
// apart.
struct Wired : Recorder {
    int value = 0;
    int valueAtAwake = -1;
    void Awake() override {
        valueAtAwake = value;
        Recorder::Awake();
    }
};

struct SceneTest : ::testing::Test {
    Log log;
    Host host;
    Log events;

    // The order of registration gives the build indices: Menu gets 0 and Level gets 1, which the
    // tests rely on.
    void SetUp() override {
        SceneManager::AddScene("Menu", [this](Scene scene) {
            auto root = SceneObject::Create("MenuRoot");
            auto w = root->AddComponent<Wired>();
            w->log = &log;
            w->label = "Menu";
            w->value = 42;  // set after AddComponent, seen by Awake
            SceneObject::Create("MenuChild", root->transform());
            // Objects made inside a builder land in the scene being loaded, without being told
            // which one that is.
            EXPECT_EQ(root->scene(), scene);
        });
        SceneManager::AddScene("Level", [this](Scene) {
            auto w = SceneObject::Create("LevelRoot")->AddComponent<Wired>();
            w->log = &log;
            w->label = "Level";
        });
        SceneManager::sceneLoaded().Subscribe(
            [this](Scene s, LoadSceneMode m) { events.push_back("loaded " + s.name() + (m == LoadSceneMode::Single ? " single" : " additive")); });
        SceneManager::sceneUnloaded().Subscribe([this](Scene s) { events.push_back("unloaded " + s.name()); });
    }
};

TEST_F(SceneTest, ScenesByIndexAndName) {
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::GetBuildIndex("Level"), 1);
    EXPECT_EQ(SceneManager::GetBuildIndex("Nope"), -1);
    SceneManager::LoadScene(0);
    EXPECT_FALSE(SceneManager::GetSceneByName("Menu").IsValid()) << "a load takes effect at the next frame";
    host.RunFrames(1);
    Scene menu = SceneManager::GetActiveScene();
    EXPECT_EQ(menu.name(), "Menu");
    EXPECT_EQ(menu.buildIndex(), 0);
    EXPECT_TRUE(menu.isLoaded());
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    ASSERT_EQ(menu.rootCount(), 1);
    auto wired = menu.GetRootObjects()[0]->GetComponent<Wired>();
    EXPECT_EQ(wired->valueAtAwake, 42) << "Awake runs after the builder wired the components";
    // A single frame covers the load, the waking of the objects and their first Start, Update and
    // LateUpdate.
    EXPECT_EQ(log, (Log{"Menu.Awake", "Menu.OnEnable", "Menu.Start", "Menu.Update", "Menu.LateUpdate"}));

    SceneManager::LoadScene("Level");
    host.RunFrames(1);
    // Handles to the old scene and references to its components outlive the load but test as
    // invalid, so code that keeps them must check before use.
    EXPECT_FALSE(menu.IsValid());
    EXPECT_FALSE(wired);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Level");
    EXPECT_EQ(SceneManager::GetSceneByBuildIndex(1), SceneManager::GetActiveScene());
    // A single load unloads the old scene before it reports the new one. The first entry is for
    // Untitled, the scene that was there before anything was loaded.
    EXPECT_EQ(events, (Log{"unloaded Untitled", "loaded Menu single", "unloaded Menu", "loaded Level single"}));

    LogCapture capture;
    SceneManager::LoadScene("Missing");
    // Two scenes are registered, so index 9 is out of range: the answer is a null operation and an
    // error in the log, with no exception.
    EXPECT_EQ(SceneManager::LoadSceneAsync(9), nullptr);
    EXPECT_EQ(capture.Count(LogType::Error), 2u);
    // A refused registration answers -1 in place of an index. It comes after the error count, so
    // that count does not include it.
    EXPECT_EQ(SceneManager::AddScene("Level", nullptr), -1);
}

TEST_F(SceneTest, AdditiveLoadsAndUnload) {
    SceneManager::LoadScene("Menu");
    host.RunFrames(1);
    SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    host.RunFrames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    // An additive load leaves the active scene as it was; new objects do not go to Level just
    // because it came last.
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_TRUE(SceneObject::Find("LevelRoot"));

    auto unload = SceneManager::UnloadSceneAsync("Level");
    ASSERT_NE(unload, nullptr);
    EXPECT_FALSE(unload->isDone());
    host.RunFrames(1);
    EXPECT_TRUE(unload->isDone());
    EXPECT_FALSE(SceneObject::Find("LevelRoot"));
    EXPECT_EQ(testing::Filter(log, "Level.OnDestroy").size(), 1u);
    EXPECT_EQ(events.back(), "unloaded Level");

    LogCapture capture;
    // Menu is the one scene left after Level went, so the request is refused with a null
    // operation.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Menu"), nullptr) << "the last loaded scene stays";
    EXPECT_EQ(capture.Count(LogType::Error), 1u);
}

TEST_F(SceneTest, AsyncLoadStopsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("Menu");
    ASSERT_NE(op, nullptr);
    op->SetAllowSceneActivation(false);
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    // With activation held back, progress stops at 0.9 however many frames run, and the builder is
    // not called: there is no MenuRoot and no callback in the log.
    host.RunFrames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(SceneObject::Find("MenuRoot"));
    EXPECT_TRUE(log.empty());

    bool routineSawIt = false;
    auto watcher = SceneObject::Create("Watcher");
    // Without this the single load would destroy the watcher together with its scene, and the
    // routine waiting on the operation would stop with its host.
    Object::DontDestroyOnLoad(watcher);
    auto runner = watcher->AddComponent<Recorder>();
    auto watch = [&](std::shared_ptr<AsyncOperation> operation) -> Routine {
        co_await operation;
        routineSawIt = SceneObject::Find("MenuRoot") ? true : false;
    };
    runner->StartCoroutine(watch(op));

    bool completed = false;
    op->OnCompleted([&](AsyncOperation&) { completed = true; });
    op->SetAllowSceneActivation(true);
    // One frame is enough for everything: the scene is built, the operation completes, its handler
    // runs and the waiting routine resumes. Finding MenuRoot in the routine shows that the objects
    // exist before waiters go on.
    host.RunFrames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(routineSawIt);
    EXPECT_TRUE(watcher) << "kept across the single load";
    EXPECT_EQ(watcher->scene().name(), "DontDestroyOnLoad");
    // The scene that holds kept objects is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, ObjectsKeptAcrossLoadsAndFoundByType) {
    auto keeper = SceneObject::Create("Keeper");
    auto child = SceneObject::Create("KeeperChild", keeper->transform());
    auto recorder = keeper->AddComponent<Recorder>();
    LogCapture capture;
    Object::DontDestroyOnLoad(child);
    EXPECT_EQ(capture.Count(LogType::Warning), 1u) << "only roots can be kept";
    // Passing a component keeps its whole object, and the child moves along with its parent.
    Object::DontDestroyOnLoad(recorder);
    SceneManager::LoadScene("Level");
    host.RunFrames(1);
    SceneManager::LoadScene("Menu");
    host.RunFrames(1);
    EXPECT_TRUE(child);
    EXPECT_EQ(child->scene(), keeper->scene());
    auto all = Object::FindObjectsOfType<Recorder>();
    // Wired derives from Recorder, so the search finds the one on MenuRoot beside the keeper's
    // own. The one from Level went when Menu replaced it, which leaves two.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name(), "MenuRoot") << "loaded scenes in load order, the kept scene last";
    EXPECT_EQ(all[1], recorder);
}

}  // namespace
}  // namespace engine
