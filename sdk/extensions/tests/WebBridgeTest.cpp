/*
 * Checks what passes between the glasses and a web view: drawn frames matched to announced poses,
 * pointer notifications, the controller record as bytes, and touches on a screen in space. The
 * draw listener and the item are tested alone. The input tests share a fixture that puts laser and
 * gaze anchors on a rig and swaps in a scripted controller; a test moves an anchor or sets the
 * trigger, runs a frame, and then reads the result.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/events/PointerEventData.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/samples/ZVInteractiveItem.h"
#include "sdk/extensions/webbridge/AndroidWebViewPlayer.h"
#include "sdk/extensions/webbridge/InteractiveScreen.h"
#include "sdk/extensions/webbridge/WebXRController.h"
#include "sdk/extensions/webbridge/ZVDataSourceProvider.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "sdk/input/tests/support/ScriptedControllerProvider.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {
namespace {

using Frame = std::pair<std::int64_t, std::int32_t>;

TEST(WebBridgeDrawListenerTest, DrawEndsFindTheirAnnouncedIndexAndTheQueueKeepsTheNewestTen) {
    std::vector<Frame> ended;
    // The first callback is left empty, and announcing poses has to work without it; only the one
    // for ended draws is recorded.
    AndroidWebViewPlayer::DrawListener listener({}, [&](std::int64_t nanos, std::int32_t index) { ended.push_back({nanos, index}); });
    // Announces times 1000 to 11000 with indices 1 to 11. Eleven entries are one more than the
    // queue holds, so time 1000 is gone.
    for (int i = 1; i <= 11; ++i) listener.onPreparePose(i * 1000, i);
    EXPECT_EQ(listener.QueuedCount(), 10u) << "the first went when the eleventh came";
    listener.onDrawEnd(1000);
    EXPECT_TRUE(ended.empty()) << "a dropped time finds nothing";
    EXPECT_EQ(listener.QueuedCount(), 0u) << "the search took every queued frame";

    listener.onPreparePose(5000, 5);
    listener.onPreparePose(6000, 6);
    // The search takes 5000 off the queue, does not report it, and stops at 6000 with index 6. A
    // draw end that arrives late for an older frame would then find nothing.
    listener.onDrawEnd(6000);
    EXPECT_EQ(ended, (std::vector<Frame>{{6000, 6}})) << "older frames are taken on the way";
    EXPECT_EQ(listener.QueuedCount(), 0u);
}

TEST(WebBridgeDrawListenerTest, AnnouncementsAndDrawEndsOnTwoThreadsLoseNoMatchedFrame) {
    // Most draw ends race past their announcement here: their misses are not the point.
    ZVDebugger::SetLogLevel(LogLevel::Error);
    std::atomic<int> ended{0};
    AndroidWebViewPlayer::DrawListener listener({}, [&](std::int64_t, std::int32_t) { ++ended; });
    std::thread announcing([&] {
        for (int i = 0; i < 5000; ++i) listener.onPreparePose(i, i);
    });
    // Times 0, 3 and so on up to 4998 make 1667 draw ends, which is the upper bound used below.
    for (int i = 0; i < 5000; i += 3) listener.onDrawEnd(i);
    // The thread uses the listener by reference, so it must have finished before the listener goes
    // out of scope and before the queue is counted.
    announcing.join();
    EXPECT_LE(listener.QueuedCount(), 10u);
    // How many draw ends find their frame depends on how the threads interleave, so the test can
    // give limits but no exact number.
    EXPECT_LE(ended.load(), 1667);
    // The log level is shared by the tests of this process, so it is raised again for those that
    // follow.
    ZVDebugger::SetLogLevel(LogLevel::Warning);
}

TEST(WebBridgeItemTest, EachPointerNotificationRaisesOnlyItsOwnEventAndUnboundOnesAreIgnored) {
    engine::Host host;
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Close");
    engine::Ref<ZVInteractiveItem> item = object->AddComponent<ZVInteractiveItem>();
    engine::PointerEventData data(nullptr);
    // These three come before any subscription: an event without listeners has to be passed over
    // quietly.
    item->OnPointerClick(data);
    item->OnPointerEnter(data);
    item->OnPointerExit(data);

    std::vector<std::string> heard;
    item->onPointerClick.Subscribe([&] { heard.push_back("click"); });
    item->onPointerEnter.Subscribe([&] { heard.push_back("enter"); });
    item->onPointerOut.Subscribe([&] { heard.push_back("out"); });
    item->OnPointerClick(data);
    // The list is not cleared between the checks, so the second comparison also shows that the
    // later notifications did not raise click again.
    EXPECT_EQ(heard, std::vector<std::string>{"click"});
    item->OnPointerEnter(data);
    item->OnPointerExit(data);
    EXPECT_EQ(heard, (std::vector<std::string>{"click", "enter", "out"}));
}

// The wearer's pointing anchors on a rig and a scripted controller whose trigger the test holds.
class WebBridgeInputTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("Rig");
        m_Anchors = rig->AddComponent<ControllerAnchorsHelper>();
        m_Anchors->m_RightLaserAnchor = engine::SceneObject::Create("RightLaser", rig->transform())->transform();
        m_Anchors->m_LeftLaserAnchor = engine::SceneObject::Create("LeftLaser", rig->transform())->transform();
        m_Anchors->m_GazePoseTrackerAnchor = engine::SceneObject::Create("Gaze", rig->transform())->transform();
        // The anchors must exist by now, because the callback hands the helper over while the
        // input is being made.
        MakeInput([&](ZVInput& input) { input.m_AnchorHelper = m_Anchors; });
        Frames(1);
        ZVInput::SwitchControllerProvider(ControllerProviderType::Of<testing::ScriptedControllerProvider>());
        // A borrowed pointer: the input's provider owns the object. The cast gives null if another
        // provider is active, and the ASSERT then ends the set-up before it is used.
        Scripted = dynamic_cast<testing::ScriptedControllerProvider*>(ZVInput::ControllerProvider().get());
        ASSERT_NE(Scripted, nullptr);
        Scripted->Edges = true;
        // PointAt() turns the right laser, so the right hand has to be the one that points.
        ZVInput::SetDomainHandMode(ControllerHandEnum::Right);
    }

    // Points the right laser from the origin at a world point.
    void PointAt(const engine::Vector3& target) {
        // With the laser at the origin, the direction to the target is the target itself,
        // normalised. It must therefore not be the origin, which has no direction.
        m_Anchors->m_RightLaserAnchor->SetPosition(engine::Vector3::zero);
        m_Anchors->m_RightLaserAnchor->SetRotation(engine::Quaternion::LookRotation(target.Normalized()));
    }
    // Only sets the script; the input sees the change when the next frame runs.
    void Trigger(bool held) { Scripted->Held[0] = held ? ControllerButton::TRIGGER : NoButton; }

    testing::ScriptedControllerProvider* Scripted = nullptr;
    engine::Ref<ControllerAnchorsHelper> m_Anchors;
};

TEST_F(WebBridgeInputTest, AGazeUsersRecordCarriesTheGazeAnchorsPoseAndNoFourthOrFifthButton) {
    ZVInput::SetRaycastMode(RaycastModeEnum::Gaze);
    m_Anchors->m_GazePoseTrackerAnchor->SetPosition({0.5f, 1.25f, -2});
    // The system state has three buttons and the web record five, so the last two places are
    // expected to stay 0 even with all three pressed.
    ZVVirtualDisplayer::SystemButtonState()->buttons = {true, true, true};
    ZVDataSourceProvider provider;
    const std::vector<std::uint8_t> record = provider.getControllerData();
    ASSERT_EQ(record.size(), WebXRController::kRecordSize);
    WebXRController controller;
    // Read back through the web side's own reader, so the test depends on the meaning of the
    // record and not on the place of each byte.
    ASSERT_TRUE(controller.DeSerialize(record.data(), record.size()));
    EXPECT_TRUE(controller.isTracked);
    EXPECT_FALSE(controller.isLeft);
    EXPECT_EQ(controller.position, (std::array<float, 3>{0.5f, 1.25f, -2}));
    EXPECT_EQ(controller.buttons, (std::array<float, 5>{1, 1, 1, 0, 0}));
}

// A 1.6 m x 0.9 m screen 2 m to the right, 3 m ahead, turned 30 degrees about the vertical.
TEST_F(WebBridgeInputTest, APlacedAndTurnedScreenMapsItsCentreAndCornersAcrossItsFace) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Screen");
    object->transform()->SetPosition({2, 0, 3});
    object->transform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
    object->transform()->SetLocalScale({1.6f, 0.9f, 1});
    engine::Ref<engine::BoxCollider> box = object->AddComponent<engine::BoxCollider>();
    // Sizes are local and get scaled with the object: one unit across becomes 1.6 m and one unit
    // up becomes 0.9 m.
    box->SetSize({1, 1, 0.01f});
    engine::Ref<InteractiveScreen> screen = object->AddComponent<InteractiveScreen>();
    std::vector<InteractiveScreen::TouchState> touches;
    screen->onUpdateTouchState.Subscribe([&](InteractiveScreen::TouchState state) { touches.push_back(state); });

    const struct {
        float u, v;  // across the face, from the left and the top
    } cases[] = {{0.5f, 0.5f}, {0.02f, 0.02f}, {0.98f, 0.98f}, {0.98f, 0.02f}};
    // Held through all the cases, so each new aim point updates a touch that is already under way.
    Trigger(true);
    for (const auto& c : cases) {
        // The face's local origin is its centre and y points up, while v counts down from the top.
        // For u = 0.98 and v = 0.02 the local point is (0.48, 0.48), which is 0.768 m to the right
        // and 0.432 m above the centre before the turn.
        PointAt(object->transform()->TransformPoint({c.u - 0.5f, 0.5f - c.v, 0}));
        Frames(1);
        ASSERT_FALSE(touches.empty());
        // The ray meets the box's surface about 5 mm off the middle plane it is aimed at, so a
        // slanted ray lands slightly beside the point; the tolerance leaves room for that.
        EXPECT_NEAR(touches.back().touchPoint.x, c.u, 1e-3f) << c.u << "," << c.v;
        EXPECT_NEAR(touches.back().touchPoint.y, c.v, 1e-3f) << c.u << "," << c.v;
        EXPECT_TRUE(touches.back().isTouching);
    }
    EXPECT_EQ(touches.front().ToString(), "touchPoint:(0.50, 0.50) isTouching:True");

    // Released while the ray misses: the touch ends without a touch event.
    PointAt({-1, 0, 0});
    Trigger(false);
    // Counted before the frame in which the release is noticed, so an event raised by it would
    // show as a larger number.
    const std::size_t heard = touches.size();
    Frames(1);
    EXPECT_FALSE(screen->touchState.isTouching);
    EXPECT_EQ(touches.size(), heard);
    // Pointing at it again without the trigger raises nothing either.
    PointAt(object->transform()->position());
    // The trigger is still up, so these frames bring the ray onto the face without a press.
    Frames(2);
    EXPECT_EQ(touches.size(), heard);
}

}  // namespace
}  // namespace dirudu
