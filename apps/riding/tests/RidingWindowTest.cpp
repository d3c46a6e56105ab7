#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/RidingRegistrations.h"
#include "apps/riding/tests/support/RidingSceneFixture.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "framework/modules/FacadeRefer.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/features/riding/BicycleWidgetContent.h"
#include "home/shell/features/riding/RidingApp.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {
namespace {

using engine::Ref;

// The screen share's channel as a test sets it up.
class ScriptedChannel : public RidingShareChannel {
public:
    // The flags are what the channel reports, and leaves is the answer it gives to a request to
    // leave.
    bool inRoom = false, inShareRide = false, leaves = true;
    int leaveRequests = 0;
    bool InRoom() const override { return inRoom; }
    bool InShareRide() const override { return inShareRide; }
    bool IsChannelOwner() const override { return false; }
    // The request is counted and answered inside the call itself, so a test can check the outcome
    // without stepping frames.
    void LeaveChannel(std::function<void(bool)> callback) override {
        ++leaveRequests;
        callback(leaves);
    }
};

// What the screen share's facade is told.
class ShareListener : public mvc::Mediator {
public:
    ShareListener() : mvc::Mediator("ShareListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"LeaveChannelCallback"}; }
    void HandleNotification(const mvc::Notification& notification) override {
        // The body must hold a bool, since any_cast throws on another type. Answers are kept in
        // order of arrival.
        Bodies.push_back(std::any_cast<bool>(notification.Body()));
    }
    std::vector<bool> Bodies;
};

class RidingWindowTest : public testing::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        RidingRegistrations::Register();
        RidingRegistrations::RegisterTemplates();
        RidingShareChannel::Register(m_Channel);
        HomeShellCalls::Register(m_Home);
        FacadeRefer::ScreenShareFacade()->RegisterMediator(m_Share);
        m_Fps = engine::Application::targetFrameRate();
    }
    void TearDown() override {
        FeatureFixture::TearDown();
        // Restored after the base teardown, so a rate changed during that teardown does not leak
        // into the next test.
        engine::Application::SetTargetFrameRate(m_Fps);
        RidingShareChannel::Register(nullptr);
        HomeShellCalls::Register(nullptr);
        RidingApp::Register(nullptr);
        // Cores stay in a global registry until removed. Dropping them releases the listener and
        // the proxies, and the next test starts with new ones.
        mvc::Facade::RemoveCore("ScreenShareModule");
        mvc::Facade::RemoveCore(BicycleFacade::NAME);
    }
    // The catalogue proxy, as the riding application's first opening registers it.
    static std::shared_ptr<BicycleDataProxy> DataProxy() {
        std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
        // Registers a proxy only when there is none, so one that is already in the facade is
        // reused along with its state.
        if (!facade->HasProxy(BicycleDataProxy::NAME)) facade->RegisterProxy(std::make_shared<BicycleDataProxy>());
        return facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME);
    }
    // The pointer is borrowed from the widget, which keeps ownership. It is null when the content
    // is of another class.
    static BicycleWidgetContent* Content(const Ref<MovableWidget>& widget) {
        return dynamic_cast<BicycleWidgetContent*>(widget->widgetContent.get());
    }

    const AppInfo m_Riding = Entry("BicycleWidgetContent", "Riding");
    std::shared_ptr<ScriptedChannel> m_Channel = std::make_shared<ScriptedChannel>();
    std::shared_ptr<testing::RecordingHome> m_Home = std::make_shared<testing::RecordingHome>();
    std::shared_ptr<ShareListener> m_Share = std::make_shared<ShareListener>();
    int m_Fps = 0;
};

TEST_F(RidingWindowTest, OpensAheadAtHeadHeightAndHoldsSixtyFramesASecondUntilClosed) {
    // The head is turned 90 degrees to face along x and also pitched by 30. The window must ignore
    // the pitch: following it would put x near 1.95 (2.25 times cos 30) and move y away from 1.6.
    Head->SetPositionAndRotation(engine::Vector3(0, 1.6f, 0), engine::Quaternion::Euler(-30, 90, 0));
    struct Case {
        int before;
        int restored;
    };
    // Closing restores the earlier rate but never less than 30, so 20 and 29 come back as 30 while
    // 45 stays 45.
    for (const Case c : {Case{20, 30}, Case{29, 30}, Case{30, 30}, Case{45, 45}}) {
        engine::Application::SetTargetFrameRate(c.before);
        Ref<MovableWidget> widget = Open(m_Riding);
        BicycleWidgetContent* content = Content(widget);
        const engine::Vector3 at = widget->transform()->position();
        EXPECT_NEAR(at.x, 2.25f, 1e-4f) << "along the head's level forward";
        EXPECT_NEAR(at.y, 1.6f, 1e-4f);
        EXPECT_NEAR(at.z, 0.0f, 1e-4f);
        EXPECT_TRUE(widget->transform()->localScale() == engine::Vector3::one * 1.4f);
        EXPECT_NEAR(widget->transform()->eulerAngles().x, 0.0f, 1e-3f) << "upright";
        EXPECT_EQ(engine::Application::targetFrameRate(), 60);
        ASSERT_TRUE(content->bicycleObj);
        EXPECT_TRUE(content->bicycleObj->activeSelf());
        EXPECT_TRUE(BicycleCommon::Parent() == widget->sceneObject());
        // Set by hand so that the later check proves closing cleared the flag, not that it was
        // false all along.
        DataProxy()->m_IsOpen = true;
        WidgetManager::Instance().CloseWidget(widget);
        EXPECT_EQ(engine::Application::targetFrameRate(), c.restored) << "from " << c.before;
        EXPECT_FALSE(content->bicycleObj->activeSelf());
        EXPECT_FALSE(DataProxy()->m_IsOpen);
    }
    // Looks at the newest event only, after the last of the four closes.
    EXPECT_EQ(EventNames().back(), "vezaruvuzer_ARCycling_exit");
}

// The distance is corrected at the moment of grabbing, and both the reminder and the laser's tilt
// limit last only as long as the grab.
TEST_F(RidingWindowTest, GrabbingKeepsTheWindowBetweenOneAndAHalfAndTwoPointThreeMetresWithTheReminderShown) {
    Ref<MovableWidget> widget = Open(m_Riding);
    BicycleWidgetContent* content = Content(widget);
    const Ref<engine::Rigidbody> body = widget->GetComponent<engine::Rigidbody>();
    ASSERT_TRUE(body);
    // Without gravity and with rotation frozen, the physics body neither drops the window nor
    // turns it.
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::FreezeRotation);
    struct Case {
        float at;
        float held;
    };
    // One case beyond the far limit, one inside the near limit and one between them: 3.0 is pulled
    // in to 2.3, 1.0 is pushed out to 1.5, and 2.0 is kept.
    for (const Case c : {Case{3.0f, 2.3f}, Case{1.0f, 1.5f}, Case{2.0f, 2.0f}}) {
        widget->transform()->SetPosition(engine::Vector3(0, 0, c.at));
        widget->m_InteractiveItem->Selected(ZVEventCenter::GetRaycaster());
        ASSERT_TRUE(widget->m_InteractiveItem->IsBeingSelected());
        EXPECT_NEAR(widget->moveableObject()->ControlZDistance(), c.held, 1e-4f) << "grabbed at " << c.at;
        Ref<RidingWidgetPanel> reminder = BicycleUIManager::Instance()->GetWidgetPanel(EActionType::RemindForwardWidget);
        ASSERT_TRUE(reminder);
        EXPECT_TRUE(reminder->sceneObject()->activeSelf());
        // The reminder hangs under the riding object, so its offset of 0.2 below is measured in
        // that object's space and moves with it.
        EXPECT_TRUE(reminder->transform()->parent() == content->bicycleObj->transform());
        EXPECT_TRUE(reminder->transform()->localPosition() == engine::Vector3(0, -0.2f, 0));
        EXPECT_TRUE(content->IsLimitingLaserTilt());
        // Released in every round, so the next case begins with a new grab and its distance is
        // worked out afresh.
        widget->m_InteractiveItem->Deselected();
        EXPECT_FALSE(reminder->sceneObject()->activeSelf());
        EXPECT_FALSE(content->IsLimitingLaserTilt());
        Step(3);
    }
}

TEST_F(RidingWindowTest, WhileHeldTheLaserTiltsAtMostFifteenDegreesFromWhereItWasGrabbed) {
    Ref<MovableWidget> widget = Open(m_Riding);
    widget->transform()->SetPositionAndRotation(engine::Vector3(0, 0, 2), engine::Quaternion::identity);
    Ref<engine::Transform> laser = ZVEventCenter::GetRaycaster()->transform();
    // The test turns the laser's parent, as a moving hand would, and leaves it to the window to
    // counter the excess on the laser itself.
    Ref<engine::Transform> anchor = laser->parent();
    ASSERT_TRUE(anchor);
    widget->m_InteractiveItem->Selected(ZVEventCenter::GetRaycaster());
    struct Case {
        float anchorPitch;
        float laserPitch;
    };
    // With the parent at 40 the laser must stop at 15, which takes a local turn of 25 back. At 10
    // it is within the limit and simply follows.
    for (const Case c : {Case{40, 15}, Case{-40, -15}, Case{10, 10}}) {
        anchor->SetRotation(engine::Quaternion::Euler(c.anchorPitch, 0, 0));
        // The limit is applied as frames run, so one step is needed before the laser's pitch is
        // read.
        Step(1);
        float pitch = laser->eulerAngles().x;
        // Euler angles are read as 0 to 360, so a pitch of -15 arrives as 345 and is brought back
        // below zero here.
        if (pitch > 180) pitch -= 360;
        EXPECT_NEAR(pitch, c.laserPitch, 1e-2f) << "turned to " << c.anchorPitch;
    }
    widget->m_InteractiveItem->Deselected();
    // Release also removes the counter-turn, otherwise the laser would stay bent away from its
    // parent.
    EXPECT_TRUE(laser->localRotation() == engine::Quaternion::identity);
    // The raycaster is reached through a shared event center, so its parent is levelled again
    // after use.
    anchor->SetRotation(engine::Quaternion::identity);
}

TEST_F(RidingWindowTest, ClosingEndsASharedRideWithWhatTheChannelAnsweredAndLeavesOtherwiseAlone) {
    struct Case {
        bool inRoom, inShare, leaves;
        std::vector<bool> told;
        std::vector<std::string> home;
    };
    // Only being in a room and in a shared ride together leads to a leave request; either one
    // alone tells nobody anything. The home shell gets its call even when leaving fails.
    const Case cases[] = {
        {false, false, true, {}, {}},
        {true, false, true, {}, {}},
        {false, true, true, {}, {}},
        {true, true, true, {true}, {"Accept"}},
        {true, true, false, {false}, {"Accept"}},  // a failed leave is reported as failed
    };
    for (const Case& c : cases) {
        m_Channel->inRoom = c.inRoom;
        m_Channel->inShareRide = c.inShare;
        m_Channel->leaves = c.leaves;
        // Both records are emptied for each case, while leaveRequests keeps adding up over the
        // whole loop.
        m_Share->Bodies.clear();
        m_Home->Calls.clear();
        Ref<MovableWidget> widget = Open(m_Riding);
        WidgetManager::Instance().CloseWidget(widget);
        EXPECT_EQ(m_Share->Bodies, c.told) << c.inRoom << c.inShare << c.leaves;
        EXPECT_EQ(m_Home->Calls, c.home) << c.inRoom << c.inShare << c.leaves;
    }
    // Two of the five cases meet both conditions, so exactly two requests are expected, and none
    // came from the other three.
    EXPECT_EQ(m_Channel->leaveRequests, 2);
}

}  // namespace
}  // namespace dirudu
