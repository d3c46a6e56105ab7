/*
 * Checks how RootView finds, loads and registers its instances, one for each key. Templates are
 * factories registered under a path; the tests count how often a factory runs and give its object
 * a name, key and position that a load should or shouldn't change. The direct calls finish at
 * once, while the coroutine forms need frames to pass before they answer. The last test uses the
 * template that RootView registers itself and checks that the view follows the head.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Camera.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "sdk/core/ZVDebugger.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/Templates.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/views/RootView.h"

namespace dirudu {
namespace {

// The factory's odd position and its "Preset" key make it visible that GetOrLoad moves the view to
// the origin and gives it the requested key as name and registration.
TEST(RootViewTest, OneInstancePerKeyAndANewOneAfterDestruction) {
    engine::Host host;
    int built = 0;
    engine::Templates::Register(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, [&] {
        ++built;
        auto object = engine::SceneObject::Create("Template");
        object->transform()->SetPosition(engine::Vector3(1, 2, 3));
        object->AddComponent<RootView>()->multitonKey = "Preset";
        return object;
    });
    auto first = RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    auto second = RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first->sceneObject()->name(), "RootView_FollowCamera");
    EXPECT_FLOAT_EQ(first->transform()->position().y, 0.0f);
    EXPECT_EQ(RootView::GetInstance("RootView_FollowCamera").Get(), first.Get());

    // A second view made under a taken key destroys itself.
    auto duplicate = engine::Templates::Instantiate(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH);
    EXPECT_FALSE(duplicate);

    // Destroying at once must also drop the registration, as no frame runs before the lookup
    // below.
    engine::Object::DestroyImmediate(first->sceneObject());
    EXPECT_FALSE(RootView::GetInstance("RootView_FollowCamera"));
    auto again = RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    ASSERT_TRUE(again);
    // The builds are the first view, the duplicate, which was built before it gave way, and this
    // one.
    EXPECT_EQ(built, 3);
    // The factory refers to the local counter, so its registration must end before that variable
    // does.
    engine::Templates::Unregister(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH);
}

TEST(RootViewTest, MissingTemplateIsLoggedAndAnswersNothing) {
    engine::Host host;
    testing::LogCapture log;
    EXPECT_FALSE(RootView::Load("View/Nope", "Key"));
    // Load logs the plain text; the coroutine form puts "[Error]" in front of it, as a test below
    // checks.
    EXPECT_EQ(log.Count(engine::LogType::Error, "root view: missing root view prefab View/Nope"), 1);
}

// Adds nothing to Behaviour; it gives the tests a component on which to start coroutines.
class RoutineOwner : public engine::Behaviour {};

// A template whose root is named "Template" and whose view carries the preset key "Preset".
class RootViewLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Templates::Register(k_Path, [this] {
            ++m_Built;
            auto object = engine::SceneObject::Create("Template");
            object->transform()->SetPosition(engine::Vector3(1, 2, 3));
            object->AddComponent<RootView>()->multitonKey = "Preset";
            return object;
        });
        m_Owner = engine::SceneObject::Create("Owner")->AddComponent<RoutineOwner>();
    }
    // The log level is set through a static call and outlasts the fixture, so each test hands on
    // the same level.
    void TearDown() override { ZVDebugger::SetLogLevel(ZVDebugger::Level::Warning); }

    static constexpr const char* k_Path = "View/Test";
    engine::Host m_Host;
    testing::LogCapture m_Log;
    // Counts factory runs, including those whose view destroys itself and is never handed out.
    int m_Built = 0;
    engine::Ref<RoutineOwner> m_Owner;
};

// Follows two keys: "Preset", set by the factory and registered when the view is created, and
// "Other", which the load writes into the field afterwards. Lookup goes by the first, so
// GetInstance("Other") finds nothing although the view carries that key.
TEST_F(RootViewLoadTest, CoLoadHandsOutTheInstanceWithTheKeyButNeitherRenamesNorRegistersIt) {
    std::vector<engine::Ref<RootView>> answers;
    RootView::LoadAsync(k_Path, "Other", [&](engine::Ref<RootView> view) { answers.push_back(view); });
    EXPECT_TRUE(answers.empty()) << "built a frame later";
    m_Host.RunFrames(2);
    ASSERT_EQ(answers.size(), 1u);
    auto view = answers[0];
    ASSERT_TRUE(view);
    EXPECT_EQ(view->multitonKey, "Other");
    EXPECT_EQ(view->sceneObject()->name(), "Template");
    // The factory placed the object at (1, 2, 3), so zeros show that the load reset the position
    // even though it left the name alone.
    EXPECT_FLOAT_EQ(view->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(view->transform()->position().z, 0.0f);
    EXPECT_FALSE(RootView::GetInstance("Other"));
    EXPECT_EQ(RootView::GetInstance("Preset").Get(), view.Get()) << "its creation step registered the preset key";

    // The preset key is taken: a second load gives way in its creation step, with no callback
    // and no missing-template line.
    RootView::LoadAsync(k_Path, "Third", [&](engine::Ref<RootView> other) { answers.push_back(other); });
    m_Host.RunFrames(2);
    // The factory ran a second time, yet there is still one answer: the new view was gone before
    // the callback could be given it.
    EXPECT_EQ(m_Built, 2);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(m_Log.CountContaining(engine::LogType::Error, "missing root view prefab"), 0);
}

TEST_F(RootViewLoadTest, CoLoadOfAMissingTemplateLogsThroughTheGlassesLoggerAndCallsNothing) {
    bool called = false;
    m_Owner->StartCoroutine(RootView::CoLoad("View/Nope", "Key", [&](engine::Ref<RootView>) { called = true; }));
    m_Host.RunFrames(3);
    EXPECT_FALSE(called);
    // Count compares the whole line, so the prefix is part of what is checked.
    EXPECT_EQ(m_Log.Count(engine::LogType::Error, "[Error]root view: missing root view prefab View/Nope"), 1);
}

TEST_F(RootViewLoadTest, CoGetOrLoadAnswersTheLiveViewAtOnceOrWaitsForTheLoad) {
    std::vector<engine::Ref<RootView>> answers;
    auto record = [&](engine::Ref<RootView> view) { answers.push_back(view); };
    // The key asked for is the factory's own. Under a different key the loaded view wouldn't be
    // registered, and the second request below would build again.
    engine::RoutineHandle loading = m_Owner->StartCoroutine(RootView::CoGetOrLoad(k_Path, "Preset", record));
    EXPECT_TRUE(loading.IsRunning());
    m_Host.RunFrames(3);
    EXPECT_FALSE(loading.IsRunning());
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);

    engine::RoutineHandle live = m_Owner->StartCoroutine(RootView::CoGetOrLoad(k_Path, "Preset", record));
    // The coroutine ends inside StartCoroutine, so the answer is there without a frame.
    EXPECT_FALSE(live.IsRunning()) << "a live view is answered without waiting";
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].Get(), answers[0].Get());
    EXPECT_EQ(m_Built, 1);

    // A missing callback is allowed either way.
    m_Owner->StartCoroutine(RootView::CoGetOrLoad(k_Path, "Preset", nullptr));
    // The first call without a callback met a live view; destroying that view sends the next call
    // through a real load, the second build.
    engine::Object::DestroyImmediate(answers[0]->sceneObject());
    m_Owner->StartCoroutine(RootView::CoGetOrLoad(k_Path, "Preset", nullptr));
    m_Host.RunFrames(3);
    EXPECT_EQ(m_Built, 2);
}

TEST(RootViewFollowCamera, TheRegisteredTemplateFollowsTheHeadAndHasItsCanvas) {
    engine::Host host;
    // Registers the real template, so this test covers its contents as well as the lookup.
    RootView::RegisterTemplates();
    auto view = RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    ASSERT_TRUE(view);
    EXPECT_EQ(RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY).Get(),
              view.Get());
    EXPECT_FALSE(engine::Templates::Instantiate(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH))
        << "a second one under the taken key gives way";
    engine::Ref<engine::Transform> canvas = view->transform()->Find("Canvas");
    ASSERT_TRUE(canvas);
    auto ui = canvas->GetComponent<engine::Canvas>();
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->renderMode(), engine::RenderMode::WorldSpace);

    // The head appears after the view, which must therefore pick it up while running. The tag and
    // the camera make this object the main camera.
    auto head = engine::SceneObject::Create("Head");
    head->SetTag("MainCamera");
    head->AddComponent<engine::Camera>();
    head->transform()->SetPositionAndRotation(engine::Vector3(0.5f, 1.6f, -2.0f), engine::Quaternion::Euler(0, 90, 0));
    // Leaves the view some frames to find the head and copy its pose.
    host.RunFrames(3);
    EXPECT_FLOAT_EQ(view->transform()->position().y, 1.6f);
    EXPECT_FLOAT_EQ(view->transform()->position().z, -2.0f);
    EXPECT_TRUE(view->transform()->rotation() == head->transform()->rotation());
}

}  // namespace
}  // namespace dirudu
