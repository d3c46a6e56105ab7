#include "home/dialogs/tutorial/guides/ControllerGuides.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/templates/Templates.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/tests/support/EmulatedControllerFixture.h"
#include "home/dialogs/tests/tutorial/TutorialFixture.h"
#include "home/dialogs/tutorial/TutorialTemplates.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/providers/EditorControllerProvider.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::Ref;

// The guides that read the emulated controller, with the tutorial's pending step as their report.
class ControllerGuidesInputTest : public testing::EmulatedControllerFixture {
protected:
    void SetUp() override {
        EmulatedControllerFixture::SetUp();
        EditorControllerProvider::SetControllerRotation(engine::Quaternion::identity);
        Frames(2);
    }
    void TearDown() override {
        EditorControllerProvider::SetControllerButtonState(ControllerButton::HOME, 0);
        EditorControllerProvider::SetControllerRotation(engine::Quaternion::identity);
        TutorialTriggerManager::Instance().KillNextTween();
        InputFixture::TearDown();
    }
    static bool StepPending() { return TutorialTriggerManager::Instance().NextTween.IsActive(); }
    void PressHome() {
        EditorControllerProvider::SetControllerButtonState(ControllerButton::HOME, 1);
        Frames(2);
        EditorControllerProvider::SetControllerButtonState(ControllerButton::HOME, 0);
        Frames(2);
    }
};

TEST_F(ControllerGuidesInputTest, ALaserSwingOfMoreThanSevenDegreesMovesTheTutorialOnOnce) {
    Ref<LaserShakeGuide> guide = engine::SceneObject::Create("Guide")->AddComponent<LaserShakeGuide>();
    Frames(1);
    EditorControllerProvider::SetControllerRotation(engine::Quaternion::Euler(0, 6.99f, 0));
    Frames(3);
    EXPECT_FALSE(guide->m_IsNext) << "up to 7 degrees";
    EXPECT_FALSE(StepPending());
    EditorControllerProvider::SetControllerRotation(engine::Quaternion::Euler(0, 7.1f, 0));
    Frames(3);
    EXPECT_TRUE(guide->m_IsNext);
    EXPECT_TRUE(StepPending());
    // Back at the start and out again: still the one step.
    TutorialTriggerManager::Instance().KillNextTween();
    EditorControllerProvider::SetControllerRotation(engine::Quaternion::identity);
    Frames(3);
    EditorControllerProvider::SetControllerRotation(engine::Quaternion::Euler(0, -9.0f, 0));
    Frames(3);
    EXPECT_FALSE(StepPending());
}

TEST_F(ControllerGuidesInputTest, TheHomeLessonTakesTwoPressesAndNoMore) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Guide");
    object->SetActive(false);
    Ref<ClickHomeOperateGuide> guide = object->AddComponent<ClickHomeOperateGuide>();
    guide->m_FrameObj = engine::SceneObject::Create("Frame", object->transform());
    guide->m_HomeIconObj = engine::SceneObject::Create("Icon", object->transform());
    object->SetActive(true);
    EXPECT_TRUE(guide->m_FrameObj->activeSelf());
    EXPECT_FALSE(guide->m_HomeIconObj->activeSelf());
    PressHome();
    EXPECT_TRUE(guide->m_IsClickHome);
    EXPECT_TRUE(guide->m_HomeIconObj->activeSelf());
    EXPECT_FALSE(StepPending());
    PressHome();
    EXPECT_TRUE(guide->m_IsExit);
    EXPECT_FALSE(guide->m_HomeIconObj->activeSelf());
    EXPECT_TRUE(StepPending());
    TutorialTriggerManager::Instance().KillNextTween();
    PressHome();
    EXPECT_FALSE(StepPending()) << "a third press does nothing";
}

// The guides from their templates in a running tutorial.
class ControllerGuidesTest : public testing::TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        TutorialTemplates::Register();
    }
    void TearDown() override {
        SharedSettings::_Carrier().clear();
        TutorialFixture::TearDown();
    }
    static Ref<engine::SceneObject> Make(const char* name) { return engine::Templates::Instantiate(std::string("Prefabs/Public/") + name); }
};

TEST_F(ControllerGuidesTest, TheControllerModelShowsItsEditionsPictureAndTheKoreanHighlight) {
    struct Case {
        const char* carrier;
        Ref<engine::Texture> ControllerGuide::*picture;
    };
    for (const Case& c : {Case{"", &ControllerGuide::mPublicTexture}, Case{"VD", &ControllerGuide::mVDTexture},
                          Case{"VAXO", &ControllerGuide::mVAXOTexture}, Case{"Other", &ControllerGuide::mPublicTexture}}) {
        SharedSettings::_Carrier() = c.carrier;
        Ref<ControllerGuide> guide = Make("ControllerGuide")->GetComponent<ControllerGuide>();
        ASSERT_TRUE(guide);
        EXPECT_TRUE(guide->m_PhoneMesh->material()->mainTexture() == guide.Get()->*c.picture) << c.carrier;
    }
    Localization::SetLanguage("en");
    Ref<ControllerGuide> guide = Make("ControllerGuide")->GetComponent<ControllerGuide>();
    EXPECT_FALSE(guide->m_TopHilightMesh->activeSelf());
    Localization::SetLanguage("ko");
    Localization::UpdateLocalizationTargets();
    EXPECT_TRUE(guide->m_TopHilightMesh->activeSelf());
    Localization::SetLanguage("en");
    Localization::UpdateLocalizationTargets();
    EXPECT_FALSE(guide->m_TopHilightMesh->activeSelf());

    // An animation it does not know plays nothing and logs no error.
    guide->ReceiveParam({{"animation", "wave"}});
    guide->ReceiveParam({{"animation", "home"}});
    Frames(40);
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Error, ""), 0);
}

TEST_F(ControllerGuidesTest, ARecentringTriggersTheNodeASecondLaterUnlessTheGuideWasDisabled) {
    WriteItems({{"reset", "wait"}});
    WriteNodes({ManualNode("wait", "Trigger_Recent_Controller")});
    WriteTips();
    ASSERT_TRUE(Load());
    Manager().Open();
    ASSERT_TRUE(RunUntil([&] { return RunningId() == "wait"; }, 5));

    Ref<engine::SceneObject> object = Make("ControllerResetGuide");
    Ref<ControllerResetGuide> guide = object->GetComponent<ControllerResetGuide>();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(guide->m_LaserObj->activeSelf());
    EXPECT_FALSE(guide->m_RestLaserObj->activeSelf());
    ZVInput::OnControllerRecentered.Invoke();
    EXPECT_FALSE(guide->m_LaserObj->activeSelf());
    EXPECT_TRUE(guide->m_RestLaserObj->activeSelf());
    object->SetActive(false);
    Frames(90);
    EXPECT_EQ(RunningId(), "wait") << "a disabled guide sends nothing later";

    object->SetActive(true);
    ZVInput::OnControllerRecentered.Invoke();
    Frames(50);
    EXPECT_EQ(RunningId(), "wait") << "not before its second";
    Frames(20);
    EXPECT_TRUE(Manager().CurrentNode() == nullptr || RunningId() != "wait");
}

}  // namespace
}  // namespace dirudu
