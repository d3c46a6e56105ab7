/*
 * Follows notifications from the event that sends them to the cards in the list, along with the
 * swipes that dismiss cards and the logging of the network state. Send dispatches a value on
 * EventCenter, the mediator on the instantiated view checks its type, and the list view gains a
 * card under its content. Stroke plays a finger movement through the scripted controller, frame by
 * frame, for SwipeTrigger to judge. Card lifetimes are measured in stepped frames, so adding or
 * removing frames in a test shifts its timing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/EventCenter.h"
#include "framework/input/PointableItem.h"
#include "home/dialogs/NotificationModule.h"
#include "home/dialogs/notifications/NetworkStateMediator.h"
#include "home/dialogs/notifications/NotificationInfo.h"
#include "home/dialogs/notifications/NotificationListCellView.h"
#include "home/dialogs/notifications/NotificationListView.h"
#include "home/dialogs/notifications/NotificationMediator.h"
#include "home/dialogs/notifications/SwipeTrigger.h"
#include "home/dialogs/notifications/TestLowBattery.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "sdk/input/tests/support/ScriptedControllerProvider.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Ref;
using engine::Vector2;
using Direction = SwipeTrigger::SwipeDirection;

// A controller whose trigger and touch pad the test moves; frames of 1/60 s.
class NotificationListTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        MakeInput();
        Frames(1);
        ZVInput::SwitchControllerProvider(ControllerProviderType::Of<testing::ScriptedControllerProvider>());
        m_Controller = dynamic_cast<testing::ScriptedControllerProvider*>(ZVInput::ControllerProvider().get());
        ASSERT_NE(m_Controller, nullptr);
        m_Controller->Edges = true;
        Frames(1);
        NotificationModule::RegisterTemplates();
    }

    // Presses the trigger at `from`, moves the finger to `to` over `seconds` and releases.
    void Stroke(Vector2 from, Vector2 to, float seconds) {
        m_Controller->Touching[0] = true;
        m_Controller->Touch[0] = from;
        m_Controller->Held[0] = ControllerButton::TRIGGER;
        Frames(1);
        // The press takes one frame and the movement the rest: 0.3 s is 18 frames, so 17 steps
        // remain, the last landing on `to`. Adding 0.5 rounds to the nearest frame, and the
        // minimum of one step keeps the division below from dividing by zero. The release takes
        // one more frame.
        const int steps = std::max(1, static_cast<int>(seconds * 60.0f + 0.5f) - 1);
        for (int i = 1; i <= steps; ++i) {
            m_Controller->Touch[0] = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            Frames(1);
        }
        m_Controller->Held[0] = NoButton;
        m_Controller->Touching[0] = false;
        Frames(1);
    }

    static void Send(const std::any& param) {
        EventCenter::Instance()->DispatchEvent(NotificationMediator::SEND_NOTIFICATION, {}, param);
    }
    static NotificationInfo Info(const std::string& title) {
        NotificationInfo info;
        info.contentTitle = title;
        info.contentText = "Battery at 10 %";
        return info;
    }

    testing::ScriptedControllerProvider* m_Controller = nullptr;
};

TEST_F(NotificationListTest, AQuickStrokeAlongOneAxisIsASwipe) {
    struct Case {
        Vector2 from, to;
        float seconds;
        std::optional<Direction> direction;
    };
    // The first four strokes are accepted, one for each direction. The fifth goes far enough but
    // takes 0.6 s, the sixth moves equally along both axes, and the seventh covers just 0.15. The
    // limits therefore lie between 0.3 and 0.6 s in time and between 0.15 and 0.2 in distance.
    const std::vector<Case> cases = {
        {{0, 0}, {0.2f, 0}, 0.3f, Direction::Right},       {{0.1f, 0}, {-0.15f, 0.05f}, 0.3f, Direction::Left},
        {{0, -0.1f}, {0.05f, 0.2f}, 0.2f, Direction::Up},  {{0, 0.1f}, {0, -0.2f}, 0.2f, Direction::Down},
        {{0, 0}, {0.3f, 0}, 0.6f, std::nullopt},           {{0, 0}, {0.25f, 0.25f}, 0.3f, std::nullopt},
        {{0, 0}, {0.15f, 0}, 0.3f, std::nullopt},
    };
    Ref<SwipeTrigger> trigger = engine::SceneObject::Create("Swipe")->AddComponent<SwipeTrigger>();
    std::vector<std::pair<Direction, float>> heard;
    trigger->OnSwipe.push_back([&](Direction direction, float distance) { heard.emplace_back(direction, distance); });
    for (const Case& c : cases) {
        heard.clear();
        Stroke(c.from, c.to, c.seconds);
        if (!c.direction) {
            EXPECT_TRUE(heard.empty()) << c.to.x << " " << c.to.y << " in " << c.seconds;
            continue;
        }
        ASSERT_EQ(heard.size(), 1u) << c.to.x << " " << c.to.y;
        EXPECT_EQ(heard[0].first, *c.direction);
        // The reported distance is the larger of the two axis movements, without a sign: going
        // from 0.1 to -0.15 along x reports 0.25, and the direction alone says that it went left.
        const Vector2 d = c.to - c.from;
        EXPECT_NEAR(heard[0].second, std::max(std::fabs(d.x), std::fabs(d.y)), 1e-4f);
    }
}

// A card shows what it was sent; while the laser is on it a swipe moves it out and it is gone,
// and the timed fade of that card does nothing more. A card left alone fades after 10 s.
TEST_F(NotificationListTest, ACardLivesTenSecondsUnlessSwipedAway) {
    Ref<engine::SceneObject> view = engine::Templates::Instantiate(NotificationModule::VIEW_TEMPLATE);
    ASSERT_TRUE(view);
    Frames(1);
    Ref<NotificationListView> list = view->GetComponentInChildren<NotificationListView>();
    ASSERT_TRUE(list);
    Send(Info("Swiped"));
    Send(Info("Left alone"));
    Frames(1);
    ASSERT_EQ(list->m_Content->childCount(), 2);
    Ref<NotificationListCellView> swiped = list->m_Content->GetChild(0)->sceneObject()->GetComponent<NotificationListCellView>();
    Ref<NotificationListCellView> alone = list->m_Content->GetChild(1)->sceneObject()->GetComponent<NotificationListCellView>();
    ASSERT_TRUE(swiped && alone);
    EXPECT_EQ(swiped->m_ContentTitle->text(), "Swiped");
    EXPECT_EQ(swiped->m_ContextText->text(), "Battery at 10 %");

    // Off the card the stroke is not seen.
    Stroke({0, 0}, {0.3f, 0}, 0.2f);
    EXPECT_FALSE(swiped->isExiting());
    // Brings the cards close to their 10 s. Since they were sent, 1 frame, the 13 of the first
    // stroke and these 560 make 574, or 9.57 s. The next stroke takes 19 frames and ends at 9.88
    // s, before the timed fade. The 10 frames after it reach 10.05 s, when the card left alone
    // must be fading.
    Frames(9 * 60 + 20);
    swiped->m_InteractiveItem->OnHover.Invoke();
    // Position and width are read before the stroke, because the finished exit is expected exactly
    // one card width to the right of this start.
    const float start = swiped->m_ContentAnchor->anchoredPosition().x;
    const float width = swiped->m_ContentAnchor->sizeDelta().x;
    Stroke({0, 0}, {0.2f, 0}, 0.3f);
    EXPECT_TRUE(swiped->isExiting());
    EXPECT_FALSE(alone->isExiting()) << "still short of 10 s";
    Frames(10);
    EXPECT_NEAR(swiped->m_ContentAnchor->anchoredPosition().x, start + width, 1e-3f) << "moved out to the right";
    EXPECT_NEAR(swiped->m_ContentAnchor->localScale().x, 1.0f, 1e-4f) << "the 10 s fade left the swiped card alone";
    ASSERT_TRUE(alone);
    EXPECT_TRUE(alone->isExiting());
    EXPECT_LT(alone->m_ContentAnchor->localScale().x, 1.0f) << "the card left alone is fading";
    // A Ref tests false once its object has been destroyed, so holding one does not keep the card
    // alive. This one shows that the anchor went together with its card.
    const Ref<engine::Transform> content = swiped->m_ContentAnchor;
    Frames(30);
    EXPECT_FALSE(swiped) << "shrunk away and destroyed";
    EXPECT_FALSE(content);
    EXPECT_FALSE(alone);
    EXPECT_EQ(list->m_Content->childCount(), 0);
}

TEST_F(NotificationListTest, ANotificationOfTheWrongTypeAddsNoCard) {
    Ref<engine::SceneObject> view = engine::Templates::Instantiate(NotificationModule::VIEW_TEMPLATE);
    Frames(1);
    Ref<NotificationListView> list = view->GetComponentInChildren<NotificationListView>();
    ASSERT_TRUE(list);
    // One value of a wrong type and one empty value: both must be turned away with a warning,
    // hence the count of two.
    Send(42);
    Send({});
    EXPECT_EQ(list->m_Content->childCount(), 0);
    EXPECT_EQ(Logs->Count(LogType::Warning, "[NotificationMediator] OnSendNotification: parameter type error!"), 2);
    // A disabled mediator hears nothing; enabled again it does.
    view->GetComponent<NotificationMediator>()->SetEnabled(false);
    Send(Info("Unheard"));
    EXPECT_EQ(list->m_Content->childCount(), 0);
    view->GetComponent<NotificationMediator>()->SetEnabled(true);
    Send(Info("Heard"));
    EXPECT_EQ(list->m_Content->childCount(), 1);
    // The test component sends its own notification the same way.
    Ref<TestLowBattery> tester = engine::SceneObject::Create("TestLowBattery")->AddComponent<TestLowBattery>();
    tester->m_NotificationInfo = Info("Low battery");
    tester->Test();
    ASSERT_EQ(list->m_Content->childCount(), 2);
    EXPECT_EQ(list->m_Content->GetChild(1)->sceneObject()->GetComponent<NotificationListCellView>()->m_ContentTitle->text(),
              "Low battery");
}

TEST_F(NotificationListTest, TheNetworkStateIsLoggedAsTheAndroidSideSetsIt) {
    Ref<engine::SceneObject> view = engine::Templates::Instantiate(NotificationModule::VIEW_TEMPLATE);
    Frames(1);
    Ref<NetworkStateMediator> network = view->GetComponent<NetworkStateMediator>();
    ASSERT_TRUE(network);
    network->SetWifiEnabled(true);
    // Wifi connected is the one false flag, so mixing it up with either of the others would change
    // the logged line.
    network->SetWifiConnected(false);
    network->SetMobileConnected(true);
    // The setters just store their flags; the line is written by this call. The expected text
    // stops before the reachability value, which is left open, so the check matches the beginning
    // of the line.
    network->OnStateChange();
    EXPECT_EQ(Logs->CountStartingWith(LogType::Log, "[NetworkStateMediator] OnStateChange: wifi enabled = True, wifi "
                                                    "connected = False, mobile connected = True, internetReachability = "),
              1);
}

}  // namespace
}  // namespace dirudu
