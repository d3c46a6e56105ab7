#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/ExitAppCommand.h"
#include "apps/riding/MoveAppCommand.h"
#include "apps/riding/RidingAppService.h"
#include "apps/riding/TweenScaleWidget.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "framework/modules/FacadeRefer.h"
#include "home/shell/features/HomeShellCalls.h"
#include "home/shell/features/riding/RidingApp.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"

namespace dirudu {
namespace {

using engine::Ref;

// A panel of the ride screen's type, as its template makes it.
class ScalingPanel : public TweenScaleWidget {
public:
    int ID() const override { return static_cast<int>(EActionType::RidingWidget); }
};

class LeavingChannel : public RidingShareChannel {
public:
    bool leaves = true;
    bool InRoom() const override { return true; }
    bool InShareRide() const override { return false; }
    bool IsChannelOwner() const override { return true; }
    void LeaveChannel(std::function<void(bool)> callback) override { callback(leaves); }
};

class NoHome : public HomeShellCalls {
public:
    void HideMainMenu() override {}
    void ShowMainMenu() override {}
    void SetIgnoreMenuCommand(bool) override {}
};

class LeaveListener : public mvc::Mediator {
public:
    LeaveListener() : mvc::Mediator("LeaveListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"LeaveChannelCallback"}; }
    void HandleNotification(const mvc::Notification& notification) override { Bodies.push_back(std::any_cast<bool>(notification.Body())); }
    std::vector<bool> Bodies;
};

// The panel manager on a riding scene of its own.
class BicyclePanelsTest : public testing::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        engine::Templates::Register("BicyclePrefabs/RidingWidget", [] {
            Ref<engine::SceneObject> object = engine::SceneObject::Create("RidingWidget");
            object->AddComponent<ScalingPanel>();
            return object;
        });
        m_Scene = engine::SceneObject::Create("BicycleParent");
        m_Manager = m_Scene->AddComponent<BicycleUIManager>();
        HomeShellCalls::Register(std::make_shared<NoHome>());
        RidingApp::Register(std::make_shared<RidingAppService>());
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(m_Scene);
        RidingShareChannel::Register(nullptr);
        HomeShellCalls::Register(nullptr);
        RidingApp::Register(nullptr);
        mvc::Facade::RemoveCore("ScreenShareModule");
        mvc::Facade::RemoveCore(BicycleFacade::NAME);
        FeatureFixture::TearDown();
    }

    Ref<engine::SceneObject> m_Scene;
    Ref<BicycleUIManager> m_Manager;
};

TEST_F(BicyclePanelsTest, APanelWithATemplateIsMadeOnceUnderTheManagerAndOthersOnlyRegisterThemselves) {
    Ref<IWidgetUI> first = m_Manager->GetWidgetPanel(EActionType::RidingWidget);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->transform()->parent() == m_Scene->transform());
    EXPECT_TRUE(m_Manager->GetWidgetPanel(EActionType::RidingWidget) == first);
    EXPECT_EQ(m_Scene->transform()->childCount(), 1);
    for (const EActionType type : {EActionType::None, EActionType::HomPageWidget, EActionType::EarthWidget, EActionType::Length})
        EXPECT_FALSE(m_Manager->GetWidgetPanel(type)) << static_cast<int>(type);
    EXPECT_FALSE(m_Manager->GetWidgetPanel(EActionType::RideCompleteWidget)) << "no template registered";
    EXPECT_EQ(LogCount("[bicycle] WidgetFactory no template at BicyclePrefabs/RideComplete"), 1u);
    EXPECT_TRUE(m_Manager->UnRegisterWidget(*first));
    EXPECT_FALSE(m_Manager->UnRegisterWidget(*first));
}

TEST_F(BicyclePanelsTest, APanelReopenedWhileItClosesStaysOpenAndAClosedOneSwitchesOff) {
    Ref<IWidgetUI> panel = m_Manager->GetWidgetPanel(EActionType::RidingWidget);
    ASSERT_TRUE(panel);
    panel->Open();
    EXPECT_NEAR(panel->transform()->localScale().x, 0.001f, 1e-6f);
    Step(60);
    EXPECT_TRUE(panel->transform()->localScale() == engine::Vector3::one);
    panel->Close();
    Step(20);
    panel->Open();
    Step(60);
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(panel->sceneObject()->activeSelf());
    EXPECT_TRUE(panel->transform()->localScale() == engine::Vector3::one);
    panel->Close();
    Step(60);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
}

TEST_F(BicyclePanelsTest, ExitingTellsTheShareWhatLeavingTheChannelReportedAndTheMoveButtonPicksTheWindowUp) {
    auto channel = std::make_shared<LeavingChannel>();
    RidingShareChannel::Register(channel);
    auto listener = std::make_shared<LeaveListener>();
    FacadeRefer::ScreenShareFacade()->RegisterMediator(listener);
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    facade->RegisterCommand<ExitAppCommand>("ExitApp");
    facade->RegisterCommand<MoveAppCommand>("MoveApp");
    for (const bool leaves : {true, false}) {
        channel->leaves = leaves;
        facade->SendNotification("ExitApp");
    }
    EXPECT_EQ(listener->Bodies, (std::vector<bool>{true, false})) << "a failed leave is reported as failed";

    Ref<MovableWidget> window = Open(Entry("BicycleWidgetContent", "Cycling"));
    ASSERT_TRUE(BicycleCommon::Parent() == window->sceneObject());
    facade->SendNotification("MoveApp", engine::Vector3::zero);
    EXPECT_TRUE(window->m_InteractiveItem->IsBeingSelected());
    window->m_InteractiveItem->Deselected();
}

}  // namespace
}  // namespace dirudu
