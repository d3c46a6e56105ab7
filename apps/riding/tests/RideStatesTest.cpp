/*
 * Checks how the ride's states are entered, refused and left, and what the home page and the ride
 * summary do in answer. Tests call SwitchState with a state's id and then step frames, because the
 * panels open after a delay. BicycleCommon holds two things that can differ: the state object,
 * null before the first switch and after a stop, and the mirrored progress id, which starts at
 * HomePage. The second fixture builds on the first and adds the summary's mediator and the ride's
 * data proxy.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleModule.h"
#include "apps/riding/RidingDataProxy.h"
#include "apps/riding/behaviours/ButtonInteractive.h"
#include "apps/riding/panels/RideCompleteMediator.h"
#include "apps/riding/panels/RideCompleteWidget.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/textures/TextureFactory.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/HomePageWidget.h"
#include "apps/riding/RidingRegistrations.h"
#include "apps/riding/routes/SelectPathWidget.h"
#include "apps/riding/tests/support/RidingSceneFixture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using engine::Ref;

// The ride's state machine over a riding scene holding the home page.
class RideStatesTest : public testing::RidingSceneFixture {
protected:
    void SetUp() override {
        RidingSceneFixture::SetUp();
        engine::Templates::Instantiate("BicyclePrefabs/HomePage", m_Scene->transform());
        m_Common = BicycleCommon::Instance();
        ASSERT_TRUE(m_Common);
        // Records a pair per request, the mirrored state at that moment and the state asked for,
        // whether or not the switch then happens.
        m_Common->ChangeProgressEvent.Subscribe([this](ProgressState from, ProgressState to) { m_Requests.emplace_back(from, to); });
    }
    Ref<SelectPathWidget> Title() {
        return Ref<SelectPathWidget>(dynamic_cast<SelectPathWidget*>(m_Manager->GetWidgetPanel(EActionType::SelectPathWidget).Get()));
    }

    Ref<BicycleCommon> m_Common;
    std::vector<std::pair<ProgressState, ProgressState>> m_Requests;
};

TEST_F(RideStatesTest, EveryRequestIsAnnouncedRefusedOnesTooAndTheFirstHomePageFindsNoStateBefore) {
    using P = ProgressState;
    EXPECT_EQ(m_Common->CurrentProgressState(), P::HomePage) << "before any state is entered";
    EXPECT_EQ(m_Common->CurrentState(), nullptr);
    // The mirrored id already says HomePage, yet this is no repeat: there is no state object so
    // far, so state 1 is entered.
    m_Common->SwitchState(1);
    ASSERT_TRUE(m_Common->CurrentState());
    EXPECT_EQ(m_Common->CurrentState()->GetStateID(), 1u) << "the first HomePage is entered";
    m_Common->SwitchState(1);  // the current state
    m_Common->SwitchState(9);  // no such state
    EXPECT_EQ(m_Common->CurrentProgressState(), P::HomePage);
    m_Common->SwitchState(0);
    EXPECT_EQ(m_Common->CurrentProgressState(), P::None);
    m_Common->StopState();
    EXPECT_EQ(m_Common->CurrentState(), nullptr);
    EXPECT_EQ(m_Common->CurrentProgressState(), P::None) << "a stop leaves the mirrored id";
    // Four switches make four pairs, and StopState adds none. The first half stays HomePage
    // because the refused requests for 1 and 9 leave the mirrored id alone.
    const std::vector<std::pair<P, P>> requests{{P::HomePage, P::HomePage}, {P::HomePage, P::HomePage},
                                                {P::HomePage, static_cast<P>(9)}, {P::HomePage, P::None}};
    EXPECT_EQ(m_Requests, requests);
}

TEST_F(RideStatesTest, LeavingClosesTheHomePagesPanelsAndComingBackOpensThemAFifthOfASecondLater) {
    Ref<SelectPathWidget> title = Title();
    ASSERT_TRUE(title);
    m_Common->SwitchState(1);
    Step(1);
    EXPECT_FALSE(title->IsOpen()) << "the first entry leaves the page as the opening built it";
    m_Common->SwitchState(0);
    Step(60);
    EXPECT_FALSE(title->sceneObject()->activeSelf()) << "closed on leaving";
    m_Common->SwitchState(1);
    Step(6);  // 0.1 s
    EXPECT_FALSE(title->IsOpen());
    // In frames of 10 ms this makes 22 since the switch, or 0.22 s, just past the fifth of a
    // second.
    Step(16);
    EXPECT_TRUE(title->IsOpen());
    EXPECT_TRUE(title->sceneObject()->activeSelf());
}

// The ride's end over the summary and the ride's data.
class RideCompleteTest : public RideStatesTest {
protected:
    void SetUp() override {
        RideStatesTest::SetUp();
        BicycleFacade::GetInstance()->RegisterMediator(m_Summary);
        BicycleFacade::GetInstance()->RegisterProxy(std::make_shared<RidingDataProxy>());
    }
    void TearDown() override {
        // The flag is static and the first test ends with it set, so it would carry over into
        // tests that expect an owner's ride.
        BicycleModule::s_ShareInvitee = false;
        RideStatesTest::TearDown();
    }
    Ref<RideCompleteWidget> Summary() {
        return Ref<RideCompleteWidget>(dynamic_cast<RideCompleteWidget*>(m_Manager->GetWidgetPanel(EActionType::RideCompleteWidget).Get()));
    }
    // Both events of a ride's end bear this name, so an owner's ride adds two and the two owner's
    // rides of the first test make four.
    std::size_t Ends() const {
        const std::vector<std::string> names = EventNames();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), std::string("vezaruvuzer_ARCycling_tour_end")));
    }

    std::shared_ptr<RideCompleteMediator> m_Summary = std::make_shared<RideCompleteMediator>();
};

TEST_F(RideCompleteTest, AnOwnersRideEndsWithItsReasonAndDurationAndItsSummaryOpensAndAnInviteesSendsNothing) {
    const struct {
        bool invitee;
        MediaPlayerStopType stop;
        const char* reason;
    } cases[] = {{false, MediaPlayerStopType::Auto, "TOUR_END"}, {false, MediaPlayerStopType::Active, "USER_STOP"},
                 {true, MediaPlayerStopType::Active, nullptr}};
    for (const auto& c : cases) {
        BicycleModule::s_ShareInvitee = c.invitee;
        const std::size_t before = Events->size();
        m_Common->SwitchState(4, c.stop);
        EXPECT_EQ(m_Common->CurrentProgressState(), ProgressState::RideComplete);
        if (c.reason == nullptr) {
            EXPECT_EQ(Events->size(), before) << "an invitee's ride is the owner's to record";
        } else {
            // Fatal on a mismatch, because the next lines index the two new events: the first
            // carries the reason, the second the duration.
            ASSERT_EQ(Events->size(), before + 2);
            EXPECT_EQ((*Events)[before].bundle.GetValue<std::string>("reason"), c.reason);
            EXPECT_TRUE((*Events)[before + 1].bundle.Contains<double>("duration"));
        }
        Ref<RideCompleteWidget> summary = Summary();
        ASSERT_TRUE(summary);
        // 25 frames are 0.25 s and the 10 below make 0.35 s, on either side of the 0.3 s delay.
        Step(25);
        EXPECT_FALSE(summary->IsOpen()) << "0.3 s later";
        Step(10);
        EXPECT_TRUE(summary->IsOpen());
        EXPECT_EQ(summary->m_CostTimeText->text(), "0.0") << "no video, no time";
        // Going back to HomePage also readies the next case, as a request for the current state
        // would be refused.
        m_Common->SwitchState(1);
        EXPECT_FALSE(summary->IsOpen()) << "leaving closes the summary";
        EXPECT_FALSE(summary->sceneObject()->activeSelf());
    }
    EXPECT_EQ(Ends(), 4u);
}

TEST_F(RideCompleteTest, TheSummaryReadsCaloriesAndMinutesToOneDecimalAndHoldsOneUseOfTheCover) {
    // Calories grow evenly at 294 an hour: 754 s give 754 * 294 / 3600 = 61.58, shown as 61.6, and
    // 12.57 minutes, shown as 12.6. A negative time reads as zero.
    const struct {
        float seconds;
        const char* calories;
        const char* minutes;
    } cases[] = {{0, "0.0", "0.0"}, {754, "61.6", "12.6"}, {-5, "0.0", "0.0"}, {3600, "294.0", "60.0"}};
    m_Summary->Open();
    Ref<RideCompleteWidget> summary = Summary();
    ASSERT_TRUE(summary);
    for (const auto& c : cases) {
        m_Summary->UpdateUI(c.seconds);
        EXPECT_EQ(summary->m_BurnCalorieText->text(), c.calories) << c.seconds;
        EXPECT_EQ(summary->m_CostTimeText->text(), c.minutes) << c.seconds;
    }

    auto route = std::make_shared<BicycleItemData>();
    route->coverImage = "http://127.0.0.1:1/cover-alps.png";
    m_Summary->ShowPreviewTexture(route);
    EXPECT_EQ(LogCount("[bicycle] 预览图获取错误 RideCompleteMediator ShowPreviewTexture"), 1u) << "not cached";
    // Registered under the cover's own key, so the next calls find it in the cache.
    CustomTexturePtr entry = TextureFactory::Instance().RegisterTexture(route->coverImage, engine::Object::New<engine::Texture2D>(4, 4));
    m_Summary->ShowPreviewTexture(route);
    // Showing the same cover again must not add up: if the first use were kept, the count would be
    // 2 and one release would not free the texture.
    m_Summary->ShowPreviewTexture(route);
    EXPECT_EQ(entry->usedNum, 1) << "the first use is given back before the second is taken";
    EXPECT_TRUE(summary->m_PreviewImage->texture() == entry->texture());
    // The factory is a singleton that outlives the test, so the summary's one use is given back
    // and the entry removed before the next test.
    TextureFactory::Instance().ReleaseTexture(route->coverImage);
    TextureFactory::Instance().UnRegisterTexture(route->coverImage);
}

TEST_F(RideCompleteTest, BackOutsideAShareChannelLeadsToTheHomePage) {
    m_Common->SwitchState(4, MediaPlayerStopType::Auto);
    Step(40);
    Ref<RideCompleteWidget> summary = Summary();
    ASSERT_TRUE(summary && summary->IsOpen());
    ASSERT_TRUE(summary->m_BackHomeBtn);
    // The click switches the state within the call: the checks that follow run without another
    // frame.
    summary->m_BackHomeBtn->OnPointerClickEvent();
    EXPECT_EQ(m_Common->CurrentProgressState(), ProgressState::HomePage);
    EXPECT_FALSE(summary->IsOpen());
}

}  // namespace
}  // namespace dirudu
