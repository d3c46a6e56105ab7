/*
 * Feeds ride times by hand to the time and calories mediators and checks what their signs and
 * badges do in the scene. ShowTimeMilestone places a sign; UpdateTime moves it towards the head
 * and, at the milestone, starts the burst and opens the badge. Two clocks run apart here:
 * UpdateTime carries the ride's time, which drives the approach and the hiding, while Step
 * advances frames, which drive the fade, the burst's end and the badge's closing.
 */
#include <gtest/gtest.h>

#include <memory>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/RidingRegistrations.h"
#include "apps/riding/panels/MilestoneCompleteView.h"
#include "apps/riding/panels/MilestoneMediators.h"
#include "apps/riding/panels/MilestoneView.h"
#include "apps/riding/tests/support/RidingSceneFixture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// The two milestone drivers over a riding scene whose route screen stands 2 m before the head.
class MilestonesTest : public testing::RidingSceneFixture {
protected:
    void SetUp() override {
        RidingSceneFixture::SetUp();
        BicycleFacade::GetInstance()->RegisterMediator(m_Time);
        BicycleFacade::GetInstance()->RegisterMediator(m_Calories);
        Ref<IWidgetUI> screen = m_Manager->GetWidgetPanel(EActionType::PlayerVideoViewWidget);
        ASSERT_TRUE(screen);
        // The approach runs from this screen to the head, so 2 m straight ahead makes its
        // direction (0, 0, -1) and lets the tests state positions as offsets along z.
        screen->transform()->SetPosition(Head->position() + Vector3(0, 0, 2));
    }
    template <class T>
    Ref<T> Panel(EActionType type) {
        // The cast gives null for a panel of another type too, so tests assert the Ref before they
        // read from it.
        return Ref<T>(dynamic_cast<T*>(m_Manager->GetWidgetPanel(type).Get()));
    }

    std::shared_ptr<TimeMilestoneMediator> m_Time = std::make_shared<TimeMilestoneMediator>();
    std::shared_ptr<CaloriesMilestoneMediator> m_Calories = std::make_shared<CaloriesMilestoneMediator>();
};

TEST(MilestoneMinutesTest, MinutesRoundHalvesToTheEvenNeighbour) {
    // 150 s is the telling case: 2.5 minutes go down to 2, where rounding halves up would give 3.
    // 90 s (1.5) and 210 s (3.5) go up to 2 and 4.
    const struct {
        float seconds;
        int minutes;
    } cases[] = {{0, 0}, {29, 0}, {90, 2}, {150, 2}, {210, 4}, {300, 5}, {330, 6}, {600, 10}};
    for (const auto& c : cases) EXPECT_EQ(MilestoneMinutes(c.seconds), c.minutes) << c.seconds;
}

TEST_F(MilestonesTest, ATimeSignApproachesBurstsAtItsMilestoneWithItsBadgeAndHidesThreeSecondsLater) {
    // The milestone stands at 300 s with a lead of 10 s, so the approach starts at 290 s. At 0.46
    // m/s the sign covers 4.6 m of its 6.7 m and bursts 2.1 m ahead of the head.
    m_Time->ShowTimeMilestone(300.0f, 10.0f);
    Ref<TimeMilestoneWidget> sign = Panel<TimeMilestoneWidget>(EActionType::TimeMilestoneWidget);
    ASSERT_TRUE(sign);
    ASSERT_TRUE(sign->m_TimeText);
    EXPECT_TRUE(m_Time->IsShow());
    EXPECT_TRUE(sign->IsOpen());
    EXPECT_EQ(sign->m_TimeText->text(), "5");
    const Vector3 start = sign->StartPoint();
    ExpectNear(sign->MoveDir(), Vector3(0, 0, -1), "from the screen to the head");
    ExpectNear(start, Head->position() + Vector3(0, 0, 6.7f) + sign->transform()->right() * 0.5f, "6.7 m out, 0.5 m aside");

    m_Time->UpdateTime(295.0f);
    ExpectNear(sign->transform()->position(), start + Vector3(0, 0, -0.46f * 5.0f), "5 s of the approach");
    // The sign's way depends on the ride's time, not on the number of calls.
    m_Time->UpdateTime(295.0f);
    ExpectNear(sign->transform()->position(), start + Vector3(0, 0, -0.46f * 5.0f), "a paused ride stands still");
    Ref<TimeMilestoneCompleteWidget> badge = Panel<TimeMilestoneCompleteWidget>(EActionType::TimeMilestoneCompleteWidget);
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->IsOpen()) << "before the milestone";
    ASSERT_TRUE(sign->m_Particle);
    EXPECT_FALSE(sign->m_Particle->isPlaying());

    m_Time->UpdateTime(300.0f);
    EXPECT_TRUE(sign->m_Particle->isPlaying()) << "the sign bursts";
    EXPECT_GT(sign->m_Particle->particleCount(), 0);
    EXPECT_TRUE(badge->IsOpen());
    EXPECT_EQ(badge->m_TimeText->text(), "5");
    ExpectNear(badge->transform()->position(),
               sign->transform()->position() + Vector3::up * 0.5f - sign->transform()->right() * 0.2f, "above and left of the sign");
    EXPECT_FALSE(sign->m_MeshRenderers[0]->enabled()) << "the time sign's plate goes at once";
    // 0.85 s is just past the 0.8 s fade, and the 20 frames below make 1.05 s, just past the end
    // of the burst.
    Step(85);  // frames of 10 ms
    EXPECT_NEAR(sign->m_CanvasGroup->alpha(), 0.0f, 1e-3f) << "its text fades in 0.8 s";
    EXPECT_TRUE(sign->m_Particle->isPlaying());
    Step(20);
    EXPECT_FALSE(sign->m_Particle->isPlaying()) << "the burst is stopped after 1 s";
    EXPECT_GT(sign->m_Particle->particleCount(), 0) << "its particles live out their time";
    // Exactly 3 s after the milestone the sign still shows; it takes a time beyond that, 303.1 s
    // below, to hide it.
    m_Time->UpdateTime(303.0f);
    EXPECT_TRUE(m_Time->IsShow());
    // With the 105 frames already run this makes 1.9 s since the badge opened, and the next 15
    // make 2.05 s, on either side of its 2 s.
    Step(85);
    EXPECT_TRUE(badge->IsOpen());
    Step(15);
    EXPECT_FALSE(badge->IsOpen()) << "the badge closes 2 s after it opened";
    m_Time->UpdateTime(303.1f);
    EXPECT_FALSE(m_Time->IsShow());
    EXPECT_FALSE(sign->IsOpen());

    // The same sign is used again, so showing it must undo what the last burst left: the disabled
    // plate and the faded text.
    m_Time->ShowTimeMilestone(600.0f, 10.0f);
    EXPECT_TRUE(sign->m_MeshRenderers[0]->enabled());
    EXPECT_NEAR(sign->m_CanvasGroup->alpha(), 1.0f, 1e-3f);
    EXPECT_EQ(sign->m_TimeText->text(), "10");
}

TEST_F(MilestonesTest, ACaloriesSignCountsFromItsStartItsBadgeSitsAboveRightAndLeavingTheRideHidesIt) {
    // The second argument is the start of the approach here, not the milestone as for the time
    // sign: 602.24 s and 10 s put the burst at 612.24 s, between the two times fed below.
    m_Calories->ShowTimeMilestone(50, 602.24f, 10.0f);
    Ref<CaloriesMilestoneWidget> sign = Panel<CaloriesMilestoneWidget>(EActionType::CaloriesMilestoneWidget);
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->m_CaloriesText->text(), "50");
    m_Calories->UpdateTime(612.0f);
    Ref<CaloriesMilestoneCompleteWidget> badge = Panel<CaloriesMilestoneCompleteWidget>(EActionType::CaloriesMilestoneCompleteWidget);
    ASSERT_TRUE(badge);
    EXPECT_FALSE(badge->IsOpen());
    m_Calories->UpdateTime(612.3f);
    EXPECT_TRUE(badge->IsOpen());
    EXPECT_EQ(badge->m_CaloriesText->text(), "50");
    ExpectNear(badge->transform()->position(),
               sign->transform()->position() + Vector3::up * 0.3f + sign->transform()->right() * 0.2f, "above and right of the sign");

    m_Calories->ShowTimeMilestone(100, 1214.0f, 10.0f);
    m_Time->ShowTimeMilestone(1200.0f, 10.0f);
    ASSERT_TRUE(m_Calories->IsShow());
    // Invoking the event directly switches no state, so the mediators react to the announced pair
    // alone.
    BicycleCommon::Instance()->ChangeProgressEvent.Invoke(ProgressState::HomePage, ProgressState::Ready);
    EXPECT_TRUE(m_Calories->IsShow()) << "only leaving the ride hides";
    BicycleCommon::Instance()->ChangeProgressEvent.Invoke(ProgressState::Cycling, ProgressState::RideComplete);
    EXPECT_FALSE(m_Calories->IsShow());
    EXPECT_FALSE(m_Time->IsShow());
    EXPECT_FALSE(sign->IsOpen());
    EXPECT_FALSE(sign->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace dirudu
