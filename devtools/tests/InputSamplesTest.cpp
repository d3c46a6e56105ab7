/*
 * These tests run the controller, hand and tracked-model samples on a scripted input stack. A test
 * sets what the fake controllers or the fake hand service report, advances some frames, and then
 * reads the sample's state, its scene objects or the log. Buttons act through changes between
 * frames, so the frames between two settings of the script are part of what is tested. Hand tests
 * must start tracking before the samples follow a hand, and most allow three frames for a new pose
 * to reach them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "devtools/sdk_samples/input/ControllerSamples.h"
#include "devtools/sdk_samples/input/HandAndTrackableSampleScenes.h"
#include "devtools/sdk_samples/tracking/TargetModelDisplayCtrl.h"
#include "devtools/sdk_samples/input/HandSamples.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/render/Material.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/input/grab/ZVGrabber.h"
#include "sdk/input/providers/ControllerProviderType.h"
#include "sdk/input/tests/support/HandsFixture.h"
#include "sdk/input/tests/support/ScriptedControllerProvider.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

class InputSamplesTest : public testing::HandsFixture {
protected:
    // This override replaces the base version, so the base has to be called explicitly, and before
    // MakeInput. The frame at the end means each test starts with input that has been stepped
    // once.
    void SetUp() override {
        HandsFixture::SetUp();
        MakeInput();
        Frames(1);
    }
    // A failed ASSERT_TRUE returns from the function it stands in, which must therefore return
    // void. Here that is this helper, so the calling test goes on with the failure recorded.
    void StartHands() { ASSERT_TRUE(ZVInput::Hands().StartHandTracking()); }
    // Two scripted controllers whose presses make down and up edges.
    testing::ScriptedControllerProvider* TwoControllers() {
        // The provider is chosen by type, so the instance is fetched back from ZVInput and cast.
        // The result is null if another provider is active, which is why callers assert it before
        // use. The raw pointer does not own the provider and is good only while that provider
        // stays in place.
        ZVInput::SwitchControllerProvider(ControllerProviderType::Of<testing::ScriptedControllerProvider>());
        auto* scripted = dynamic_cast<testing::ScriptedControllerProvider*>(ZVInput::ControllerProvider().get());
        if (!scripted) return nullptr;
        scripted->Count = 2;
        scripted->Edges = true;
        return scripted;
    }
    // Compares the length of the difference with 0.1 mm, not each component by itself, and prints
    // the actual vector on failure.
    static void ExpectNear(const Vector3& actual, const Vector3& expected) {
        EXPECT_NEAR(Vector3::Distance(actual, expected), 0.0f, 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
    }
};

TEST_F(InputSamplesTest, ThePressLogKeepsItsLastTwentyLinesAndIgnoresEmptyText) {
    Ref<ControllerInfoDisplayUI> info = SceneObject::Create("Info")->AddComponent<ControllerInfoDisplayUI>();
    info->AddExtraInfo("");
    EXPECT_EQ(info->extraInfo(), "");
    std::string twenty;
    for (int i = 1; i <= 20; ++i) {
        info->AddExtraInfo("press " + std::to_string(i));
        // The separator goes between lines only: none before the first and none after the last.
        if (i > 1) twenty += "\n";
        twenty += "press " + std::to_string(i);
    }
    EXPECT_EQ(info->extraInfo(), twenty);
    info->AddExtraInfo("press 21");
    // Cutting after the first line break drops "press 1", so the log should hold "press 2" to
    // "press 21", still twenty lines.
    EXPECT_EQ(info->extraInfo(), twenty.substr(twenty.find('\n') + 1) + "\npress 21") << "the oldest line goes";
    info->AddExtraInfo("");
    // rfind with position 0 can match only at the start, so this is a prefix test. The line break
    // in the pattern keeps "press 20" from passing as "press 2". Had the empty text counted as a
    // line, "press 3" would now be first.
    EXPECT_EQ(info->extraInfo().rfind("press 2\n", 0), 0u);
}

// With two controllers the panel shows the hand whose trigger went down last and logs only its
// presses.
TEST_F(InputSamplesTest, TheInfoPanelShowsTheHandWhoseTriggerWentDownAndLogsItsPresses) {
    testing::ScriptedControllerProvider* scripted = TwoControllers();
    ASSERT_TRUE(scripted);
    Ref<ControllerInfoDisplayUI> info = SceneObject::Create("Info")->AddComponent<ControllerInfoDisplayUI>();
    Frames(2);
    EXPECT_EQ(info->currentDebugHand(), ControllerHandEnum::Right);
    // Indexes into the script's Held array, where the right controller comes first.
    const int left = 1, right = 0;
    scripted->Held[left] = ControllerButton::TRIGGER;
    Frames(1);
    EXPECT_EQ(info->currentDebugHand(), ControllerHandEnum::Left);
    // Two changes in one frame: the left trigger goes up, which is logged because the left is
    // shown, and the right APP goes down, which is not.
    scripted->Held[left] = NoButton;
    scripted->Held[right] = ControllerButton::APP;
    Frames(1);
    EXPECT_EQ(info->currentDebugHand(), ControllerHandEnum::Left) << "no trigger, no switch";
    scripted->Held[left] = ControllerButton::HOME;
    // The assignment replaces APP with TRIGGER, so the right controller has a press and a release
    // in the same frame. The panel has to switch hands before it logs; that yields the last two
    // lines, "trigger_btn_down" and then "app_btn_up".
    scripted->Held[right] = ControllerButton::TRIGGER;
    Frames(1);
    EXPECT_EQ(info->currentDebugHand(), ControllerHandEnum::Right);
    EXPECT_EQ(info->extraInfo(), "trigger_btn_down\ntrigger_btn_up\ntrigger_btn_down\napp_btn_up")
        << "the right APP's press and the left HOME go unlogged; the APP's release counts once the right is shown";
}

TEST_F(InputSamplesTest, AButtonOfTheListGoingDownBuzzesItsOwnController) {
    testing::ScriptedControllerProvider* scripted = TwoControllers();
    ASSERT_TRUE(scripted);
    SceneObject::Create("Vibration")->AddComponent<SimpleControllerVibration>();
    Frames(1);
    scripted->Held[1] = ControllerButton::APP;
    // Held for three frames, so a sample that reacted to the held state and not to the press would
    // send more than one pulse.
    Frames(3);
    scripted->Held[0] = ControllerButton::GRIP;
    Frames(3);
    // GRIP stays down and HOME is added, so HOME is the only new press here. Together with the APP
    // press this makes the two pulses expected below, controller 1 first and controller 0 second.
    scripted->Held[0] = ControllerButton::GRIP | ControllerButton::HOME;
    Frames(3);
    ASSERT_EQ(scripted->Pulses.size(), 2u) << "one pulse a press, none for the grip";
    EXPECT_EQ(scripted->Pulses[0].index, 1);
    EXPECT_EQ(scripted->Pulses[1].index, 0);
    for (const auto& pulse : scripted->Pulses) {
        EXPECT_FLOAT_EQ(pulse.seconds, 0.06f);
        EXPECT_FLOAT_EQ(pulse.frequency, 200.0f);
        EXPECT_FLOAT_EQ(pulse.amplitude, 0.8f);
    }
}

TEST_F(InputSamplesTest, TheCubeColoursUnderThePointerAndTheRightAppClickRecentres) {
    testing::ScriptedControllerProvider* scripted = TwoControllers();
    ASSERT_TRUE(scripted);
    Ref<SceneObject> cube = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    Ref<CubeInteractiveTest> test = cube->AddComponent<CubeInteractiveTest>();
    Frames(1);
    const Ref<engine::Material> material = cube->GetComponent<engine::MeshRenderer>()->material();
    // The handlers are called directly with an event built on a null pointer, so no raycast takes
    // part in the colour checks.
    engine::PointerEventData event{nullptr};
    test->OnPointerEnter(event);
    EXPECT_EQ(material->color(), engine::Color(0, 1, 0, 1));
    test->OnPointerExit(event);
    EXPECT_EQ(material->color(), engine::Color(1, 1, 1, 1));
    test->OnPointerClick(event);
    // The colour after a click is not pinned to a value; it only has to be opaque and differ from
    // white.
    EXPECT_EQ(material->color().a, 1.0f);
    EXPECT_NE(material->color(), engine::Color(1, 1, 1, 1));

    // Down for two frames and up for two makes one whole click. The left controller does it first,
    // so the single log line at the end can only come from the right one.
    scripted->Held[1] = ControllerButton::APP;
    Frames(2);
    scripted->Held[1] = NoButton;
    Frames(2);
    EXPECT_EQ(Logs->Count(engine::LogType::Log, "ResetWorldMatrix"), 0) << "the left APP does not recentre";
    scripted->Held[0] = ControllerButton::APP;
    Frames(2);
    scripted->Held[0] = NoButton;
    Frames(2);
    EXPECT_EQ(Logs->Count(engine::LogType::Log, "ResetWorldMatrix"), 1);
}

// The panel goes under the phone displayer's canvas once the displayer is there; a displayer
// without a canvas gets none.
TEST_F(InputSamplesTest, TheUserPanelWaitsForTheDisplayerAndGoesUnderItsCanvas) {
    // The panel is looked up by this name, so the template must be registered before the component
    // runs. It is removed at the end to keep it from other tests.
    engine::Templates::Register("Tests/UserPanel", [] { return SceneObject::Create("UserPanel"); });
    for (const bool withCanvas : {true, false}) {
        SCOPED_TRACE(withCanvas);
        Ref<UserDefinePanel> panel = SceneObject::Create("UserDefinePanel")->AddComponent<UserDefinePanel>();
        panel->m_UserDefinePanel = "Tests/UserPanel";
        Frames(5);
        EXPECT_FALSE(SceneObject::Find("UserPanel")) << "no displayer yet";
        // Kept inactive: the phone's display stays off.
        Ref<SceneObject> displayer = SceneObject::Create("Displayer");
        displayer->SetActive(false);
        displayer->AddComponent<ZVVirtualDisplayer>();
        Ref<engine::Canvas> canvas;
        if (withCanvas) canvas = SceneObject::Create("Canvas", displayer->transform())->AddComponent<engine::Canvas>();
        Frames(2);
        if (withCanvas) {
            ASSERT_EQ(canvas->transform()->childCount(), 1);
            EXPECT_EQ(canvas->transform()->GetChild(0)->sceneObject()->name(), "UserPanel");
        } else {
            // Without a canvas the panel must not fall back to hanging under the displayer itself.
            EXPECT_EQ(displayer->transform()->childCount(), 0);
        }
        // The canvas and the panel under it are children of the displayer and go with it. Without
        // this clean-up the second pass would start with a displayer already there and its "no
        // displayer yet" check would mean nothing.
        engine::Object::DestroyImmediate(displayer);
        engine::Object::DestroyImmediate(panel->sceneObject());
    }
    engine::Templates::Unregister("Tests/UserPanel");
}

// The phone's model controls find the scene's viewer: each colour button paints the model with
// its own colour, the slider scales it, reset puts it and the slider back, show and hide the base.
TEST_F(InputSamplesTest, ThePhoneModelControlsDriveTheScenesModelViewer) {
    Ref<SceneObject> model = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    Ref<SceneObject> viewer = SceneObject::Create("Viewer");
    // Stays inactive until both fields are set, so the viewer does not become active without its
    // model and renderer.
    viewer->SetActive(false);
    Ref<TargetModelDisplayCtrl> ctrl = viewer->AddComponent<TargetModelDisplayCtrl>();
    ctrl->modelTarget = model->transform();
    ctrl->modelRenderer = model->GetComponent<engine::MeshRenderer>();
    viewer->SetActive(true);
    // Must come before Instantiate, which finds the controls panel by its template name.
    HandAndTrackableSampleScenes::RegisterTemplates();
    Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    Ref<SceneObject> panel = engine::Templates::Instantiate(HandAndTrackableSampleScenes::ModelControlsPanel, canvas->transform());
    ASSERT_TRUE(panel);
    Ref<CustomVirtualControlerUI> ui = panel->GetComponent<CustomVirtualControlerUI>();
    ASSERT_TRUE(ui);
    Frames(1);
    ASSERT_EQ(ui->modelCtrl(), ctrl);
    ASSERT_EQ(ui->colorBtns.size(), 3u);
    // Reads the colour afresh at every call, so each check sees the effect of the click just
    // before it.
    const auto colour = [&] { return ctrl->modelRenderer->material()->color(); };
    // The order is 1, 0, 2 on purpose: buttons that merely stepped through the colours in turn
    // would fail.
    for (size_t i : {size_t{1}, size_t{0}, size_t{2}}) {
        SCOPED_TRACE(i);
        ui->colorBtns[i]->onClick().Invoke();
        EXPECT_EQ(colour(), ui->colorBtns[i]->image()->color());
    }
    EXPECT_NE(ui->colorBtns[0]->image()->color(), ui->colorBtns[1]->image()->color());
    // The slider at its end, 1, gives scale 3, and at 0 the model has scale 1, which is the state
    // that reset returns to.
    ui->scaleSlider->SetValue(1.0f);
    EXPECT_NEAR(model->transform()->localScale().x, 3.0f, 1e-4f);
    // The model is turned by hand so that reset has a rotation to undo, besides the scale, colour
    // and slider already changed.
    model->transform()->SetLocalRotation(engine::Quaternion::Euler(0, 40, 0));
    ui->resetBtn->onClick().Invoke();
    EXPECT_NEAR(model->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(colour(), engine::Color::white);
    EXPECT_EQ(ui->scaleSlider->value(), 0.0f);
    EXPECT_NEAR(engine::Quaternion::Angle(model->transform()->localRotation(), engine::Quaternion::identity), 0.0f, 1e-3f);
    ui->hideBtn->onClick().Invoke();
    EXPECT_FALSE(ui->baseControllerPanel->activeSelf());
    ui->showBtn->onClick().Invoke();
    EXPECT_TRUE(ui->baseControllerPanel->activeSelf());
    ui->OnColorButtonClick(3);  // past the buttons: nothing
    EXPECT_EQ(colour(), engine::Color::white);
}

TEST_F(InputSamplesTest, TheInfoPanelListsItsLabelsInOrderAndFollowsTheHead) {
    Ref<SceneObject> object = SceneObject::Create("Info");
    Ref<ControllerInfoDisplayUI> info = object->AddComponent<ControllerInfoDisplayUI>();
    info->mainInfoText = SceneObject::Create("Main")->AddComponent<engine::Text>();
    info->extraInfoText = SceneObject::Create("Extra")->AddComponent<engine::Text>();
    Head->SetPositionAndRotation(Vector3(0.5f, 1.6f, -1), engine::Quaternion::Euler(0, 30, 0));
    info->AddExtraInfo("trigger_btn_down");
    Frames(2);
    const std::string text = info->mainInfoText->text();
    // Each search starts just past the previous match, so a label that is present but out of order
    // fails. The leading line break in the labels ties each one to the start of a line; it also
    // tells "rotation: " from "rotation available: ".
    std::size_t at = 0;
    for (const char* label : {"controller count: ", "\ntype: ", "\ncurrent debug hand: ", "\nposition available: ",
                              "\nrotation available: ", "\ngyro available: ", "\naccel available: ", "\nmag available: ",
                              "\nbattery available: ", "\nvibration available: ", "\nrotation: ", "\nposition: ", "\ntouch: ",
                              "\ntrigger button: ", "\nhome button: ", "\napp button: ", "\ngrip button: ",
                              "\ntouchpad button: ", "\ngyro: ", "\naccel: ", "\nmag: ", "\nbattery: "}) {
        const std::size_t found = text.find(label, at);
        ASSERT_NE(found, std::string::npos) << label << " after " << at << " in\n" << text;
        at = found + 1;
    }
    // The identity rotation, printed as x, y, z, w with three decimals.
    EXPECT_NE(text.find("\nrotation: (0.000, 0.000, 0.000, 1.000)"), std::string::npos) << text;
    EXPECT_EQ(info->extraInfoText->text(), "trigger_btn_down");
    ExpectNear(object->transform()->position(), Vector3(0.5f, 1.6f, -1));
    EXPECT_EQ(Logs->CountStartingWith(engine::LogType::Log, "istouching:False getbutton app:False"), 2) << "one state line a frame";
}

TEST_F(InputSamplesTest, ASecondHideKeepsTheRayHiddenUntilFiveSecondsAfterIt) {
    Ref<HandTrackingExample> example = SceneObject::Create("Example")->AddComponent<HandTrackingExample>();
    example->HideRayFor5Seconds();
    EXPECT_FALSE(ZVInput::RaycastersActive());
    // 30 frames of 0.1 s: the second hide comes 3 s after the first, while the ray is still
    // hidden.
    Frames(30, 0.1f);
    example->HideRayFor5Seconds();
    Frames(49, 0.1f);
    EXPECT_FALSE(ZVInput::RaycastersActive()) << "7.9 s after the first, 4.9 s after the second";
    // Two frames bring the time since the second hide to about 5.1 s. One would land right at 5 s,
    // where the rounding of summed 0.1 steps could decide the result.
    Frames(2, 0.1f);
    EXPECT_TRUE(ZVInput::RaycastersActive());
    EXPECT_EQ(Logs->Count(engine::LogType::Log, "HandTrackingExample: HideRayFor5Seconds"), 2);
}

TEST_F(InputSamplesTest, TheButtonsSwitchTheInputSourceAndTheRaycastMode) {
    Ref<HandTrackingExample> example = SceneObject::Create("Example")->AddComponent<HandTrackingExample>();
    // The starting mode is read, not assumed. Two toggles have to lead back to it.
    const RaycastModeEnum mode = ZVInput::RaycastMode();
    example->ToggleRaycastMode();
    EXPECT_NE(ZVInput::RaycastMode(), mode);
    example->ToggleRaycastMode();
    EXPECT_EQ(ZVInput::RaycastMode(), mode);
    example->StartHandTracking();
    EXPECT_EQ(ZVInput::CurrentInputSourceType(), InputSourceEnum::Hands);
    EXPECT_TRUE(ZVInput::Hands().IsRunning());
    example->StopHandTracking();
    EXPECT_EQ(ZVInput::CurrentInputSourceType(), InputSourceEnum::Controller);
    // This test creates no ItemsCollector and no hand models, so both calls must cope without
    // them; the log check below covers the first.
    example->ResetItems();
    example->SwitchHandVisual();
    EXPECT_EQ(Logs->Count(engine::LogType::Warning, "HandTrackingExample: ResetItems"), 1) << "a warning";
}

TEST_F(InputSamplesTest, ToggleHandModelsGroupWrapsSkipsNullsAndSurvivesNoGroups) {
    auto model = [](const char* name) { return SceneObject::Create(name); };
    // The initialiser gives the right model first and the left second. The second group has no
    // left model, so a toggle must also cope with half a group.
    auto first = std::make_shared<HandModelsGroup>(HandModelsGroup{model("R0"), model("L0")});
    auto second = std::make_shared<HandModelsGroup>(HandModelsGroup{model("R1"), nullptr});
    Ref<HandModelsManager> manager = SceneObject::Create("Models")->AddComponent<HandModelsManager>();
    manager->modelsGroups = {first, nullptr, second};
    Frames(1);
    EXPECT_TRUE(first->rightHandModel->activeSelf());
    EXPECT_TRUE(first->leftHandModel->activeSelf());
    EXPECT_FALSE(second->rightHandModel->activeSelf());
    // Toggling starts at index 0. Index 1 is the null group: it is still stepped onto, and nothing
    // is shown there. Index 2 shows the second group, and the next step wraps round to 0 and shows
    // the first again.
    const struct {
        int index;
        bool firstShown;
        bool secondShown;
    } steps[] = {{1, false, false}, {2, false, true}, {0, true, false}};
    for (const auto& step : steps) {
        manager->ToggleHandModelsGroup();
        EXPECT_EQ(manager->currentIndex(), step.index);
        EXPECT_EQ(first->rightHandModel->activeSelf(), step.firstShown) << step.index;
        EXPECT_EQ(first->leftHandModel->activeSelf(), step.firstShown) << step.index;
        EXPECT_EQ(second->rightHandModel->activeSelf(), step.secondShown) << step.index;
    }
    // With an empty list there is nothing to wrap around, and the index has to stay 0.
    Ref<HandModelsManager> none = SceneObject::Create("NoModels")->AddComponent<HandModelsManager>();
    Frames(1);
    none->ToggleHandModelsGroup();
    EXPECT_EQ(none->currentIndex(), 0);
}

TEST_F(InputSamplesTest, ResetItemsPutsItemsBackAndStopsOnlyThoseWithARigidBody) {
    Ref<SceneObject> heavy = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    heavy->transform()->SetPositionAndRotation(Vector3(0, 0, 1), engine::Quaternion::Euler(0, 10, 0));
    Ref<engine::Rigidbody> body = heavy->AddComponent<engine::Rigidbody>();
    // With gravity on, the frame below could move the cube away from the pose it is meant to
    // return to.
    body->SetUseGravity(false);
    Ref<SceneObject> light = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Sphere);
    light->transform()->SetPosition(Vector3(1, 0, 1));
    Ref<ItemsCollector> collector = SceneObject::Create("Items")->AddComponent<ItemsCollector>();
    collector->itemsArr = {heavy, nullptr, light};
    // The collector takes the start poses during this frame, so the items must be placed before it
    // and moved only after it.
    Frames(1);
    heavy->transform()->SetPosition(Vector3(3, 3, 3));
    body->SetVelocity(Vector3(1, 0, 0));
    body->SetAngularVelocity(Vector3(0, 2, 0));
    light->transform()->SetPosition(Vector3(-2, 0, 0));
    collector->ResetItems();
    ExpectNear(heavy->transform()->position(), Vector3(0, 0, 1));
    EXPECT_NEAR(engine::Quaternion::Angle(heavy->transform()->rotation(), engine::Quaternion::Euler(0, 10, 0)), 0.0f, 0.01f);
    EXPECT_EQ(body->velocity(), Vector3::zero);
    EXPECT_EQ(body->angularVelocity(), Vector3::zero);
    // Should the reset freeze the body to stop it, it must also let it go again, or the item could
    // no longer move.
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::None);
    ExpectNear(light->transform()->position(), Vector3(1, 0, 1));
    EXPECT_FALSE(light->GetComponent<engine::Rigidbody>()) << "nothing added to an item without one";
}

TEST_F(InputSamplesTest, AGrabberRidesOnTheTrackedHandsIndexBaseAndGrabsOnAPinch) {
    StartHands();
    Ref<SceneObject> grabberObject = SceneObject::Create("Grabber");
    grabberObject->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    Ref<ZVGrabber> grabber = grabberObject->AddComponent<ZVGrabber>();
    Ref<ItemsCollector> collector = SceneObject::Create("Items")->AddComponent<ItemsCollector>();
    collector->rightGrabber = grabber;
    Frames(1);
    EXPECT_FALSE(grabberObject->activeSelf()) << "hidden until a hand is seen";
    Pose(Service->Right, {0.1f, 0, 0.4f}, engine::Quaternion::identity, 0.005f);
    // Set after Pose and 2 cm or more away from the hand's own position, so the position check
    // below can tell the index base from the palm.
    Service->Right.jointsPoseDict[HandJointID::IndexProximal] = engine::Pose({0.12f, 0.03f, 0.41f}, engine::Quaternion::identity);
    Frames(3);
    EXPECT_TRUE(grabberObject->activeSelf());
    ExpectNear(grabberObject->transform()->position(), Vector3(0.12f, 0.03f, 0.41f));
    EXPECT_TRUE(ItemsCollector::CheckIsGrabbing(HandEnum::RightHand)) << "tips 5 mm apart pinch";
    EXPECT_FALSE(ItemsCollector::CheckIsGrabbing(HandEnum::LeftHand));
    // The fingers are still posed as a pinch; losing the hand alone must hide the grabber and end
    // the grab.
    Service->Right.isTracked = false;
    Frames(3);
    EXPECT_FALSE(grabberObject->activeSelf());
    EXPECT_FALSE(ItemsCollector::CheckIsGrabbing(HandEnum::RightHand));
}

TEST_F(InputSamplesTest, TheGestureTipNamesTheGestureAfterItsHandAboveThePalm) {
    StartHands();
    const struct {
        HandEnum hand;
        HandGesture gesture;
        const char* text;
    } cases[] = {
        {HandEnum::RightHand, HandGesture::OpenHand, "R:Open Hand"}, {HandEnum::RightHand, HandGesture::Point, "R:Point"},
        {HandEnum::RightHand, HandGesture::Grab, "R:Grab"},          {HandEnum::RightHand, HandGesture::Victory, "R:Victory"},
        {HandEnum::LeftHand, HandGesture::Point, "L:Point"},         {HandEnum::RightHand, HandGesture::None, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Ref<SceneObject> anchor = SceneObject::Create("Anchor");
        Ref<GestureSimpleTip> tip = SceneObject::Create("Tip")->AddComponent<GestureSimpleTip>();
        tip->handEnum = c.hand;
        tip->tipAnchor = anchor->transform();
        tip->gestureTxt = SceneObject::Create("Text")->AddComponent<engine::Text>();
        HandState& state = c.hand == HandEnum::RightHand ? Service->Right : Service->Left;
        // The fingertips are 5 cm apart here, ten times the gap used for the pinch in the grabber
        // test.
        Pose(state, {0.2f, 0, 0.5f}, engine::Quaternion::identity, 0.05f, c.gesture);
        Frames(3);
        EXPECT_EQ(tip->gestureTxt->text(), c.text);
        // The anchor is shown exactly when a text is expected, so the last case, with gesture
        // None, wants it hidden. The position checks below run for that case too, which means a
        // hidden anchor still has to be placed.
        EXPECT_EQ(anchor->activeSelf(), *c.text != '\0');
        // Above the palm and a little aside, facing away from the head along the ground.
        const Vector3 view = Vector3(0.2f, 0, 0.5f) - Head->position();
        // The cross product with straight down is horizontal and at right angles to the view,
        // whatever the head's height. A view of (0.2, y, 0.5) gives about (-0.93, 0, 0.37), so
        // taking away 0.015 of it shifts the tip roughly 1.4 cm towards +x.
        const Vector3 aside = Vector3::Cross(Vector3::down, view).Normalized();
        ExpectNear(anchor->transform()->position(), Vector3(0.2f, 0.08f, 0.5f) - aside * 0.015f);
        ExpectNear(anchor->transform()->forward(), Vector3(view.x, 0, view.z).Normalized());
        // Also leaves this hand untracked for the next case, which may use the other one.
        state.isTracked = false;
        Frames(3);
        EXPECT_FALSE(anchor->activeSelf()) << "hidden while the hand is not seen";
        engine::Object::DestroyImmediate(tip->sceneObject());
    }
}

TEST_F(InputSamplesTest, TheJointColliderIsOnOnlyForItsGestureWhileTrackingRuns) {
    Ref<SceneObject> object = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Sphere);
    Ref<engine::Collider> collider = object->AddComponent<engine::SphereCollider>();
    Ref<HandJointColliderEntity> entity = object->AddComponent<HandJointColliderEntity>();
    entity->handJoint = HandJointID::IndexTip;
    entity->activeByHandGesture = HandGesture::Point;
    // The gesture already matches here, so the only thing that can keep the collider off is that
    // tracking has not been started.
    Pose(Service->Right, {0.1f, 0, 0.4f}, engine::Quaternion::identity, 0.05f, HandGesture::Point);
    Frames(3);
    EXPECT_FALSE(collider->enabled()) << "hand tracking does not run";
    StartHands();
    Frames(3);
    EXPECT_TRUE(entity->IsColliderActive());
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(object->GetComponent<engine::MeshRenderer>()->enabled());
    // The fixture's pose has the index tip 8 cm above the point it is given.
    ExpectNear(object->transform()->position(), Vector3(0.1f, 0.08f, 0.4f));
    // Only the gesture changes; the hand stays tracked. Both the collider and the visible sphere
    // have to go off.
    Service->Right.currentGesture = HandGesture::Grab;
    Frames(3);
    EXPECT_FALSE(entity->IsColliderActive());
    EXPECT_FALSE(collider->enabled());
    EXPECT_FALSE(object->GetComponent<engine::MeshRenderer>()->enabled());
    // The hand still shows Grab, the gesture that switched the collider off a moment ago.
    entity->activeByHandGesture = HandGesture::None;
    Frames(2);
    EXPECT_TRUE(entity->IsColliderActive()) << "None takes any gesture";
    // No frame runs between this and the check, so the answer must change at once.
    entity->SetEnabled(false);
    EXPECT_FALSE(entity->IsColliderActive());
}

TEST_F(InputSamplesTest, TheJointFollowerStaysUprightAboveTheJointWhenAskedTo) {
    StartHands();
    Ref<SceneObject> object = SceneObject::Create("Follower");
    Ref<HandJointFollowTarget> follow = object->AddComponent<HandJointFollowTarget>();
    follow->handJoint = HandJointID::Palm;
    // Tilted about all three axes, so the follower must first copy the full rotation, and later
    // keep only the turn about the vertical and drop the other two.
    const engine::Quaternion tilted = engine::Quaternion::Euler(40, 70, 20);
    Pose(Service->Right, {0.1f, 0, 0.4f}, tilted, 0.05f);
    Frames(3);
    ExpectNear(object->transform()->position(), Vector3(0.1f, 0, 0.4f));
    EXPECT_NEAR(engine::Quaternion::Angle(object->transform()->rotation(), tilted), 0.0f, 0.05f);
    follow->alwaysWorldUp = true;
    // The offset is measured along the world's up axis: the palm's y of 0 becomes 0.15 while x and
    // z stay put. Along the tilted palm's own up axis, x and z would shift as well.
    follow->worldUpOffset = 0.15f;
    Frames(2);
    ExpectNear(object->transform()->position(), Vector3(0.1f, 0.15f, 0.4f));
    EXPECT_NEAR(engine::Quaternion::Angle(object->transform()->rotation(),
                                          engine::Quaternion::Euler(0, tilted.EulerAngles().y, 0)),
                0.0f, 0.05f);
    ExpectNear(object->transform()->up(), Vector3::up);
}

}  // namespace
}  // namespace dirudu
