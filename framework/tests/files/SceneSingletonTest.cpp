/*
 * Drives SceneSingleton through three otherwise empty component types: the search that Instance()
 * makes for placed copies, the registration a copy makes on waking, and the destruction of surplus
 * copies. Each test takes a type of its own, so registration left by one test cannot colour the
 * next. PlaceInactive and Reader work together to call Instance() at the one moment when copies
 * exist but none has woken yet.
 */
#include "framework/files/SceneSingleton.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;

class ScanManager : public SceneSingleton<ScanManager> {};
class MessagePanel : public SceneSingleton<MessagePanel> {};
class VideoEngine : public SceneSingleton<VideoEngine> {};

// Reads an Instance from its own creation step, before later components of its object ran theirs.
class Reader : public engine::Behaviour {
public:
    std::function<void()> onAwake;
    void Awake() override {
        if (onAwake) onAwake();
    }
};

// An inactive object holding a reader and `count` components of T, in that order.
template <class T>
Ref<SceneObject> PlaceInactive(int count, std::function<void()> onReaderAwake) {
    Ref<SceneObject> holder = SceneObject::Create("Holder");
    // Switched off before anything is added, so that no creation step runs until the caller
    // activates the holder; the reader then goes first.
    holder->SetActive(false);
    holder->AddComponent<Reader>()->onAwake = std::move(onReaderAwake);
    for (int i = 0; i < count; ++i) holder->AddComponent<T>();
    return holder;
}

TEST(SceneSingletonTest, SeveralPlacedCopiesAreAnErrorAndAreSearchedOnce) {
    engine::Host host;
    testing::LogCapture log;
    Ref<ScanManager> seen;
    // Both copies are present but unregistered when the reader asks, so the search counts two,
    // logs the error and yields null.
    Ref<SceneObject> holder = PlaceInactive<ScanManager>(2, [&] { seen = ScanManager::Instance(); });
    holder->SetActive(true);
    EXPECT_FALSE(seen);
    EXPECT_EQ(log.Count(LogType::Error, "Expected exactly 1 " + TypeFullName<ScanManager>() + " but found 2."), 1);
    // The search is not repeated; the first copy has registered itself meanwhile.
    log.Clear();
    EXPECT_TRUE(ScanManager::Instance());
    EXPECT_EQ(log.CountStartingWith(LogType::Error, "Expected exactly 1"), 0);
}

TEST(SceneSingletonTest, ASecondCopyDestroysItself) {
    engine::Host host;
    testing::LogCapture log;
    Ref<MessagePanel> first = SceneObject::Create("Panel")->AddComponent<MessagePanel>();
    EXPECT_TRUE(MessagePanel::IsInitialized());
    Ref<SceneObject> otherObject = SceneObject::Create("Other");
    Ref<MessagePanel> second = otherObject->AddComponent<MessagePanel>();
    EXPECT_EQ(log.Count(LogType::Log, "Trying to instantiate a second instance of singleton class MessagePanel. "
                                      "Additional Instance was destroyed"),
              1);
    // The log line is written while the component is being added, but the destruction itself waits
    // for the frame to end, hence one frame here.
    host.RunFrames(1);
    EXPECT_FALSE(second) << "the copy is destroyed at the end of the frame";
    EXPECT_TRUE(otherObject) << "only the component goes, not its object";
    EXPECT_EQ(MessagePanel::Instance().Get(), first.Get());
}

TEST(SceneSingletonTest, DestroyingTheRegisteredOneRearmsTheSearch) {
    engine::Host host;
    Ref<VideoEngine> found;
    Ref<SceneObject> holder = PlaceInactive<VideoEngine>(1, [&] { found = VideoEngine::Instance(); });
    holder->SetActive(true);
    ASSERT_TRUE(found) << "found by the search before its own creation step";

    // Immediate destruction lets the next line check the registration without running a frame.
    engine::Object::DestroyImmediate(found);
    EXPECT_FALSE(VideoEngine::IsInitialized());
    Ref<VideoEngine> again;
    Ref<SceneObject> next = PlaceInactive<VideoEngine>(1, [&] { again = VideoEngine::Instance(); });
    next->SetActive(true);
    EXPECT_TRUE(again) << "the search runs again after the registered one is gone";
}

}  // namespace
}  // namespace dirudu
