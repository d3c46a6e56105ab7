#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/HomePageWidget.h"
#include "apps/riding/RidingRegistrations.h"
#include "apps/riding/routes/SelectPathWidget.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

using engine::Ref;

// The ride's state machine over a riding scene holding the home page.
class RideStatesTest : public testing::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        RidingRegistrations::RegisterTemplates();
        m_Scene = engine::SceneObject::Create("BicycleParent");
        m_Manager = m_Scene->AddComponent<BicycleUIManager>();
        engine::Templates::Instantiate("BicyclePrefabs/HomePage", m_Scene->transform());
        m_Common = BicycleCommon::Instance();
        ASSERT_TRUE(m_Common);
        m_Common->ChangeProgressEvent.Subscribe([this](ProgressState from, ProgressState to) { m_Requests.emplace_back(from, to); });
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(m_Scene);
        mvc::Facade::RemoveCore(BicycleFacade::NAME);
        FeatureFixture::TearDown();
    }
    Ref<SelectPathWidget> Title() {
        return Ref<SelectPathWidget>(dynamic_cast<SelectPathWidget*>(m_Manager->GetWidgetPanel(EActionType::SelectPathWidget).Get()));
    }

    Ref<engine::SceneObject> m_Scene;
    Ref<BicycleUIManager> m_Manager;
    Ref<BicycleCommon> m_Common;
    std::vector<std::pair<ProgressState, ProgressState>> m_Requests;
};

TEST_F(RideStatesTest, EveryRequestIsAnnouncedRefusedOnesTooAndTheFirstHomePageFindsNoStateBefore) {
    using P = ProgressState;
    EXPECT_EQ(m_Common->CurrentProgressState(), P::HomePage) << "before any state is entered";
    EXPECT_EQ(m_Common->CurrentState(), nullptr);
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
    Step(16);
    EXPECT_TRUE(title->IsOpen());
    EXPECT_TRUE(title->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace dirudu
