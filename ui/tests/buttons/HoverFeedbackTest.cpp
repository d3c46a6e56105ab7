/*
 * Exercises hover-driven UI components on a simulated host, with no real pointer. A typical test
 * builds an object, assigns the component's fields, raises item events from code, steps the host
 * for a set time and reads back position, scale, colour, alpha or active state. Many objects start
 * inactive, because the components read their fields when they wake. Where a check follows an
 * event without a step in between, the reaction itself has to be immediate.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/uikit/SoundEffect.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/buttons/ActiveTargetsOnHover.h"
#include "ui/buttons/ButtonHoverOutHandle.h"
#include "ui/buttons/HaveBgBtn.h"
#include "ui/buttons/HoverScaleTween.h"
#include "ui/buttons/InteractiveAnim_MoveForward.h"
#include "ui/buttons/MXAlphaFadeUI.h"
#include "ui/buttons/MXColorButton.h"
#include "ui/buttons/MXColorFadeImage.h"
#include "ui/buttons/MXColorToggle.h"
#include "ui/buttons/SpecialHoverActiveTarget.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

class HoverFeedbackTest : public ::testing::Test {
protected:
    static Ref<ARInteractiveItem> Item(const std::string& name = "Item") {
        return engine::SceneObject::Create(name)->AddComponent<ARInteractiveItem>();
    }
    // An inactive object, so that fields can be set before the component wakes.
    static Ref<engine::SceneObject> Prepared(const std::string& name) {
        Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
        object->SetActive(false);
        return object;
    }
    void Run(float seconds) {
        // Whole frames of 0.05 s. The small margin keeps float rounding in t from adding a frame:
        // Run(0.25f) is five steps. A time that is no multiple of 0.05 rounds up to the next whole
        // frame.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) m_Host.Step(0.05f);
    }

    // The host is declared before the log capture, so it is built first and destroyed last.
    engine::Host m_Host;
    engine::testing::LogCapture m_Log;
};

// An item of scale 2 whose picture rests at local z 5 with scale 1.
TEST_F(HoverFeedbackTest, TheLiftComesForwardOnHoverAndFallsBackOnlyOnAReleaseAwayFromTheItem) {
    std::vector<std::string> sounds;
    // The callback keeps a reference to the local list, so it has to be unregistered before this
    // test returns.
    SoundEffect::Register([&sounds](const std::string& path, float, float, float, bool, std::function<void()>) {
        sounds.push_back(path);
    });
    const Ref<engine::SceneObject> object = Prepared("Tile");
    object->transform()->SetLocalScale(Vector3::one * 2.0f);
    const Ref<ARInteractiveItem> item = object->AddComponent<ARInteractiveItem>();
    const Ref<engine::SceneObject> picture = engine::SceneObject::Create("Picture", object->transform());
    picture->transform()->SetLocalPosition(Vector3(0, 0, 5));
    const Ref<InteractiveAnim_MoveForward> lift = object->AddComponent<InteractiveAnim_MoveForward>();
    lift->m_Target = picture;
    object->SetActive(true);
    const auto expectPicture = [&](float z, float scale, const char* when, float tolerance = 1e-3f) {
        // The tolerance is a fraction of the full motion, which is 20 in depth and 0.1 in scale.
        // The default 1e-3 thus allows 0.02 in z and 0.0001 in scale.
        EXPECT_NEAR(picture->transform()->localPosition().z, z, 20.0f * tolerance) << when;
        EXPECT_NEAR(picture->transform()->localScale().x, scale, 0.1f * tolerance) << when;
    };

    item->OnHover.Invoke();
    Run(0.25f);
    // Rest depth 5 minus the lift of 20 gives -15. The depth is in the parent's local space, so
    // the item's scale of 2 does not enter.
    expectPicture(-15.0f, 1.1f, "lifted 20 nearer, 10 % larger");
    EXPECT_EQ(sounds, std::vector<std::string>{"Overall_hover.wav"});
    // Pressed, left and released outside: no way back on leaving, the fall-back on release.
    item->OnDown.Invoke();
    item->OnOut.Invoke();
    Run(0.25f);
    expectPicture(-15.0f, 1.1f, "left while pressed");
    item->OnUp.Invoke();
    Run(0.25f);
    // Release after leaving restores the depth alone; the scale stays at 1.1, unlike the unpressed
    // leave at the end of this test.
    expectPicture(5.0f, 1.1f, "back at rest depth, its growth not undone");
    // The item itself keeps its scale of 2, since the motion acts on the target picture.
    EXPECT_NEAR(object->transform()->localScale().x, 2.0f, 1e-3f);

    // A second hover starts from the resting pose again, with the sound again.
    item->OnHover.Invoke();
    // A tiny step lets the restarted motion apply its first pose while it has hardly moved. The
    // wider tolerance of 0.05 accepts z within 1 of 5 and scale within 0.005 of 1, which still
    // tells a reset scale from the leftover 1.1.
    m_Host.Step(0.001f);
    expectPicture(5.0f, 1.0f, "restarted from rest", 0.05f);
    Run(0.25f);
    expectPicture(-15.0f, 1.1f, "lifted again");
    EXPECT_EQ(sounds.size(), 2u);
    item->OnOut.Invoke();
    Run(0.25f);
    expectPicture(5.0f, 1.0f, "leaving unpressed plays the lift back");
    SoundEffect::Register(nullptr);
}

// The lift is linear throughout: its depth changes by the same step every frame.
TEST_F(HoverFeedbackTest, TheLiftMovesByEqualStepsFromStartToEnd) {
    const Ref<engine::SceneObject> object = Prepared("Tile");
    const Ref<ARInteractiveItem> item = object->AddComponent<ARInteractiveItem>();
    const Ref<engine::SceneObject> picture = engine::SceneObject::Create("Picture", object->transform());
    const Ref<InteractiveAnim_MoveForward> lift = object->AddComponent<InteractiveAnim_MoveForward>();
    lift->m_Target = picture;
    object->SetActive(true);
    item->OnHover.Invoke();
    std::vector<float> depths{picture->transform()->localPosition().z};
    // Fifteen frames of 0.02 s cover 0.3 s, longer than the lift lasts, so the last samples are at
    // rest.
    for (int frame = 0; frame < 15; ++frame) {
        m_Host.Step(0.02f);
        depths.push_back(picture->transform()->localPosition().z);
    }
    std::vector<float> steps;
    // Frames without movement, such as those after the end, are dropped so that they do not count
    // as steps.
    for (std::size_t i = 1; i < depths.size(); ++i)
        if (std::abs(depths[i] - depths[i - 1]) > 1e-5f) steps.push_back(depths[i] - depths[i - 1]);
    // Stops the test here if there are too few steps, because the next check indexes the second
    // and the second-last entry.
    ASSERT_GE(steps.size(), 6u);
    // The first and last frames may hold part of a step; the ones between are whole.
    EXPECT_NEAR(steps[1], steps[steps.size() - 2], 1e-3f);
    // The picture starts at depth 0 here, so the same lift of 20 ends at -20.
    EXPECT_NEAR(depths.back(), -20.0f, 1e-3f);
}

TEST_F(HoverFeedbackTest, TheColourFadeFollowsTheOwnItemAndAnyExtraItem) {
    const Ref<ARInteractiveItem> own = Item("Own");
    const Ref<ARInteractiveItem> extra = Item("Extra");
    const Ref<engine::SceneObject> object = engine::SceneObject::Create("Picture");
    object->AddComponent<engine::RectTransform>();
    const Ref<engine::Image> image = object->AddComponent<engine::Image>();
    const Ref<MXColorFadeImage> fade = object->AddComponent<MXColorFadeImage>();
    fade->m_InteractiveItem = own;
    // The null entry checks that an unset slot in the list is passed over and the item after it
    // still works.
    fade->m_ExtraInteractiveItems = {nullptr, extra};
    fade->colors.normalColor = engine::Color::black;
    fade->colors.highlightedColor = engine::Color::white;
    fade->colors.fadeDuration = 0.2f;
    // A frame has to pass before the fade is initialised and shows its normal colour.
    m_Host.Step(0.05f);
    ASSERT_TRUE(fade->isInited());
    EXPECT_EQ(image->color(), engine::Color::black);

    extra->Hover();
    // 0.3 s outlasts the 0.2 s fade, so the exact end colour can be compared.
    Run(0.3f);
    EXPECT_EQ(image->color(), engine::Color::white) << "an extra item highlights";
    own->Hover();
    // Leaving one item must not end the highlight by itself: the state depends on whether any of
    // the items is still hovered, not on the latest event.
    own->Out();
    Run(0.3f);
    EXPECT_EQ(image->color(), engine::Color::white) << "still highlighted while the extra item is hovered";
    extra->Out();
    Run(0.3f);
    EXPECT_EQ(image->color(), engine::Color::black);
}

TEST_F(HoverFeedbackTest, FadesWithoutAnItemReportItAndNeverReact) {
    const Ref<engine::SceneObject> object = engine::SceneObject::Create("Panel");
    const Ref<engine::CanvasGroup> group = object->AddComponent<engine::CanvasGroup>();
    const Ref<MXAlphaFadeUI> alpha = object->AddComponent<MXAlphaFadeUI>();
    const Ref<MXColorFadeImage> colour = object->AddComponent<MXColorFadeImage>();
    m_Host.Step(0.05f);
    EXPECT_FALSE(alpha->isInited());
    EXPECT_FALSE(colour->isInited());
    // One error for each of the two components.
    EXPECT_EQ(m_Log.Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(m_Log.Contains(engine::LogType::Error, "InteractiveItem can not be null !"));
    // Without an item the alpha keeps its starting value of 1; an initialised fade would have set
    // it to 0, as the next test shows.
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
}

TEST_F(HoverFeedbackTest, TheAlphaFadeRisesOverItsDurationAndFallsBack) {
    const Ref<ARInteractiveItem> item = Item();
    const Ref<engine::SceneObject> object = engine::SceneObject::Create("Panel");
    const Ref<engine::CanvasGroup> group = object->AddComponent<engine::CanvasGroup>();
    const Ref<MXAlphaFadeUI> fade = object->AddComponent<MXAlphaFadeUI>();
    fade->m_InteractiveItem = item;
    m_Host.Step(0.05f);
    // The first frame already hides the group, before any hover.
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    item->Hover();
    // The fade runs with its default duration, which these checks place between 0.1 s and 0.3 s:
    // partway after two frames, complete after six.
    Run(0.1f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    item->Out();
    Run(0.3f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

TEST_F(HoverFeedbackTest, ABackgroundButtonPushesTheIconOfItsFirstHoverAndScales) {
    const Ref<ARInteractiveItem> item = Item();
    const Ref<engine::SceneObject> object = Prepared("Button");
    object->AddComponent<engine::RectTransform>();
    const Ref<engine::Image> background = object->AddComponent<engine::Image>();
    const Ref<engine::SceneObject> first = engine::SceneObject::Create("Icon", object->transform());
    const Ref<engine::SceneObject> second = engine::SceneObject::Create("Icon2", object->transform());
    // A rest depth other than 0 shows that the push is relative: -5 moves by 30 to -35, and
    // leaving returns it to -5 rather than 0.
    first->transform()->SetLocalPosition({0.0f, 0.0f, -5.0f});
    const Ref<HaveBgBtn> button = object->AddComponent<HaveBgBtn>();
    button->m_InteractiveItem = item;
    button->m_IconObj = first;
    button->m_IconObjSecond = second;
    object->SetActive(true);
    m_Host.Step(0.05f);
    EXPECT_FALSE(background->enabled()) << "no background at rest";

    item->Hover();
    // Checked before any frame runs: the background appears with the event itself, while push and
    // scale take time.
    EXPECT_TRUE(background->enabled());
    Run(0.25f);
    EXPECT_FLOAT_EQ(first->transform()->localPosition().z, -35.0f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.1f);
    item->Out();
    Run(0.25f);
    EXPECT_FALSE(background->enabled());
    EXPECT_FLOAT_EQ(first->transform()->localPosition().z, -5.0f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f);

    // With the first icon inactive the second becomes the current one, which separates a motion
    // that remembers its icon from one that looks it up again.
    first->SetActive(false);
    item->Hover();
    Run(0.25f);
    EXPECT_FLOAT_EQ(first->transform()->localPosition().z, -35.0f) << "the motion keeps its first icon";
    EXPECT_FLOAT_EQ(second->transform()->localPosition().z, 0.0f);
    item->Out();
    Run(0.25f);
    // The press is called on the button directly, after the hover has been played back, so it
    // starts from scale 1 and shrinks to 0.9. The second icon rests at 0 and moves by 30 to -30.
    button->ClickDown();
    Run(0.25f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(second->transform()->localPosition().z, -30.0f) << "the press motion takes the icon active then";
    button->ClickUp();
    Run(0.25f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f);
}

TEST_F(HoverFeedbackTest, TheScaleHandlesGrowShrinkAndPress) {
    const Ref<ARInteractiveItem> item = Item();
    const Ref<engine::SceneObject> object = Prepared("Handle");
    // Both scale components sit on the same object and write the same scale, so the test drives
    // them one after the other, letting each motion finish first.
    const Ref<ButtonHoverOutHandle> handle = object->AddComponent<ButtonHoverOutHandle>();
    handle->m_InteractiveItem = item;
    handle->InTweenTime = 0.2f;
    handle->OutTweenTime = 0.1f;
    handle->InTweenScale = 1.2f;
    handle->OutTweenScale = 0.95f;
    const Ref<HoverScaleTween> grow = object->AddComponent<HoverScaleTween>();
    object->SetActive(true);

    item->Hover();
    Run(0.25f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.2f);
    item->Out();
    Run(0.15f);
    // After a leave the object rests at OutTweenScale, not at the scale of 1 it began with.
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.95f);
    handle->ClickDown();
    Run(0.25f);
    // The press multiplies the current scale: 0.95 * 0.9 = 0.855. Release returns to 0.95.
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.95f * 0.9f);
    handle->ClickUp();
    Run(0.25f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.95f);

    // A scale set by hand, different from both 1 and 0.95, makes it clear which value the tween
    // remembers when it is played back.
    object->transform()->SetLocalScale(Vector3::one * 0.5f);
    grow->OnHoverTween();
    Run(0.35f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f);
    grow->OnOutTween();
    Run(0.35f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.5f) << "back to the scale of the first hover";
}

TEST_F(HoverFeedbackTest, TargetsShowWhileTheirItemIsHovered) {
    const Ref<ARInteractiveItem> item = Item();
    const Ref<engine::SceneObject> target = engine::SceneObject::Create("Tip");
    target->SetActive(false);
    const Ref<engine::SceneObject> object = Prepared("Targets");
    const Ref<ActiveTargetsOnHover> targets = object->AddComponent<ActiveTargetsOnHover>();
    targets->targets = {nullptr, target};
    targets->m_InteractiveItem = item;
    object->SetActive(true);
    item->Hover();
    // The targets switch within the event call, so no frame is stepped in this test.
    EXPECT_TRUE(target->activeSelf());
    item->Out();
    EXPECT_FALSE(target->activeSelf());
    // Immediate destruction, so the component is gone before the next hover is raised. The item
    // outlives it and can still send events.
    engine::Object::DestroyImmediate(object);
    item->Hover();
    EXPECT_FALSE(target->activeSelf()) << "a destroyed component no longer listens";

    // This object is active from the start, so the component wakes as it is added, with no item
    // set, and reports that at once.
    engine::SceneObject::Create("Unset")->AddComponent<ActiveTargetsOnHover>();
    EXPECT_TRUE(m_Log.Contains(engine::LogType::Error, "Please Set InteractiveItem !"));
}

TEST_F(HoverFeedbackTest, ASpecialTargetStaysShownForItsDurationAfterTheLastHover) {
    const Ref<ARInteractiveItem> own = Item("Own");
    const Ref<ARInteractiveItem> other = Item("Other");
    const Ref<engine::SceneObject> object = Prepared("Menu");
    const Ref<SpecialHoverActiveTarget> target = object->AddComponent<SpecialHoverActiveTarget>();
    target->selfInteractiveItem = own;
    target->otherInteractiveItems = {nullptr, other};
    object->SetActive(true);
    // The component switches off its own object as soon as it wakes.
    EXPECT_FALSE(object->activeSelf()) << "hidden while nothing is hovered";

    // The object is inactive at this point, so the component has to keep listening to its items
    // while hidden, or nothing could show it again.
    other->Hover();
    EXPECT_TRUE(object->activeSelf());
    Run(2.0f);
    EXPECT_TRUE(object->activeSelf()) << "shown while a related item is hovered";
    other->Out();
    // The time to keep it shown counts from the leave, not from the hover that lasted 2 s. With
    // the default duration it is still visible after 0.9 s and gone by 1.05 s.
    Run(0.9f);
    EXPECT_TRUE(object->activeSelf());
    Run(0.15f);
    EXPECT_FALSE(object->activeSelf());

    // Changed while the component is hidden; the next leave already uses the new duration. This
    // part also covers the own item, as the hovers above came from the other one.
    target->keepActiveDuration = 0.0f;
    own->Hover();
    own->Out();
    m_Host.Step(0.05f);
    EXPECT_FALSE(object->activeSelf()) << "with no time to keep it hides in the first frame without hover";
}

TEST_F(HoverFeedbackTest, ToggleAndButtonColoursFollowTheHover) {
    const Ref<engine::SceneObject> toggleObject = Prepared("Toggle");
    const Ref<ARInteractiveItem> toggleItem = toggleObject->AddComponent<ARInteractiveItem>();
    // Created active, so the first check proves that the toggle switched it off on waking.
    const Ref<engine::SceneObject> effect = engine::SceneObject::Create("Glow");
    const Ref<engine::SceneObject> checkObject = engine::SceneObject::Create("Check");
    checkObject->AddComponent<engine::RectTransform>();
    const Ref<engine::Image> check = checkObject->AddComponent<engine::Image>();
    const Ref<MXColorToggle> toggle = toggleObject->AddComponent<MXColorToggle>();
    toggle->m_HoverEffect = effect;
    toggle->m_CheckBgImg = check;
    toggle->m_BgNormalColor = engine::Color::gray;
    toggle->m_BgHightLightColor = engine::Color::yellow;
    toggleObject->SetActive(true);
    EXPECT_FALSE(effect->activeSelf()) << "starts in its rest look";
    EXPECT_EQ(check->color(), engine::Color::gray);
    toggleItem->Hover();
    EXPECT_TRUE(effect->activeSelf());
    // Glow and colour change with the event, without the gradual fade of MXColorFadeImage.
    EXPECT_EQ(check->color(), engine::Color::yellow);

    const Ref<engine::SceneObject> buttonObject = Prepared("Button");
    const Ref<ARInteractiveItem> buttonItem = buttonObject->AddComponent<ARInteractiveItem>();
    const Ref<engine::SceneObject> bgObject = engine::SceneObject::Create("Bg");
    bgObject->AddComponent<engine::RectTransform>();
    const Ref<engine::Image> bg = bgObject->AddComponent<engine::Image>();
    const Ref<MXColorButton> button = buttonObject->AddComponent<MXColorButton>();
    button->m_IconBg = bg;
    button->colors.normalColor = engine::Color::blue;
    button->colors.highlightedColor = engine::Color::red;
    buttonObject->SetActive(true);
    // The normal colour is applied on activation, before the first frame.
    EXPECT_EQ(bg->color(), engine::Color::blue);
    m_Host.Step(0.05f);
    buttonItem->Hover();
    // No frame is stepped between the events and the checks, so both colour changes have to be
    // instant.
    EXPECT_EQ(bg->color(), engine::Color::red);
    buttonItem->Out();
    EXPECT_EQ(bg->color(), engine::Color::blue);
}

}  // namespace
}  // namespace dirudu
