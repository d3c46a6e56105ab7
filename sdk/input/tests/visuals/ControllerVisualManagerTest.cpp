/*
 * Checks how the controllers reported by a scripted provider become models under the rig's right
 * and left model anchors, and which model each controller type gets by default. A test changes the
 * provider's fields, the input's static settings or the template registry, steps the host with
 * Frames, and then looks under an anchor or into the manager's slots. The step matters because the
 * scripted provider copies its fields into the controller states only on its update. The factory's
 * mapping is checked on its own, without a host.
 */
#include "sdk/input/visuals/ControllerVisualManager.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "sdk/input/tests/support/ScriptedControllerProvider.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"
#include "sdk/input/visuals/ControllerVisualFactory.h"
#include "sdk/input/visuals/ZVPhoneControllerVisual.h"
#include "sdk/input/visuals/ZelvoKestrelControllerVisual.h"

namespace dirudu {
namespace {

using engine::LogType;
using testing::ScriptedControllerProvider;

// An input on a rig with its anchors, the model templates and a scripted provider.
class ControllerVisualManagerTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        ControllerVisualFactory::RegisterTemplates();
        engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
        m_Anchors = rig->AddComponent<ControllerAnchorsHelper>();
        m_Anchors->m_RightModelAnchor = engine::SceneObject::Create("RightModel", rig->transform())->transform();
        m_Anchors->m_LeftModelAnchor = engine::SceneObject::Create("LeftModel", rig->transform())->transform();
        // The anchors are handed over while the input's object is still inactive, so they are in
        // place when the input awakes.
        m_Input = MakeInput([&](ZVInput& input) { input.m_AnchorHelper = m_Anchors; });
        Frames(1);
        ZVInput::SwitchControllerProvider(ControllerProviderType::Of<ScriptedControllerProvider>());
        // A borrowed pointer, usable only while this provider stays the input's current one. The
        // cast gives null if the switch left a provider of another type in place.
        Scripted = dynamic_cast<ScriptedControllerProvider*>(ZVInput::ControllerProvider().get());
        // The fixture never adds the manager; it expects to find it on the input's own object by
        // now. A failed assert here keeps the test body from running with an empty reference.
        Manager = m_Input->sceneObject()->GetComponent<ControllerVisualManager>();
        ASSERT_TRUE(Manager);
    }

    // The model under a model anchor, or none.
    engine::Ref<IControllerVisual> ModelUnder(ControllerAnchorEnum anchor) const {
        // Only the first child is looked at, so a second model under the same anchor would go
        // unnoticed. An anchor without children gives an empty reference, which tests as false.
        engine::Ref<engine::Transform> transform = m_Anchors->GetAnchor(anchor);
        return transform->childCount() == 0 ? engine::Ref<IControllerVisual>()
                                            : transform->GetChild(0)->sceneObject()->GetComponent<IControllerVisual>();
    }

    ScriptedControllerProvider* Scripted = nullptr;
    engine::Ref<ControllerVisualManager> Manager;

private:
    engine::Ref<ControllerAnchorsHelper> m_Anchors;
    engine::Ref<ZVInput> m_Input;
};

TEST_F(ControllerVisualManagerTest, OneControllersModelHangsUnderTheDomainHandsAnchor) {
    // The provider's defaults apply here: one controller, of the phone type. It has index 0
    // whichever hand is the domain hand, so only the anchor should change.
    ZVInput::SetDomainHandMode(ControllerHandEnum::Left);
    Frames(1);
    EXPECT_FALSE(ModelUnder(ControllerAnchorEnum::RightModelAnchor));
    engine::Ref<IControllerVisual> left = ModelUnder(ControllerAnchorEnum::LeftModelAnchor);
    ASSERT_TRUE(left.As<ZVPhoneControllerVisual>());
    EXPECT_EQ(left->transform()->localPosition(), engine::Vector3::zero);
    ZVInput::SetDomainHandMode(ControllerHandEnum::Right);
    Frames(1);
    // The old reference itself must have become empty: the left model was destroyed when the hand
    // changed, not moved across to the right anchor.
    EXPECT_FALSE(left);
    EXPECT_FALSE(ModelUnder(ControllerAnchorEnum::LeftModelAnchor));
    EXPECT_TRUE(ModelUnder(ControllerAnchorEnum::RightModelAnchor).As<ZVPhoneControllerVisual>());
}

TEST_F(ControllerVisualManagerTest, TwoControllersHaveAModelEachAndAHandLosesItsModel) {
    Scripted->Count = 2;
    // With two controllers, index 0 belongs to the right anchor and index 1 to the left, so the
    // Kestrel model is expected on the right and the phone on the left.
    Scripted->Types = {ControllerType::CONTROLLER_TYPE_ZELVOKESTREL, ControllerType::CONTROLLER_TYPE_PHONE};
    Frames(1);
    EXPECT_TRUE(ModelUnder(ControllerAnchorEnum::RightModelAnchor).As<ZelvoKestrelControllerVisual>());
    EXPECT_TRUE(ModelUnder(ControllerAnchorEnum::LeftModelAnchor).As<ZVPhoneControllerVisual>());
    // A model stays when its controller's type changes, except to a hand.
    Scripted->Types = {ControllerType::CONTROLLER_TYPE_PHONE, ControllerType::CONTROLLER_TYPE_HAND};
    Frames(1);
    EXPECT_TRUE(ModelUnder(ControllerAnchorEnum::RightModelAnchor).As<ZelvoKestrelControllerVisual>());
    EXPECT_FALSE(ModelUnder(ControllerAnchorEnum::LeftModelAnchor));
    // An explicit change does replace the model that the type change left alone: slot 0 goes from
    // the Kestrel model to the phone.
    Manager->ChangeControllerVisual(0, ControllerVisualType::Phone);
    Frames(1);
    EXPECT_TRUE(ModelUnder(ControllerAnchorEnum::RightModelAnchor).As<ZVPhoneControllerVisual>());
}

TEST_F(ControllerVisualManagerTest, AModelIsHiddenWhileControllerModelsAreOff) {
    ZVInput::SetControllerVisualActive(false);
    Frames(1);
    // The model is made even while models are off, so the slot is filled and only the object is
    // inactive. Switching models on again must reactivate this same object.
    engine::Ref<IControllerVisual> model = Manager->Visual(0);
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->sceneObject()->activeSelf());
    ZVInput::SetControllerVisualActive(true);
    Frames(1);
    EXPECT_TRUE(model->sceneObject()->activeSelf());
}

TEST_F(ControllerVisualManagerTest, AModelThatCannotBeMadeLeavesTheSlotEmpty) {
    // First way to fail: no template at the path. The factory logs the error and the slot stays
    // empty.
    engine::Templates::Unregister("ControllerVisuals/phone_controller_visual");
    Frames(1);
    EXPECT_FALSE(Manager->Visual(0));
    EXPECT_EQ(Logs->Count(LogType::Error,
                         "[Error][ControllerVisualFactory] Can not load the controller visual at "
                         "ControllerVisuals/phone_controller_visual"),
              1);
    // Second way to fail: the template now yields an object, but one without a visual component.
    // The empty slot is tried again on the next frame, and this time the manager logs the error.
    engine::Templates::Register("ControllerVisuals/phone_controller_visual",
                                [] { return engine::SceneObject::Create("plain"); });
    Frames(1);
    EXPECT_FALSE(Manager->Visual(0));
    EXPECT_EQ(Logs->Count(LogType::Error, "[Error][ControllerVisualManager] plain does not have the IControllerVisual interface."),
              1);
    // The unusable object must not stay behind in the scene.
    EXPECT_FALSE(engine::SceneObject::Find("plain"));
}

TEST(ControllerVisualFactoryTest, ThePhoneHasItsModelHandsNoneAndEverythingElseTheKestrels) {
    struct Case {
        ControllerType type;
        ControllerVisualType visual;
    };
    // Only the phone and the hand have entries of their own; the editor and unknown types show
    // that whatever else is reported falls back to the Kestrel model.
    for (const Case& c : {Case{ControllerType::CONTROLLER_TYPE_PHONE, ControllerVisualType::Phone},
                          Case{ControllerType::CONTROLLER_TYPE_HAND, ControllerVisualType::None},
                          Case{ControllerType::CONTROLLER_TYPE_ZELVOKESTREL, ControllerVisualType::ZelvoKestrel},
                          Case{ControllerType::CONTROLLER_TYPE_EDITOR, ControllerVisualType::ZelvoKestrel},
                          Case{ControllerType::CONTROLLER_TYPE_UNKNOWN, ControllerVisualType::ZelvoKestrel}})
        EXPECT_EQ(ControllerVisualFactory::GetDefaultVisualType(c.type), c.visual) << ToString(c.type);
}

}  // namespace
}  // namespace dirudu
