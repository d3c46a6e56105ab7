/*
 * Tests the touch pad drag control, the slider it moves, and a handle that ties a plain UI slider
 * to progress values and a text. Input is simulated by writing the controller state and then
 * stepping the host one frame, so a gesture is a sequence of Press, Hold and Release calls. That
 * state is static and outlives a test, hence the reset in TearDown. The handle's tests reuse the
 * same gestures by deriving from the drag fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "ui/sliders/CustomSlider.h"
#include "ui/sliders/SliderDragTrigger.h"
#include "ui/sliders/SliderHandle.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;

// No button bits set.
constexpr ControllerButton kNone = static_cast<ControllerButton>(0);

// The domain hand's trigger and touch pad as the provider writes them for one frame.
void Pad(ControllerButton held, ControllerButton down, ControllerButton up, Vector2 touch) {
    // Writes straight into the state slot of the current domain hand, so it has to happen before
    // the frame that should see it.
    ControllerState& state = ZVInput::States()[ZVInput::GetStateIndex(ZVInput::DomainHand())];
    state.buttonsState = held;
    state.buttonsDown = down;
    state.buttonsUp = up;
    // Touching is derived from the position, so a touch of {0, 0} stands for a lifted finger.
    state.isTouching = touch.SqrMagnitude() > 0.0f;
    state.touchPos = touch;
}

class SliderDragTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<SceneObject> object = SceneObject::Create("Slider");
        m_Slider = object->AddComponent<CustomSlider>();
        // The trigger sits on an object separate from the slider's, so one can be hidden while the
        // other keeps running.
        m_Trigger = SceneObject::Create("Trigger")->AddComponent<SliderDragTrigger>();
        m_Trigger->m_Slider = m_Slider;
        m_Trigger->OnTouchDown.Subscribe([this] { m_Events.push_back("down"); });
        m_Trigger->OnTouchUp.Subscribe([this] { m_Events.push_back("up"); });
    }
    // Runs while the host member still exists, and clears the static controller state for the next
    // test.
    void TearDown() override { ZVInput::Reset(); }

    // A press sets both held and down for one frame. Hold keeps just the held bit, and Release has
    // the up bit alone with no touch.
    void Press(Vector2 touch) { Frame(ControllerButton::TRIGGER, ControllerButton::TRIGGER, kNone, touch); }
    void Hold(Vector2 touch) { Frame(ControllerButton::TRIGGER, kNone, kNone, touch); }
    void Release() { Frame(kNone, kNone, ControllerButton::TRIGGER, {}); }
    void Frame(ControllerButton held, ControllerButton down, ControllerButton up, Vector2 touch) {
        Pad(held, down, up, touch);
        m_Host.Step(1.0f / 60.0f);
    }

    engine::Host m_Host;
    Ref<CustomSlider> m_Slider;
    Ref<SliderDragTrigger> m_Trigger;
    std::vector<std::string> m_Events;
};

TEST_F(SliderDragTriggerTest, AFingerSlideMovesTheValueByTheSlideOverTheSensitivityWithinTheRange) {
    struct Case {
        float start;
        float fromY;
        float toY;
        float expected;
    };
    // The value moves by the slide divided by 0.2: from 0.3, a slide of 0.1 adds 0.5 and gives
    // 0.8, and from 0.5 a slide of -0.04 takes off 0.2 and gives 0.3. The last two cases would
    // reach 3.4 and -4.7 and stop at the ends of the range.
    for (const Case c : {Case{0.3f, 0.1f, 0.2f, 0.8f}, Case{0.5f, 0.5f, 0.46f, 0.3f}, Case{0.9f, 0.0f, 0.5f, 1.0f},
                         Case{0.3f, 0.5f, -0.5f, 0.0f}}) {
        m_Slider->SetFillValue(c.start);
        // The x of 0.2 keeps the press off the pad's centre even in the case where y starts at 0.
        // Without it that case would start no drag.
        Press({0.2f, c.fromY});
        Hold({0.2f, c.toY});
        EXPECT_NEAR(m_Slider->value(), c.expected, 1e-5f) << "from " << c.start << " sliding " << c.fromY << " to " << c.toY;
        Release();
    }
}

TEST_F(SliderDragTriggerTest, APressAtThePadsCentreStartsNoDragButItsReleaseIsHeard) {
    m_Slider->SetFillValue(0.3f);
    // A press without a touch raises no "down" event, and sliding afterwards with the trigger
    // still held does not turn it into a drag.
    Press({0.0f, 0.0f});
    Hold({0.0f, 0.5f});
    EXPECT_FLOAT_EQ(m_Slider->value(), 0.3f);
    Release();
    EXPECT_EQ(m_Events, std::vector<std::string>{"up"});
    // Just off the centre (squared length 0.00025) is a touch.
    Press({0.0f, 0.0158f});
    EXPECT_EQ(m_Events, (std::vector<std::string>{"up", "down"}));
}

TEST_F(SliderDragTriggerTest, ALiftedFingerFreezesTheValueUntilItIsBack) {
    m_Slider->SetFillValue(0.3f);
    Press({0.0f, 0.1f});
    Hold({0.0f, 0.15f});
    EXPECT_NEAR(m_Slider->value(), 0.55f, 1e-5f);
    Hold({0.0f, 0.0f});
    EXPECT_NEAR(m_Slider->value(), 0.55f, 1e-5f);
    // 0.3 plus (0.2 - 0.1) / 0.2 gives 0.8. Had the returning finger begun a new slide, the value
    // would have stayed at 0.55.
    Hold({0.0f, 0.2f});
    EXPECT_NEAR(m_Slider->value(), 0.8f, 1e-5f) << "measured from the press, not from the lift";
}

TEST_F(SliderDragTriggerTest, AValueSetByTheDragIsHeardByTheSlidersListeners) {
    std::vector<float> heard;
    m_Slider->onValueChanged.AddListener([&](float value) { heard.push_back(value); });
    m_Slider->SetFillValue(0.3f);
    Press({0.0f, 0.1f});
    Hold({0.0f, 0.2f});
    // SetFillValue is silent, so whatever was heard came from the drag. Checking the last value
    // leaves open how many changes a drag raises.
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back(), 0.8f, 1e-5f);
}

TEST_F(SliderDragTriggerTest, TheRegistryHoldsTheControlsWhoseSliderIsShown) {
    Hold({});
    EXPECT_TRUE(SliderDragTrigger::AnyActiveTrigger());
    // The control learns of the hidden slider when it next updates, so a frame has to run before
    // the registry is read.
    m_Slider->sceneObject()->SetActive(false);
    Hold({});
    EXPECT_FALSE(SliderDragTrigger::AnyActiveTrigger()) << "the hidden slider's control left in the next frame";
    m_Slider->sceneObject()->SetActive(true);
    Hold({});
    ASSERT_TRUE(SliderDragTrigger::AnyActiveTrigger());
    // No frame runs between this and the check: disabling takes the control out of the registry
    // directly.
    m_Trigger->SetEnabled(false);
    EXPECT_FALSE(SliderDragTrigger::AnyActiveTrigger()) << "a disabled control leaves at once";
}

TEST(CustomSliderTest, SetClampsToTheRangeAndOnlyTheEventFormIsHeard) {
    engine::Host host;
    Ref<CustomSlider> slider = SceneObject::Create("Slider")->AddComponent<CustomSlider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float value) { heard.push_back(value); });
    slider->Set(1.7f, true);
    slider->SetFillValue(0.25f);
    slider->SetValue(-0.5f);
    // 1.7 is heard clamped to 1 and -0.5 clamped to 0, while the fill of 0.25 in between leaves no
    // trace.
    EXPECT_EQ(heard, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

// Inherits the gestures and also the base's own slider and drag trigger. The handle works on
// m_UiSlider, a different control from the inherited m_Slider.
class SliderHandleTest : public SliderDragTriggerTest {
protected:
    void SetUp() override {
        // The base's set-up does not run by itself once overridden, and the inherited members
        // would stay null without this call.
        SliderDragTriggerTest::SetUp();
        Ref<SceneObject> object = SceneObject::Create("Progress");
        // Inactive until the slider and text are assigned, so the handle starts with its
        // references in place.
        object->SetActive(false);
        m_UiSlider = object->AddComponent<engine::Slider>();
        m_Handle = object->AddComponent<SliderHandle>();
        m_Handle->m_Slider = m_UiSlider;
        m_Text = SceneObject::Create("Current", object->transform())->AddComponent<engine::Text>();
        m_Handle->m_SliderCurrentProgressText = m_Text;
        object->SetActive(true);
    }
    Ref<engine::Slider> m_UiSlider;
    Ref<SliderHandle> m_Handle;
    Ref<engine::Text> m_Text;
};

TEST_F(SliderHandleTest, TheUserDragsOnlyFromTheFirstChangeAfterAPressUntilTheRelease) {
    std::vector<float> heard;
    m_Handle->RegistValueChangeAction([&](float value) { heard.push_back(value); });
    // The empty touch keeps the inherited drag control out of it, so just the trigger button is in
    // play.
    Press({});
    EXPECT_FALSE(m_Handle->GetIsDragSlider()) << "held, nothing moved yet";
    m_UiSlider->SetValue(0.4f);
    EXPECT_TRUE(m_Handle->GetIsDragSlider());
    EXPECT_EQ(heard, std::vector<float>{0.4f});
    Release();
    EXPECT_FALSE(m_Handle->GetIsDragSlider());
    // The trigger is up now, so the same kind of change that began a drag before must not begin
    // one here.
    m_UiSlider->SetValue(0.6f);
    EXPECT_FALSE(m_Handle->GetIsDragSlider()) << "a change without the trigger is no drag";
}

TEST_F(SliderHandleTest, TheProgressValuesPositionTheSliderOnlyWhileTheDurationIsPositive) {
    struct Case {
        float current;
        float duration;
        bool raises;
        float expected;
        int heard;
    };
    // A duration of 0 leaves the slider at 0.25. 5 of 10 gives 0.5 without an event, and 30 of 10
    // is held at 1 and raises one.
    for (const Case c : {Case{5, 0, true, 0.25f, 0}, Case{5, 10, false, 0.5f, 0}, Case{30, 10, true, 1.0f, 1}}) {
        int heard = 0;
        // Puts the slider back silently, so a case does not start from the previous one's result.
        m_UiSlider->SetValueWithoutNotify(0.25f);
        m_Handle->RegistValueChangeAction([&](float) { ++heard; });
        m_Handle->IsHandleSlider = c.raises;
        m_Handle->m_SliderCurrentProgress = c.current;
        m_Handle->m_SliderDurationProgress = c.duration;
        // The progress fields are plain data. The frame stepped here is what carries them to the
        // slider.
        Hold({});
        EXPECT_FLOAT_EQ(m_UiSlider->value(), c.expected) << c.current << " of " << c.duration;
        EXPECT_EQ(heard, c.heard) << c.current << " of " << c.duration;
    }
}

TEST_F(SliderHandleTest, ATextIsWrittenAndShownOnlyWhenItsFlagIsSet) {
    Hold({});
    EXPECT_FALSE(m_Text->sceneObject()->activeSelf()) << "hidden at start without its flag";
    m_Handle->SetSliderCurrentProgress(12.5f);
    EXPECT_EQ(m_Text->text(), "");
    // The flag permits writing the text, and the state call on the next line shows the object.
    // Before this the same value left the text empty.
    m_Handle->IsCurrentProgress = true;
    m_Handle->SetCurrentProgressState(true);
    m_Handle->SetSliderCurrentProgress(12.5f);
    EXPECT_EQ(m_Text->text(), "12.5");
    EXPECT_TRUE(m_Text->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace dirudu
