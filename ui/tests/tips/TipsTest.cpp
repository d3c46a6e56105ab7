/*
 * Drives tips, sounds, layout, focus and hover effects by stepping an engine host by hand and
 * checking the scene afterwards. Trigger and touch reach the components through a shared
 * controller state that is written before a step, so a test first sets the input and then runs
 * frames. Several components are added to an inactive object and activated only once their fields
 * are filled, so that their start-up finds the values in place. The temperature test needs no host
 * and calls its function directly with a fake device.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/FocusDistanceRenderer.h"
#include "sdk/input/ZVInput.h"
#include "ui/tests/audio/AudioTestSupport.h"
#include "ui/tips/DynamicImageWithLayout.h"
#include "ui/tips/HomeAudio.h"
#include "ui/tips/HoveringLabelTip.h"
#include "ui/tips/ImageVisualEffect.h"
#include "ui/tips/LongPressListener.h"
#include "ui/tips/MoveGuideTip.h"
#include "ui/tips/RenderToTargetPlane.h"
#include "ui/tips/ZVDeviceSubsystemExtension.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// The domain controller as the tests set it frame by frame, written into the domain hand's
// controller state as a provider would before the frame's readers run.
struct Controller {
    // held and touch last until a test changes them, while down and up mark the single frame in
    // which the trigger changes.
    bool held = false;
    bool down = false;
    bool up = false;
    Vector2 touch;

    void Apply() const {
        ControllerState& state = ZVInput::States()[ZVInput::GetStateIndex(ZVInput::DomainHand())];
        // The button fields are assigned whole, so any other button set in this state is cleared
        // by the write.
        state.buttonsState = held ? ControllerButton::TRIGGER : NoButton;
        state.buttonsDown = down ? ControllerButton::TRIGGER : NoButton;
        state.buttonsUp = up ? ControllerButton::TRIGGER : NoButton;
        state.touchPos = touch;
    }
    // The input states are static and outlive the test, so they are reset to keep a held trigger
    // from leaking into the next one.
    ~Controller() { ZVInput::Reset(); }
};

class TipsTest : public ::testing::Test {
protected:
    // Steps whole frames of 0.05 s. The slack of 1e-4 keeps rounding in t from adding a frame:
    // Run(0.15f) stops at t = 0.15 after exactly three frames.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) Frame();
    }
    // One frame; a press or release lasts one frame.
    void Frame() {
        m_Controller.Apply();
        m_Host.Step(0.05f);
        m_Controller.down = false;
        m_Controller.up = false;
        // The state is written again so that the press or release is gone from it as soon as the
        // step is over, not only when the next Frame begins.
        m_Controller.Apply();
    }
    // Changes only the fields here; the components see the press when the next Frame applies it.
    void Press() {
        m_Controller.held = true;
        m_Controller.down = true;
    }
    void Release() {
        m_Controller.held = false;
        m_Controller.up = true;
    }

    engine::Host m_Host;
    Controller m_Controller;
};

TEST_F(TipsTest, TheMoveGuideSkipsOneShowWhenAskedAndHidesAfterHalfASecondOfHolding) {
    const Ref<engine::SceneObject> root = engine::SceneObject::Create("Guide");
    const Ref<engine::SceneObject> move = engine::SceneObject::Create("Move", root->transform());
    const Ref<engine::SceneObject> scale = engine::SceneObject::Create("Scale", root->transform());
    const Ref<engine::SceneObject> rotate = engine::SceneObject::Create("Rotate", root->transform());
    const Ref<engine::SceneObject> mask = engine::SceneObject::Create("Mask");
    // The tip is filled in while its object is inactive. Activating it then runs its start-up,
    // which has to hide both the object and the mask again.
    root->SetActive(false);
    const Ref<MoveGuideTip> tip = root->AddComponent<MoveGuideTip>();
    tip->moveTip = move;
    tip->scaleTip = scale;
    tip->rotateTip = rotate;
    tip->widgetMoveTipMask = mask;
    tip->autoHideTip = true;
    root->SetActive(true);
    EXPECT_FALSE(root->activeSelf()) << "hidden when made";
    EXPECT_FALSE(mask->activeSelf());

    // The flag is used up by the call it suppresses, so the second, identical call shows the tip.
    tip->ignoreTipOnce = true;
    tip->ShowTip(true, false);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FALSE(tip->ignoreTipOnce);
    tip->ShowTip(true, false);
    ASSERT_TRUE(root->activeSelf());
    EXPECT_TRUE(move->activeSelf());
    EXPECT_TRUE(scale->activeSelf());
    EXPECT_FALSE(rotate->activeSelf());
    EXPECT_TRUE(mask->activeSelf());

    Run(1.0f);
    EXPECT_TRUE(root->activeSelf()) << "never while the trigger is released";
    Press();
    // Holding time adds up over several presses. This one gives 0.3 s; the idle second after it
    // neither adds to the sum nor clears it. The next press brings it to 0.45 s, still shown, and
    // two more frames to 0.55 s, past the half second.
    Run(0.3f);
    Release();
    Run(1.0f);
    EXPECT_TRUE(root->activeSelf());
    Press();
    Run(0.15f);
    EXPECT_TRUE(root->activeSelf());
    Run(0.1f);
    EXPECT_FALSE(root->activeSelf()) << "0.5 s of holding in all";
    EXPECT_FALSE(mask->activeSelf());
}

TEST_F(TipsTest, ALongPressFiresOnceAndASlideSpoilsItUntilTheNextPress) {
    const Ref<LongPressListener> listener = engine::SceneObject::Create("Listener")->AddComponent<LongPressListener>();
    int fired = 0;
    listener->onLongPress.Subscribe([&] { ++fired; });
    Press();
    // These 23 frames stop at 1.15 s, just short of the long press; the two frames after them
    // reach 1.25 s, by which time it must have fired.
    Run(1.15f);
    EXPECT_EQ(fired, 0);
    Run(0.1f);
    EXPECT_EQ(fired, 1);
    Run(3.0f);
    EXPECT_EQ(fired, 1) << "a new press is needed";
    Release();
    // The listener needs a frame with the trigger up. If Press followed Release at once, held
    // would be true again before any frame saw it false, and the two presses would run together.
    Frame();

    Press();
    // This frame lets the listener take the touch at zero as the place where the press began.
    Frame();
    // The slide comes in two steps of 0.06, so a measure between neighbouring frames would never
    // see 0.12; only the distance from the start of the press does.
    m_Controller.touch = {0.06f, 0.0f};
    Frame();
    m_Controller.touch = {0.12f, 0.0f};
    Run(2.0f);
    EXPECT_EQ(fired, 1) << "slid 0.12 from where the press began";
    EXPECT_TRUE(listener->isMoved);
    // The finger returns to its starting point with the trigger still held, and then stays long
    // enough for a long press, so only the remembered slide can keep it from firing.
    m_Controller.touch = {};
    Run(2.0f);
    EXPECT_EQ(fired, 1) << "still spoilt after coming back";
    Release();
    Frame();
    EXPECT_FALSE(listener->isMoved);
    Press();
    Run(1.3f);
    EXPECT_EQ(fired, 2);
}

// Glasses reading the given temperatures; -1 stands for a failed read.
class Thermometer : public ZVDeviceSubsystem {
public:
    Thermometer(bool available, int forehead, int temple) : m_Available(available), m_Forehead(forehead), m_Temple(temple) {}
    bool IsAvailable() const override { return m_Available; }
    int GetBrightness() const override { return 0; }
    void SetBrightness(int) override {}
    // Any position other than the forehead reads the temple value.
    int ReadTemperature(NativeGlassesTemperaturePosition position) const override {
        return position == NativeGlassesTemperaturePosition::TEMPERATURE_POSITION_GLASSES_FOREHEAD ? m_Forehead : m_Temple;
    }

protected:
    ZVDeviceType ReadDeviceType() const override { return ZVDeviceType::ZelvoKestrel; }

private:
    bool m_Available;
    int m_Forehead;
    int m_Temple;
};

TEST(TemperatureLevelTest, TheLevelComesFromEitherSensorsThresholds) {
    using Level = GlassesTemperatureLevel;
    struct Case {
        bool available;
        int forehead;
        int temple;
        Level level;
    };
    // The rows sit on both sides of each threshold. A forehead of 55 or a temple of 65 is hot by
    // itself; 54 and 64 miss both and are warm. A forehead of 50 or a temple of 60 is enough for
    // warm, and 49 with 59 is normal. Failed reads count as normal, and so does an unavailable
    // device, even with 80 on both sensors.
    for (const Case& c : {Case{true, 55, 20, Level::TEMPERATURE_LEVEL_HOT}, Case{true, 20, 65, Level::TEMPERATURE_LEVEL_HOT},
                          Case{true, 54, 64, Level::TEMPERATURE_LEVEL_WARM}, Case{true, 49, 60, Level::TEMPERATURE_LEVEL_WARM},
                          Case{true, 50, 20, Level::TEMPERATURE_LEVEL_WARM}, Case{true, 49, 59, Level::TEMPERATURE_LEVEL_NORMAL},
                          Case{true, -1, -1, Level::TEMPERATURE_LEVEL_NORMAL},
                          Case{false, 80, 80, Level::TEMPERATURE_LEVEL_NORMAL}}) {
        const Thermometer glasses(c.available, c.forehead, c.temple);
        EXPECT_EQ(home::ZVDeviceSubsystemExtension::GetTemperatureLevelExp(&glasses), c.level)
            << c.forehead << "/" << c.temple << (c.available ? "" : " unavailable");
    }
    // Without a device at all the answer is normal too, so a caller may pass a null pointer.
    EXPECT_EQ(home::ZVDeviceSubsystemExtension::GetTemperatureLevelExp(nullptr), Level::TEMPERATURE_LEVEL_NORMAL);
}

TEST_F(TipsTest, HomeSoundsPlayTheFirstClipOfTheirTypeAsOneShots) {
    engine::testing::TempFolder folder;
    // Two separate files give two separate clips, so the check at the end can tell which of them
    // was played.
    folder.Write("hover.wav", testing::ToneWav(0.2));
    folder.Write("click.wav", testing::ToneWav(0.2, 880.0));
    const Ref<engine::AudioClip> hover = engine::AudioClip::LoadFromFile((folder.path / "hover.wav").string());
    const Ref<engine::AudioClip> click = engine::AudioClip::LoadFromFile((folder.path / "click.wav").string());
    ASSERT_TRUE(hover && click);
    const Ref<engine::SceneObject> first = engine::SceneObject::Create("Sounds");
    // The clip list is set before activation, so that it is complete when the component registers
    // its sounds.
    first->SetActive(false);
    first->AddComponent<HomeAudio>()->homeAudioInfoArr = {{HomeAudioType::BUTTON_HOVER, hover}};
    first->SetActive(true);
    const Ref<engine::SceneObject> second = engine::SceneObject::Create("More sounds");
    second->SetActive(false);
    // BUTTON_HOVER is registered a second time with the other clip. If later entries replaced
    // earlier ones, the hover sound below would play click.
    second->AddComponent<HomeAudio>()->homeAudioInfoArr = {{HomeAudioType::BUTTON_HOVER, click},
                                                          {HomeAudioType::BUTTON_CLICK, click}};
    second->SetActive(true);

    // Both instances are active by now, yet neither lists this type; the call must pass without
    // creating a sound object.
    HomeAudio::Play(HomeAudioType::APP_CLOSED, Vector3::zero, 1.0f);
    EXPECT_FALSE(engine::SceneObject::Find("One shot audio")) << "no instance registered that type";
    HomeAudio::Play(HomeAudioType::BUTTON_HOVER, {0.0f, 1.0f, 0.0f}, 0.7f);
    // The one-shot's object is found by its name, and no frame is stepped in between that could
    // end the sound and remove it.
    const Ref<engine::SceneObject> shot = engine::SceneObject::Find("One shot audio");
    ASSERT_TRUE(shot);
    const Ref<engine::AudioSource> source = shot->GetComponent<engine::AudioSource>();
    EXPECT_EQ(source->clip(), hover) << "the first registration wins";
    EXPECT_FLOAT_EQ(source->volume(), 0.7f);
    EXPECT_EQ(shot->transform()->position(), (Vector3{0.0f, 1.0f, 0.0f}));
}

TEST_F(TipsTest, TheDynamicElementTakesTheWidthTheOthersLeave) {
    const Ref<engine::SceneObject> row = engine::SceneObject::Create("Row");
    row->SetActive(false);
    row->AddComponent<engine::RectTransform>();
    // Adds a child of the given width and a height of 10 to the row, and returns its rect so that
    // a test can watch it being resized.
    auto child = [&](const char* name, float width, bool active = true) {
        const Ref<engine::SceneObject> object = engine::SceneObject::Create(name, row->transform());
        const Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({width, 10.0f});
        object->SetActive(active);
        return rect;
    };
    child("Icon", 20.0f);
    const Ref<engine::RectTransform> dynamic = child("Label", 0.0f);
    child("Badge", 30.0f);
    // An inactive child must not count: with its 500 included, no width would be left for the
    // label.
    child("Hidden", 500.0f, false);
    const Ref<DynamicImageWithLayout> layout = row->AddComponent<DynamicImageWithLayout>();
    layout->SetSpacing(5.0f);
    // The row places its children at their own sizes.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->m_DynamicWidthElement = dynamic;
    row->SetActive(true);
    // The label gets the cell width less the other active children and the gaps. With 20 and 30
    // for the neighbours and two gaps of 5, 60 is taken; 40 remains of a default cell width of
    // 100.
    EXPECT_FLOAT_EQ(dynamic->sizeDelta().x, 40.0f);
    EXPECT_FLOAT_EQ(dynamic->sizeDelta().y, 10.0f);
    EXPECT_EQ(layout->childAlignment(), engine::TextAnchor::MiddleCenter);
    layout->m_CellWidth = 80.0f;
    // Since the width is refitted on every other frame, one step might fall on a frame that skips
    // it. After two, 80 - 60 leaves 20.
    m_Host.Step(0.05f);
    m_Host.Step(0.05f);
    EXPECT_FLOAT_EQ(dynamic->sizeDelta().x, 20.0f) << "refitted every other frame";
}

// The renderer's focus distances as set.
struct FocusRecorder : FocusDistanceRenderer {
    // Each call appends, so back() is the distance set most recently.
    std::vector<float> distances;
    void SetFocusDistance(float distance) override { distances.push_back(distance); }
};

TEST_F(TipsTest, TheFocusPlaneFollowsWhatTheHeadLooksAt) {
    FocusRecorder renderer;
    FocusDistanceRenderer::Register(&renderer);
    const Ref<engine::Transform> head = engine::SceneObject::Create("Head")->transform();
    head->SetPosition({0.0f, 1.6f, 0.0f});
    const Ref<RenderToTargetPlane> focus = engine::SceneObject::Create("Focus")->AddComponent<RenderToTargetPlane>();
    focus->m_HeadTransfrom = head;
    m_Host.Step(0.05f);
    ASSERT_FALSE(renderer.distances.empty());
    EXPECT_FLOAT_EQ(renderer.distances.back(), 1.4f) << "before anything is hit";

    const Ref<engine::SceneObject> wall = engine::SceneObject::Create("Wall");
    wall->AddComponent<engine::BoxCollider>()->SetSize({4.0f, 4.0f, 0.1f});
    // The wall is 0.1 thick, so with its centre at 2.05 its near face lies 2.0 in front of the
    // head.
    wall->transform()->SetPosition({0.0f, 1.6f, 2.05f});
    const Ref<engine::SceneObject> close = engine::SceneObject::Create("Close");
    close->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.1f});
    // This box lies on the same line of sight and spans 0.1 to 0.2 from the head. If it were not
    // skipped, the distance would come out near 0.1 instead of 2.0.
    close->transform()->SetPosition({0.0f, 1.6f, 0.15f});
    m_Host.Step(0.05f);
    EXPECT_NEAR(renderer.distances.back(), 2.0f, 1e-4f) << "what lies closer than 0.3 m is skipped";

    // Turned round, the head faces away from both boxes. The distance must stay at 2.0 and not
    // fall back to the 1.4 used at the start.
    head->SetRotation(engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));
    m_Host.Step(0.05f);
    EXPECT_NEAR(renderer.distances.back(), 2.0f, 1e-4f) << "nothing hit: the last distance stays";
    FocusDistanceRenderer::Register(nullptr);
}

TEST_F(TipsTest, AHoveringLabelDrawsUnderItsRuntimeParentAtItsOwnPlace) {
    const Ref<engine::SceneObject> view = engine::SceneObject::Create("View");
    view->transform()->SetPosition({1.0f, 0.0f, 0.0f});
    const Ref<engine::SceneObject> overlay = engine::SceneObject::Create("Overlay");
    // With a sibling already under the overlay, index 1 shows that the label was put last; alone
    // it would get index 0 in any case.
    engine::SceneObject::Create("Other", overlay->transform());
    const Ref<engine::SceneObject> label = engine::SceneObject::Create("Label", view->transform());
    label->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    // The odd scale is there to show that Init sets it back to one under the new parent.
    label->transform()->SetLocalScale(Vector3::one * 3.0f);
    const Ref<engine::SceneObject> text = engine::SceneObject::Create("Text", label->transform());
    const Ref<HoveringLabelTip> tip = label->AddComponent<HoveringLabelTip>();
    tip->rootGo = text;
    // Init moves the label under the overlay and leaves an anchor under its former parent, which
    // marks the place the label has to follow from then on.
    tip->Init(overlay->transform());

    EXPECT_EQ(label->transform()->parent(), overlay->transform());
    EXPECT_EQ(label->transform()->GetSiblingIndex(), 1) << "drawn on top";
    EXPECT_EQ(label->transform()->localScale(), Vector3::one);
    ASSERT_TRUE(tip->followAnchor());
    EXPECT_EQ(tip->followAnchor()->parent(), view->transform());
    EXPECT_EQ(tip->followAnchor()->sceneObject()->name(), "TipFollowAnchor");

    view->transform()->SetPosition({4.0f, 2.0f, 0.0f});
    m_Host.Step(0.05f);
    // The anchor went along with the view: (4, 2, 0) plus the label's local offset (0, 0.5, 0)
    // gives (4, 2.5, 0).
    EXPECT_EQ(label->transform()->position(), (Vector3{4.0f, 2.5f, 0.0f}));
    // The label is no longer a child of the view, so the scene graph does not hide it. The tip has
    // to see that its anchor has become inactive and switch rootGo off, then on again when the
    // view returns.
    view->SetActive(false);
    m_Host.Step(0.05f);
    EXPECT_FALSE(text->activeSelf()) << "hidden with its place";
    view->SetActive(true);
    m_Host.Step(0.05f);
    EXPECT_TRUE(text->activeSelf());
}

TEST_F(TipsTest, AnImageEffectTweensToItsHoverPoseAndBack) {
    const Ref<engine::SceneObject> object = engine::SceneObject::Create("Card");
    object->SetActive(false);
    object->AddComponent<engine::RectTransform>();
    object->AddComponent<engine::Image>();
    const Ref<ImageVisualEffect> effect = object->AddComponent<ImageVisualEffect>();
    effect->transPos = true;
    effect->transScale = true;
    effect->zOffset = -10.0f;
    effect->xScale = effect->yScale = 1.2f;
    object->SetActive(true);
    // The component gets one frame at rest before the pointer enters.
    m_Host.Step(0.05f);
    engine::PointerEventData data(nullptr);
    // The handlers are called directly, so no raycast or input module takes part in this test.
    effect->OnPointerEnter(data);
    // Seven frames, 0.35 s, let the tween run out; the exact comparisons that follow hold only at
    // its end.
    Run(0.35f);
    EXPECT_EQ(object->transform()->localPosition(), (Vector3{0.0f, 0.0f, -10.0f}));
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.2f);
    // Only x and y are scaled; z has to keep its 1.
    EXPECT_FLOAT_EQ(object->transform()->localScale().z, 1.0f);
    effect->OnPointerExit(data);
    Run(0.35f);
    EXPECT_EQ(object->transform()->localPosition(), Vector3::zero);
    EXPECT_EQ(object->transform()->localScale(), Vector3::one);
}

}  // namespace
}  // namespace dirudu
