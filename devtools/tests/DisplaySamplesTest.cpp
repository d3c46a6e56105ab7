/*
 * Exercises the display samples: the object grid, the recycled toy, the eye distance slider, gaze
 * focus, plane detection and the coloured pen. The grid and the toy need only an engine host; the
 * eye, focus and plane tests run in a tracking session on a simulated native layer, and the pen in
 * an input fixture that fakes the controller. Where a sample acts on something outside the scene,
 * the test puts a recorder in that place: a focus target that stores the requested distances, or
 * the simulator's count of native calls. Changes are made on components or the simulator, then
 * frames run, then the result is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/sdk_samples/display/ColoredPen.h"
#include "devtools/sdk_samples/display/DisplaySampleScenes.h"
#include "devtools/sdk_samples/display/FocusItem.h"
#include "devtools/sdk_samples/display/FocusManager.h"
#include "devtools/sdk_samples/display/ObjectGrid.h"
#include "devtools/sdk_samples/display/PupilDistanceAdjustment.h"
#include "devtools/sdk_samples/display/RecyclableToys.h"
#include "devtools/sdk_samples/display/SwitchPlaneDetect.h"
#include "devtools/sdk_samples/tracking/SamplePanels.h"
#include "devtools/sdk_samples/tracking/SetFocusPlaneTool.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "sdk/core/config/ZVSessionConfig.h"
#include "sdk/core/rendering/FocusDistanceTarget.h"
#include "sdk/core/session/ZVSessionBehaviour.h"
#include "sdk/core/tests/support/TrackingFixture.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "zvapi/zv_api.h"
#include "foundation/tests/support/VectorExpectations.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

using testing::ExpectNear;

// The grid is centred on its object, rows top to bottom and columns left to right; children
// beyond its cells, and every child of an empty grid, stay where they are.
TEST(ObjectGridTest, ChildrenFillTheCellsInOrderAroundTheCentre) {
    // Declared first, so it is there for the scene objects and is destroyed after every reference
    // to them.
    engine::Host host;
    Ref<SceneObject> root = SceneObject::Create("Grid");
    Ref<ObjectGrid> grid = root->AddComponent<ObjectGrid>();
    // A position no cell has, so a child that Range moved can be told from one it left alone.
    const Vector3 kept(5, 5, 5);
    for (int i = 0; i < 7; ++i) SceneObject::Create("Child" + std::to_string(i), root->transform())->transform()->SetLocalPosition(kept);
    grid->Spacing = Vector2(1, 1);
    // Zero rows make an empty grid: Range must return without moving any child.
    grid->row = 0;
    grid->col = 3;
    grid->Range();
    EXPECT_EQ(root->transform()->GetChild(0)->localPosition(), kept);

    // With 2 rows and 3 columns at spacing 1, x = column - 1 and y = 0.5 - row. Child 4 is in row
    // 1, column 1 and lands at (0, -0.5); child 6 has no cell and stays.
    grid->row = 2;
    grid->Range();
    const Vector3 cells[] = {{-1, 0.5f, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}, {-1, -0.5f, 0}, {0, -0.5f, 0}, {1, -0.5f, 0}};
    for (int k = 0; k < 6; ++k) ExpectNear(root->transform()->GetChild(k)->localPosition(), cells[k]);
    EXPECT_EQ(root->transform()->GetChild(6)->localPosition(), kept);

    // Unequal spacing shows which part is used where: y is the step between rows. Three rows at
    // 0.5 run from 0.5 to -0.5, and a single column sits at x = 0.
    grid->Spacing = Vector2(0.2f, 0.5f);
    grid->row = 3;
    grid->col = 1;
    grid->Range();
    ExpectNear(root->transform()->GetChild(0)->localPosition(), {0, 0.5f, 0});
    ExpectNear(root->transform()->GetChild(2)->localPosition(), {0, -0.5f, 0});
}

// A toy that falls below -1.8 m is back at its start pose, at rest, in the same frame.
TEST(RecyclableToysTest, AFallenToyReappearsAtItsStartAtRest) {
    engine::Host host;
    const Vector3 start(0.3f, 0.0f, 1.0f);
    const engine::Quaternion turned = engine::Quaternion::Euler(0, 30, 10);
    Ref<SceneObject> toy = SamplePanels::Shape(engine::PrimitiveType::Cube, "Toy", engine::Color::white, 0.1f);
    toy->transform()->SetPositionAndRotation(start, turned);
    Ref<engine::Rigidbody> body = toy->AddComponent<engine::Rigidbody>();
    toy->AddComponent<RecyclableToys>();
    // One frame before the spin lets the toy's component start while the toy is still near its
    // start pose.
    host.RunFrames(1);
    // Gives the toy a spin, so that the check for zero angular velocity at the end proves
    // something.
    body->SetAngularVelocity(Vector3(0, 3, 0));
    float lowest = start.y;
    bool recycled = false;
    // Gives up after 600 frames of 1/60 s, which is 10 s, instead of looping for ever if the toy
    // never returns.
    for (int frame = 0; frame < 600 && !recycled; ++frame) {
        host.Step(1.0f / 60.0f);
        const float y = toy->transform()->position().y;
        ASSERT_GE(y, -1.8f - 0.001f) << "never seen below the limit after a frame";
        // A return means the toy was below -1 m in an earlier frame and is now within 1 cm of its
        // start height or above it. Without the first half, the opening frames would count, when
        // it has hardly dropped. So lowest is updated only after this test.
        if (lowest < -1.0f && y > start.y - 0.01f) recycled = true;
        lowest = std::min(lowest, y);
    }
    ASSERT_TRUE(recycled);
    ExpectNear(toy->transform()->position(), start);
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(toy->transform()->rotation(), turned)), 1.0f, 1e-5f);
    EXPECT_EQ(body->velocity(), Vector3::zero);
    EXPECT_EQ(body->angularVelocity(), Vector3::zero);
}

// What the focus plane was asked for.
class RecordingFocusTarget : public FocusDistanceTarget {
public:
    // Keeps each request in order: the last entry is the current focus, and an unchanged count
    // means that no request was made.
    void SetFocusDistance(float distance) override { distances.push_back(distance); }
    std::vector<float> distances;
};

// Each test starts with a tracker rig and a session that already runs, as the samples read the eye
// cameras, the head and the session's configuration.
class DisplaySamplesTest : public testing::TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        m_Rig = MakeRig();
        ASSERT_TRUE(RunUntilRunning());
    }
    void TearDown() override {
        // The registered target is a local of the test body and is gone by now; null keeps later
        // tests from reaching it.
        FocusDistanceTarget::Register(nullptr);
        TrackingFixture::TearDown();
    }
    Rig m_Rig;
};

// The slider runs from 0.05 to 0.075 and starts at the eyes' distance; each value moves both eye
// cameras by half of it from their midpoint, along the line between them.
TEST_F(DisplaySamplesTest, TheEyeDistanceSliderMovesBothEyesSymmetrically) {
    Ref<SceneObject> canvas = SamplePanels::Canvas("Panel", Vector3(0, 1.4f, 2), Vector2(900, 400));
    Ref<SceneObject> object = SceneObject::Create("PupilDistanceAdjustment");
    // Kept inactive while its fields are filled, so the component does not start before its label,
    // slider and toggle are set.
    object->SetActive(false);
    Ref<PupilDistanceAdjustment> adjustment = object->AddComponent<PupilDistanceAdjustment>();
    adjustment->m_Value = SamplePanels::Label(canvas, "Value", Vector2(0, 100), Vector2(800, 60), "");
    // Made with the range 0 to 1, so the limits checked below can only come from the component.
    // The toggle is likewise switched on first, to show that the component switches it off.
    adjustment->m_DistanceAdjSlider = SamplePanels::Slider(canvas, "Slider", Vector2(0, 0), 0, 1);
    adjustment->m_NativeToggle = SamplePanels::Toggle(canvas, "Native", Vector2(0, -100));
    adjustment->m_NativeToggle->SetIsOn(true);
    object->SetActive(true);
    // The starting distance comes from the tracked eyes, so the test waits until the component
    // reports that it has it.
    ASSERT_TRUE(RunUntil([&] { return adjustment->ready(); }));
    EXPECT_FALSE(adjustment->m_NativeToggle->isOn());

    const Ref<engine::Transform> left = m_Rig.Tracker->leftCamera->transform();
    const Ref<engine::Transform> right = m_Rig.Tracker->rightCamera->transform();
    // Midpoint, direction and distance are taken before the slider moves, because the expected
    // positions are worked out from the original ones.
    const Vector3 middle = (left->localPosition() + right->localPosition()) * 0.5f;
    const Vector3 across = (right->localPosition() - left->localPosition()).Normalized();
    const float distance = Vector3::Distance(left->localPosition(), right->localPosition());
    ASSERT_GT(distance, 0.0f);
    EXPECT_FLOAT_EQ(adjustment->m_DistanceAdjSlider->minValue(), 0.05f);
    EXPECT_FLOAT_EQ(adjustment->m_DistanceAdjSlider->maxValue(), 0.075f);
    EXPECT_NEAR(adjustment->m_DistanceAdjSlider->value(), distance, 1e-6f);
    EXPECT_EQ(adjustment->m_Value->text().rfind("Value:", 0), 0u) << adjustment->m_Value->text();

    adjustment->m_DistanceAdjSlider->SetValue(0.07f);
    Host.RunFrames(2);
    // 0.07 is the full distance between the eyes, so each one stands 0.035 from the unchanged
    // midpoint. The label, which began with "Value:", now holds the bare number.
    ExpectNear(left->localPosition(), middle - across * 0.035f, 1e-5f);
    ExpectNear(right->localPosition(), middle + across * 0.035f, 1e-5f);
    EXPECT_EQ(adjustment->m_Value->text(), "0.07");
}

// The gazed item is highlighted, one at a time; a plain object keeps the highlight but moves the
// focus plane; looking at nothing takes the highlight off.
TEST_F(DisplaySamplesTest, TheGazeHighlightsOneItemAndMovesTheFocusPlane) {
    RecordingFocusTarget target;
    FocusDistanceTarget::Register(&target);
    const Ref<engine::Transform> head = Manager().CenterCameraAnchor();
    ASSERT_TRUE(head);
    Host.RunFrames(2);
    // Reads the head's pose at the time of the call, so an item lands in front of where the head
    // is then.
    auto ahead = [&](float metres) { return head->position() + head->forward() * metres; };
    auto item = [&](const char* name) {
        Ref<SceneObject> box = SamplePanels::Shape(engine::PrimitiveType::Cube, name, engine::Color::white, 0.3f);
        // Items not in use wait far below, and the plain cube lower still, so the gaze meets just
        // the one the test puts ahead.
        box->transform()->SetPosition(Vector3(0, -50, 0));
        Ref<SceneObject> frame = SceneObject::Create("Frame", box->transform());
        // Starts hidden, so an active frame can only be the manager's doing.
        frame->SetActive(false);
        Ref<FocusItem> focus = box->AddComponent<FocusItem>();
        focus->FrameObj = frame;
        return focus;
    };
    Ref<FocusItem> first = item("First");
    Ref<FocusItem> second = item("Second");
    Ref<SceneObject> plain = SamplePanels::Shape(engine::PrimitiveType::Cube, "Plain", engine::Color::white, 0.3f);
    plain->transform()->SetPosition(Vector3(0, -80, 0));
    Ref<FocusManager> manager = SceneObject::Create("FocusManager")->AddComponent<FocusManager>();

    first->transform()->SetPosition(ahead(2.0f));
    Host.RunFrames(2);
    EXPECT_EQ(manager->currentFocusItem(), first);
    EXPECT_TRUE(first->FrameObj->activeSelf());
    ASSERT_FALSE(target.distances.empty());
    // The gaze meets the near face of the 0.3 m cube, half its size before the centre: 2.0 - 0.15
    // = 1.85 m.
    EXPECT_NEAR(target.distances.back(), 2.0f - 0.15f, 0.01f);

    first->transform()->SetPosition(Vector3(0, -50, 0));
    second->transform()->SetPosition(ahead(3.0f));
    Host.RunFrames(2);
    EXPECT_EQ(manager->currentFocusItem(), second);
    EXPECT_FALSE(first->FrameObj->activeSelf());
    EXPECT_TRUE(second->FrameObj->activeSelf());

    second->transform()->SetPosition(Vector3(0, -50, 0));
    plain->transform()->SetPosition(ahead(1.0f));
    Host.RunFrames(2);
    // The plain cube has no FocusItem, so the second item stays current although it is no longer
    // looked at; only the focus distance follows, to 0.85 m.
    EXPECT_EQ(manager->currentFocusItem(), second);
    EXPECT_TRUE(second->FrameObj->activeSelf());
    EXPECT_NEAR(target.distances.back(), 1.0f - 0.15f, 0.01f);

    plain->transform()->SetPosition(Vector3(0, -80, 0));
    // The number of requests is compared, not the last value: looking at nothing must clear the
    // highlight without any new request.
    const std::size_t asked = target.distances.size();
    Host.RunFrames(2);
    EXPECT_FALSE(manager->currentFocusItem());
    EXPECT_FALSE(second->FrameObj->activeSelf());
    EXPECT_EQ(target.distances.size(), asked) << "no hit leaves the focus plane alone";
}

// The focus plane goes to what the head looks at, up to 500 m; beyond, or with nothing ahead,
// it stays where it was.
TEST_F(DisplaySamplesTest, TheFocusPlaneToolFollowsTheGazeUpTo500Metres) {
    RecordingFocusTarget target;
    FocusDistanceTarget::Register(&target);
    const Ref<engine::Transform> head = Manager().CenterCameraAnchor();
    ASSERT_TRUE(head);
    Ref<SceneObject> wall = SamplePanels::Shape(engine::PrimitiveType::Cube, "Wall", engine::Color::white, 1.0f);
    // The cube becomes a wall 40 m wide and 1 m thick, large enough to be met at every distance
    // tried.
    wall->transform()->SetLocalScale(Vector3(40, 40, 1));
    Ref<SetFocusPlaneTool> tool = SceneObject::Create("SetFocusPlaneTool")->AddComponent<SetFocusPlaneTool>();
    Host.RunFrames(1);
    // 450 m lies inside the 500 m reach and 520 m outside it.
    const std::pair<float, bool> cases[] = {{3.0f, true}, {450.0f, true}, {520.0f, false}};
    for (const auto& [metres, reached] : cases) {
        // Emptied for each case, otherwise the out-of-reach case would find the distances of the
        // one before.
        target.distances.clear();
        // The centre is placed half the wall's thickness further out, so the near face stands at
        // exactly the distance under test. Taking over the head's rotation keeps that face square
        // to the gaze.
        wall->transform()->SetPositionAndRotation(head->position() + head->forward() * (metres + 0.5f), head->rotation());
        Host.RunFrames(2);
        if (reached) {
            ASSERT_FALSE(target.distances.empty()) << metres;
            EXPECT_NEAR(target.distances.back(), metres, 0.01f) << metres;
            // The position holds nothing but the distance along z: the point is given as seen from
            // the head, not in the scene.
            ExpectNear(tool->focusPosition(), Vector3(0, 0, metres), 0.01f);
        } else {
            EXPECT_TRUE(target.distances.empty()) << metres;
        }
    }
}

// Each switch changes the running session's configuration and hands it to the native session.
TEST_F(DisplaySamplesTest, PlaneDetectionSwitchesOnAndOffInTheRunningSession) {
    Ref<SwitchPlaneDetect> switcher = SceneObject::Create("SwitchPlaneDetect")->AddComponent<SwitchPlaneDetect>();
    // The configuration is shared with the running session, so the switcher's change shows through
    // this pointer at once.
    const std::shared_ptr<ZVSessionConfig> config = m_Rig.Session->SessionConfig;
    ASSERT_TRUE(config);
    // Starting the session may have made the same native call already, so counting begins here.
    Sim().ClearCalls();
    switcher->EnablePlaneDetect();
    EXPECT_EQ(config->PlaneFindingMode, TrackablePlaneFindingMode::HORIZONTAL);
    // The field changes inside the call, but the native session gets it some frames later, so the
    // call is awaited. The count is not cleared in between, hence 2 after the second switch.
    ASSERT_TRUE(RunUntil([] { return Sim().CountCalls("ZVConfigSetTrackablePlaneFindingMode") == 1; }));
    switcher->DisablePlaneDetect();
    EXPECT_EQ(config->PlaneFindingMode, TrackablePlaneFindingMode::DISABLE);
    ASSERT_TRUE(RunUntil([] { return Sim().CountCalls("ZVConfigSetTrackablePlaneFindingMode") == 2; }));
}

// Provides a pen with a tip the test moves by hand, and a simulated controller for the trigger.
class ColoredPenTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        // The pen clones its stroke from a registered template, so registration must come before
        // the first press.
        DisplaySampleScenes::RegisterTemplates();
        MakeInput();
        Frames(2);
        tip = SceneObject::Create("PenPoint")->transform();
        tip->SetPosition(Vector3(0, 1, 0.5f));
        pen = SceneObject::Create("Pen")->AddComponent<ColoredPen>();
        pen->lineRendererPrefab = DisplaySampleScenes::PenStroke;
        pen->penPoint = tip;
        Frames(1);
    }
    // Sets touch and trigger together; a release clears all the buttons. The pen notices the
    // change only when the next frame runs.
    static void Trigger(bool held) {
        sim().SetControllerTouch(held, 0.1f, 0);
        sim().SetControllerButtons(held ? ZV_CONTROLLER_BUTTON_TRIGGER : 0);
    }

    Ref<engine::Transform> tip;
    Ref<ColoredPen> pen;
};

// A still pen holds two points; a point more comes only once the tip moved 0.01 m; a released
// trigger leaves the stroke in the scene and the next press starts another.
TEST_F(ColoredPenTest, AStrokeGrowsByMinimumSegmentsAndEachPressStartsANewOne) {
    // Once the pen is there, the laser and the reticle are off.
    EXPECT_FALSE(ZVInput::LaserVisualActive());
    EXPECT_FALSE(ZVInput::ReticleVisualActive());
    Trigger(true);
    Frames(5);
    Ref<engine::LineRenderer> line = pen->currentLine();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->positionCount(), 2);
    // 6 mm is under the 10 mm minimum and adds nothing. The second 6 mm makes 12 mm from the last
    // fixed point, so a third point appears there. The distance adds up across frames; measured
    // from frame to frame, neither move would be enough.
    tip->SetPosition(tip->position() + Vector3(0.006f, 0, 0));
    Frames(2);
    EXPECT_EQ(line->positionCount(), 2);
    tip->SetPosition(tip->position() + Vector3(0.006f, 0, 0));
    Frames(2);
    ASSERT_EQ(line->positionCount(), 3);
    ExpectNear(line->GetPosition(2), Vector3(0.012f, 1, 0.5f));
    EXPECT_FLOAT_EQ(line->startWidth(), 0.01f);
    EXPECT_EQ(line->numCapVertices(), 8);
    EXPECT_EQ(line->numCornerVertices(), 8);

    Trigger(false);
    Frames(1);
    // Letting go only ends the pen's hold on the stroke; the line object itself lives on.
    EXPECT_FALSE(pen->currentLine());
    EXPECT_TRUE(line);
    Trigger(true);
    Frames(1);
    ASSERT_TRUE(pen->currentLine());
    EXPECT_NE(pen->currentLine(), line);
    // After a single frame a stroke has just its first point. The second comes in a later frame,
    // which is why the first stroke had two after five frames.
    EXPECT_EQ(pen->currentLine()->positionCount(), 1);
    EXPECT_EQ(line->positionCount(), 3);
    // Both strokes are children of the pen, the finished one included.
    EXPECT_EQ(pen->transform()->childCount(), 2);

    // The trigger is still held here, so it is the putting down alone that ends the stroke.
    pen->SetPickedUp(false);
    Frames(1);
    EXPECT_FALSE(pen->currentLine()) << "a pen put down does not draw";
}

}  // namespace
}  // namespace dirudu
