#include "home/dialogs/tutorial/guides/FieldOfViewGuides.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "home/dialogs/tests/tutorial/TutorialFixture.h"
#include "home/dialogs/tutorial/CreatePrefabNode.h"
#include "home/dialogs/tutorial/TutorialTemplates.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

class FieldOfViewGuidesTest : public testing::TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        TutorialTemplates::Register();
    }
    void TearDown() override {
        PersistenceDataProxy::isFirstStartUp = false;
        TutorialFixture::TearDown();
    }
    static bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) { return Vector3::Distance(a, b) < tolerance; }
};

TEST_F(FieldOfViewGuidesTest, TheCornersStayAheadOfTheCameraAndFollowItSlowly) {
    Ref<engine::SceneObject> cameraObject = engine::SceneObject::Create("Main Camera");
    cameraObject->AddComponent<engine::Camera>();
    cameraObject->SetTag("MainCamera");
    Ref<engine::Transform> camera = cameraObject->transform();
    camera->SetPosition(Vector3(0, 1, 0));

    Ref<engine::SceneObject> page = engine::SceneObject::Create("Page");
    Ref<FOVWithCamera> follow = page->AddComponent<FOVWithCamera>();
    follow->m_CornersTrans = engine::SceneObject::Create("Corners", page->transform())->transform();
    follow->m_CornersTrans->SetPosition(Vector3(0, 1, 2));
    follow->SetPos();
    EXPECT_NEAR(follow->originDistance, 2.0f, 1e-4f);
    EXPECT_TRUE(Near(follow->m_CornersTrans->position(), Vector3(0, 1, 2)));

    // Turned a quarter to the right, the head is followed by min(1, frame time) of the way a frame.
    camera->SetRotation(engine::Quaternion::Euler(0, 90, 0));
    Frames(1);
    const Vector3 after = follow->m_CornersTrans->position();
    EXPECT_GT(after.x, 0.0f);
    EXPECT_LT(after.x, 0.2f) << "not at once";
    Frames(600);
    EXPECT_TRUE(Near(follow->m_CornersTrans->position(), Vector3(2, 1, 0), 1e-2f));

    // Without the relative distance the frame sits at the camera itself.
    follow->useRelative = false;
    follow->SetPos();
    EXPECT_EQ(follow->originDistance, 0.0f);
    EXPECT_TRUE(Near(follow->m_CornersTrans->position(), Vector3(0, 1, 0)));
}

TEST_F(FieldOfViewGuidesTest, TheDotsShowTheItemsLessThePageAndTheTipFollowsTheGlasses) {
    WriteItems({{"a", "m1"}, {"b", "m1"}, {"c", "m1"}});
    WriteNodes({ManualNode("m1")});
    WriteTips();
    ASSERT_TRUE(Load());
    Ref<engine::SceneObject> page = engine::Templates::Instantiate(std::string("Prefabs/Public/") + TutorialTemplates::FieldOfViewPageName);
    ASSERT_TRUE(page);
    Ref<FovGuideDotView> row = page->GetComponentInChildren<FovGuideDotView>();
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Dots().size(), 2u);
    EXPECT_TRUE(row->Dots()[1]->m_IndexDotSelectingObj->activeSelf());
    EXPECT_TRUE(row->m_DotRoot->sceneObject()->activeSelf()) << "the page's row stays shown";
    row->SetIndexState(0);
    EXPECT_FALSE(row->Dots()[1]->m_IndexDotSelectingObj->activeSelf());
    EXPECT_TRUE(row->m_DotRoot->sceneObject()->activeSelf());

    Localization::SetLanguage("en");
    Ref<FovGuideTip> tip = page->GetComponentInChildren<FovGuideTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->m_Content->text(), Localization::GetText("tutorial_public_tip_adjustnosepad"));
    UseGlasses(ZVDeviceType::ZelvoPlover);
    StartHost();
    TutorialTemplates::Register();
    Localization::SetLanguage("en");
    page = engine::Templates::Instantiate(std::string("Prefabs/Public/") + TutorialTemplates::FieldOfViewPageName);
    tip = page->GetComponentInChildren<FovGuideTip>();
    EXPECT_EQ(tip->m_Content->text(), Localization::GetText("tutorial_public_tip_fourcorners"));
    EXPECT_FALSE(tip->m_Content->text().empty());
}

TEST_F(FieldOfViewGuidesTest, OnlyTheTemplateNodeLetsThePagePlaceItselfAheadOfTheCamera) {
    struct Case {
        const char* kind;
        float distance;
    };
    for (const Case& c : {Case{"CreatePrefabNode", 2.5f}, Case{"CreatePrefabTutorialNode", 0.0f}}) {
        // A new run each: a camera at the origin and the tutorial root 2.5 m ahead of it.
        StartHost();
        TutorialTemplates::Register();
        Ref<engine::SceneObject> cameraObject = engine::SceneObject::Create("Main Camera");
        cameraObject->AddComponent<engine::Camera>();
        cameraObject->SetTag("MainCamera");
        Ref<engine::SceneObject> root = engine::SceneObject::Create("TutorialRoot");
        root->transform()->SetPosition(Vector3(0, 0, 2.5f));
        Views().root = root->transform();
        WriteItems({{"page", "fov"}});
        WriteNodes({std::string("ID=\"fov\" TutorialType=\"") + c.kind +
                    "\" Param=\"{'name':'FOVGuidePage','automove':'false'}\" Trigger=\"Done\""});
        WriteTips();
        ASSERT_TRUE(Load()) << c.kind;
        Manager().Open();
        ASSERT_TRUE(RunUntil([&] { return RunningId() == "fov"; }, 5)) << c.kind;
        auto node = std::dynamic_pointer_cast<CreatePrefabNode>(Manager().CurrentNode());
        ASSERT_TRUE(node) << c.kind;
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(node->CurrentPrefab()); }, 5)) << c.kind;
        Ref<FOVWithCamera> follow = node->CurrentPrefab()->GetComponent<FOVWithCamera>();
        ASSERT_TRUE(follow);
        EXPECT_NEAR(follow->originDistance, c.distance, 1e-3f) << c.kind;
        Manager().Close();
    }
}

TEST_F(FieldOfViewGuidesTest, ATwoPartKeyGivesItsFirstPartOnlyInTheFirstStartRun) {
    struct Case {
        const char* key;
        bool firstStart;
        const char* expected;
    };
    for (const Case& c : {Case{"a|b", true, "a"}, Case{"a|b", false, "b"}, Case{"plain", true, "plain"}, Case{"plain", false, "plain"}}) {
        PersistenceDataProxy::isFirstStartUp = c.firstStart;
        EXPECT_EQ(FovGuideTip::GetRealKey(c.key), c.expected) << c.key << " " << c.firstStart;
    }
}

}  // namespace
}  // namespace dirudu
