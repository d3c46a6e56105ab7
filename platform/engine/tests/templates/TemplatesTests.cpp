/*
 * Registers builder functions under paths and checks what Templates makes of them: placement, the
 * moment of Awake, failure and the deferred variant. While a builder runs, the components it adds
 * do not wake; Awake and OnEnable follow once the builder has returned and the result is active in
 * its hierarchy. That delay lets a builder add a component first and fill its fields afterwards.
 * It also lets a failed build disappear without a single callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/templates/TemplateRequest.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::Recorder;
using Log = std::vector<std::string>;

// Copies content when Awake runs, so a test can compare what the component saw then with the
// finished hierarchy.
struct Dialog : Recorder {
    Ref<Transform> content;
    Ref<Transform> contentAtAwake;
    void Awake() override {
        contentAtAwake = content;
        Recorder::Awake();
    }
};

struct TemplatesTest : ::testing::Test {
    Log log;
    Host host;
    void SetUp() override {
        Templates::Register("Views/Dialogs/Confirm", [this] {
            auto root = SceneObject::Create("Confirm");
            auto content = SceneObject::Create("Content", root->transform());
            content->transform()->SetLocalPosition({0, 1, 0});
            auto dialog = root->AddComponent<Dialog>();
            dialog->log = &log;
            dialog->label = "Dialog";
            // Set after AddComponent, so Awake would see an empty reference if it ran inside that
            // call.
            dialog->content = content->transform();
            root->transform()->SetLocalPosition({5, 0, 0});
            return root;
        });
    }
};

TEST_F(TemplatesTest, InstantiateBuildsUnderTheParentKeepingLocalValues) {
    auto parent = SceneObject::Create("Canvas");
    parent->transform()->SetPosition({0, 0, 10});
    auto view = Templates::Instantiate("Views/Dialogs/Confirm", parent->transform());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->transform()->parent(), parent->transform());
    // The template's local offset (5, 0, 0) is kept under a parent at (0, 0, 10), which gives a
    // world position of (5, 0, 10). Keeping the world position instead would have left z at 0.
    EXPECT_NEAR(view->transform()->position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(view->transform()->position().z, 10.0f, 1e-5f);
    auto dialog = view->GetComponent<Dialog>();
    EXPECT_EQ(dialog->contentAtAwake, view->transform()->Find("Content")) << "Awake sees the wired fields";
    EXPECT_EQ(log, (Log{"Dialog.Awake", "Dialog.OnEnable"}));

    auto second = Templates::Instantiate("Views/Dialogs/Confirm", Vector3{1, 2, 3}, Quaternion::identity);
    EXPECT_NE(second, view);
    // The template's root has y 0, so the 2 comes from the position passed in the call.
    EXPECT_NEAR(second->transform()->position().y, 2.0f, 1e-5f);
}

TEST_F(TemplatesTest, InactiveParentDefersAwake) {
    auto parent = SceneObject::Create("Hidden");
    parent->SetActive(false);
    auto view = Templates::Instantiate("Views/Dialogs/Confirm", parent->transform());
    // The view exists and can be used, but its callbacks wait until the parent is active; code
    // that relies on Awake must not assume it ran during Instantiate.
    EXPECT_TRUE(view);
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (Log{"Dialog.Awake", "Dialog.OnEnable"}));
}

TEST_F(TemplatesTest, UnknownOrFailingTemplatesAnswerNullAndLeaveNothing) {
    LogCapture capture;
    EXPECT_FALSE(Templates::Instantiate("Views/Missing"));
    EXPECT_TRUE(capture.Contains(LogType::Error, "Views/Missing"));

    Templates::Register("Views/Broken", [this]() -> Ref<SceneObject> {
        auto root = SceneObject::Create("Half");
        root->AddComponent<Dialog>()->log = &log;
        // Thrown after an object and a component already exist, so the cleanup has something to
        // remove.
        throw std::runtime_error("builder broke");
    });
    // The exception does not reach the caller: it is logged, the half-built object is destroyed
    // and the answer is null. Since Dialog never woke, not even OnDestroy appears in the log.
    EXPECT_FALSE(Templates::Instantiate("Views/Broken"));
    EXPECT_TRUE(capture.Contains(LogType::Exception, "builder broke"));
    EXPECT_FALSE(SceneObject::Find("Half"));
    EXPECT_TRUE(log.empty()) << "nothing of a failed build awoke";

    Templates::Register("Views/Outer", [] {
        auto root = SceneObject::Create("Outer");
        // Runs inside another builder, so the cleanup must remove what the inner build made and
        // leave Outer, which was created earlier and is still being built.
        EXPECT_FALSE(Templates::Instantiate("Views/Broken", root->transform()));
        return root;
    });
    EXPECT_TRUE(Templates::Instantiate("Views/Outer")) << "a nested failure leaves the outer build alone";
    EXPECT_TRUE(Templates::Exists("Views/Outer"));
    // Holds the list as it was before Unregister; the list is fetched again afterwards for the
    // second comparison.
    const std::vector<std::string> paths = Templates::Paths();
    EXPECT_NE(std::find(paths.begin(), paths.end(), "Views/Outer"), paths.end());
    Templates::Unregister("Views/Outer");
    EXPECT_FALSE(Templates::Exists("Views/Outer"));
    const std::vector<std::string> after = Templates::Paths();
    EXPECT_EQ(std::find(after.begin(), after.end(), "Views/Outer"), after.end()) << "an unregistered path is not listed";
}

TEST_F(TemplatesTest, InstantiateAsyncCompletesNextFrame) {
    auto request = Templates::InstantiateAsync("Views/Dialogs/Confirm");
    // The builder has not run at this point: the request is pending and no Confirm object can be
    // found until the next frame.
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(SceneObject::Find("Confirm"));
    host.RunFrames(1);
    EXPECT_TRUE(request->isDone());
    ASSERT_TRUE(request->result());
    EXPECT_EQ(request->result()->name(), "Confirm");
}

}  // namespace
}  // namespace engine
