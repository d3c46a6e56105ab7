/*
 * Opens the riding module as its icon does and plays through its home page, globe, passport,
 * countdown, reminder arrows and ride summary. The fixture registers the module, dispatches the
 * opening event and steps until the opening animation is over, so each of its tests starts in the
 * home page state. Panels are fetched from the panel manager by type, state changes go through
 * BicycleCommon, and routes are written straight into the data proxy in place of a loaded
 * catalogue. Module, facade, home calls and several switches are global, so the fixture's
 * tear-down undoes them in a set order. Times are counted in frames, 100 of them to a second.
 */
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleModule.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/HomePageWidget.h"
#include "apps/riding/RidingRegistrations.h"
#include "apps/riding/behaviours/ButtonInteractive.h"
#include "apps/riding/panels/CyclePassportWidget.h"
#include "apps/riding/panels/RideCompleteMediator.h"
#include "apps/riding/panels/RideCompleteWidget.h"
#include "apps/riding/panels/ReadyRideWidget.h"
#include "apps/riding/panels/PlayerVideoWidget.h"
#include "apps/riding/panels/RemindForwardWidget.h"
#include "apps/riding/panels/RidingWidget.h"
#include "apps/riding/panels/TriangleMediator.h"
#include "apps/riding/panels/TrianglesWidget.h"
#include "apps/riding/routes/CorrectUpDirection.h"
#include "apps/riding/routes/CyclingPassportItem.h"
#include "apps/riding/routes/EarthContinentItem.h"
#include "apps/riding/routes/EarthRotateHandle.h"
#include "apps/riding/routes/EarthContinentItemMediator.h"
#include "apps/riding/routes/EarthRotation.h"
#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareModule.h"
#include "apps/share/ShareRegistrations.h"
#include "apps/share/ui/ShareExitPanelUI.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/features/riding/RidingApp.h"
#include "home/dialogs/messages/ShareMessageSide.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// Takes the riding module's requests to the home menu and does nothing with them, so the module
// can open and close without a home shell.
class SilentHome : public HomeShellCalls {
public:
    void HideMainMenu() override {}
    void ShowMainMenu() override {}
    void SetIgnoreMenuCommand(bool) override {}
};

// A channel that is always in a room and in a shared ride. A test changes the owner flag between
// clicks to be the ride's owner or a guest.
class ChannelOf : public RidingShareChannel {
public:
    bool owner = false;
    bool InRoom() const override { return true; }
    bool InShareRide() const override { return true; }
    bool IsChannelOwner() const override { return owner; }
    // Answers at once and with success, so a caller's next step runs inside this call and needs no
    // frames.
    void LeaveChannel(std::function<void(bool)> callback) override { callback(true); }
};

// Listens in the facade for the notification that moves the route list, and keeps the continent
// indices in the order they arrive. An empty list means that the route list has not been moved
// yet.
class ShowContinentRecorder : public mvc::Mediator {
public:
    ShowContinentRecorder() : mvc::Mediator("ShowContinentRecorder") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"ShowContinentPath"}; }
    // any_cast throws unless the body holds exactly an int, so a body of another type fails the
    // test loudly.
    void HandleNotification(const mvc::Notification& notification) override { Shown.push_back(std::any_cast<int>(notification.Body())); }
    std::vector<int> Shown;
};

// The name and the country are derived from the id, so a card's texts tell which route it shows.
// indexContinent is not set here; a test with a second continent has to set it itself, as the
// globe tests do.
BicycleItemDataPtr Route(const std::string& id, const std::string& continent, float progress = 0.0f) {
    auto route = std::make_shared<BicycleItemData>();
    route->id = id;
    route->continent = continent;
    route->resourceConfigName = "Route " + id;
    route->country = "Country of " + id;
    route->progress = progress;
    return route;
}

// The riding module opened from its icon, on its home page once the opening animation ended.
class RidingHomePageTest : public testing::FeatureFixture {
protected:
    // The order matters: module, templates and home calls are registered before the module is
    // loaded, and the opening event is sent last. A failed ASSERT in here skips the test body, but
    // the tear-down still runs.
    void SetUp() override {
        FeatureFixture::SetUp();
        RidingRegistrations::Register();
        RidingRegistrations::RegisterTemplates();
        HomeShellCalls::Register(m_Home);
        ASSERT_TRUE(ModuleRegistry::Load(BicycleModule::NAME));
        // Passed along with the opening event as the icon's own entry.
        const auto entry =
            std::make_shared<AppInfo>(APPType::MRWidget, "Cycling", "BicycleWidgetContent", std::vector<std::uint8_t>(), "", 0, 0, "");
        EventCenter::Instance()->DispatchEvent(Constant::Event_Bicycle_Open, std::any(), entry);
        // 0.9 s for the opening animation; the assertion that follows catches an animation that
        // takes longer.
        Step(90);
        ASSERT_TRUE(BicycleModule::AnimationComplete);
        // A catalogue from whatever serves the default address is not waited for, nor taken later;
        // the data-ready step ends before the test sets its own routes.
        Proxy()->m_IsLoadedNetData = true;
        Step(60);
        m_Common = BicycleCommon::Instance();
        ASSERT_TRUE(m_Common);
    }
    // The flag is static and some tests switch it off, so it is put right first, whatever the test
    // left. The module is unloaded before the remaining widgets are closed, and the silent home is
    // taken away only after the base fixture is down, so calls made on the way there still find
    // it. The facade core goes after that, which gives the next test new proxies and mediators.
    void TearDown() override {
        BicycleModule::AnimationComplete = true;
        ModuleRegistry::Unload(BicycleModule::NAME);
        WidgetManager::Instance().CloseAllWidgets();
        FeatureFixture::TearDown();
        HomeShellCalls::Register(nullptr);
        RidingApp::Register(nullptr);
        mvc::Facade::RemoveCore(BicycleFacade::NAME);
        CustomiseControllerExtendHandler::ResetSwitches();
    }
    // Looked up on each call and not stored, since the facade core is removed after every test.
    static std::shared_ptr<BicycleDataProxy> Proxy() {
        return BicycleFacade::GetInstance()->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME);
    }
    template <class Panel>
    static Ref<Panel> PanelOf(EActionType type) {
        // A panel of another class gives an empty reference, which the tests assert on before they
        // use it.
        return Ref<Panel>(dynamic_cast<Panel*>(BicycleUIManager::Instance()->GetWidgetPanel(type).Get()));
    }
    // The list keeps pooled cards that are not in use as inactive items. These are left out, so
    // index 0 is the first card a rider would see.
    static std::vector<Ref<CyclingPassportItem>> ShownCards(const Ref<ScrollViewOptimizationTool>& list) {
        std::vector<Ref<CyclingPassportItem>> cards;
        for (const Ref<IScrollViewItem>& item : list->DataLink())
            if (item->sceneObject()->activeSelf()) cards.push_back(Ref<CyclingPassportItem>(dynamic_cast<CyclingPassportItem*>(item.Get())));
        return cards;
    }

    std::shared_ptr<SilentHome> m_Home = std::make_shared<SilentHome>();
    Ref<BicycleCommon> m_Common;
    // Carries no event system. The handlers called with it take the laser's direction from the
    // rig's laser anchor, which the tests turn themselves.
    engine::PointerEventData m_Laser{Ref<engine::EventSystem>()};
};

TEST_F(RidingHomePageTest, OpeningOrClosingTheHomePageTwiceChangesNothingAndItsRouteListIsNotSetBackToTen) {
    Ref<HomePageWidget> page = PanelOf<HomePageWidget>(EActionType::HomPageWidget);
    ASSERT_TRUE(page && page->IsOpen());
    Ref<ScrollViewOptimizationTool> routes = page->SelectScrollViewOptimization();
    ASSERT_TRUE(routes && routes->IsInited());
    ASSERT_TRUE(page->CyclePassporScrollViewOptimization());
    // Three is a marker: an opening that initialised the list again would put its total back to
    // ten.
    routes->Init(3);
    page->Open();
    EXPECT_TRUE(page->IsOpen() && page->sceneObject()->activeSelf());
    // Two closes in a row, the second on a page that is already closed.
    page->Close();
    page->Close();
    EXPECT_FALSE(page->IsOpen() || page->sceneObject()->activeSelf());

    // Away and back: the page's panels open again over the lists as they were.
    m_Common->SwitchState(static_cast<std::uint32_t>(ProgressState::RideComplete), MediaPlayerStopType::Auto);
    m_Common->SwitchState(static_cast<std::uint32_t>(ProgressState::HomePage));
    // 0.4 s for the page and its panels to open again.
    Step(40);
    EXPECT_TRUE(page->IsOpen());
    EXPECT_EQ(routes->TotalCount(), 3) << "not initialised again with 10";
    Ref<CyclePassportWidget> passport = PanelOf<CyclePassportWidget>(EActionType::CyclePassportWidget);
    ASSERT_TRUE(passport);
    EXPECT_TRUE(passport->IsOpen());
}

TEST_F(RidingHomePageTest, ThePassportFoldsOutOnlyOnTheHomePageAndTwoQuickClicksLeaveTheLastOnesState) {
    Ref<CyclePassportWidget> passport = PanelOf<CyclePassportWidget>(EActionType::CyclePassportWidget);
    ASSERT_TRUE(passport && passport->m_CycleBtn && passport->m_PassportView);
    const Ref<engine::SceneObject> view = passport->m_PassportView;
    EXPECT_FALSE(view->activeSelf());
    passport->m_CycleBtn->ClickEvent();
    EXPECT_TRUE(passport->IsViewShow() && view->activeSelf());
    EXPECT_TRUE(passport->m_CycleLine->activeSelf());
    // 0.6 s, longer than folding takes, so the scale has arrived at its end.
    Step(60);
    EXPECT_NEAR(view->transform()->localScale().x, 1.0f, 1e-4f);

    // In, then out again before the fold-in ends: the end of the fold-in hides nothing.
    passport->m_CycleBtn->ClickEvent();
    EXPECT_FALSE(passport->m_CycleLine->activeSelf());
    // 0.1 s into the fold-in, while the view is still shown and shrinking.
    Step(10);
    passport->m_CycleBtn->ClickEvent();
    // Long enough for the interrupted fold-in to have ended as well. If its ending were still
    // pending, it would hide the view although the last click asked for it.
    Step(60);
    EXPECT_TRUE(passport->IsViewShow() && view->activeSelf());
    EXPECT_NEAR(view->transform()->localScale().x, 1.0f, 1e-4f);
    passport->m_CycleBtn->ClickEvent();
    Step(60);
    EXPECT_FALSE(view->activeSelf()) << "folded in";

    m_Common->SwitchState(static_cast<std::uint32_t>(ProgressState::RideComplete), MediaPlayerStopType::Auto);
    // The handler is called directly and not through the button, so it is the handler's own look
    // at the progress state that keeps the view folded in.
    passport->OnCycleBtnClick();
    EXPECT_FALSE(passport->IsViewShow() || view->activeSelf()) << "only on the home page";
}

TEST_F(RidingHomePageTest, ThePassportListsRiddenRoutesNewestFirstOnlyOnceAListExistsAndAClickReadiesTheRoute) {
    Ref<CyclePassportWidget> passport = PanelOf<CyclePassportWidget>(EActionType::CyclePassportWidget);
    Ref<ScrollViewOptimizationTool> list = PanelOf<HomePageWidget>(EActionType::HomPageWidget)->CyclePassporScrollViewOptimization();
    ASSERT_TRUE(passport && list);
    // The cards are filled when the view folds out, so changed data shows only after another
    // fold-out. A view that is out is folded in first and given 0.6 s to finish; otherwise the
    // click would just fold it in. The few frames at the end let the list fill.
    const auto foldOutAgain = [&] {
        if (passport->IsViewShow()) {
            passport->OnCycleBtnClick();
            Step(60);
        }
        passport->OnCycleBtnClick();
        Step(5);
    };
    ASSERT_FALSE(Proxy()->HasTraceBicycleDataList());
    foldOutAgain();
    EXPECT_FALSE(list->IsInited()) << "nothing ever ridden: no list";
    EXPECT_TRUE(list->DataLink().empty());

    // A list that is empty: initialised with none, every pooled card hidden.
    Proxy()->AddTraceBicycleData(Route("gone", "Europe"));
    // Adding one route and then clearing the list leaves a list that exists but is empty. That
    // differs from the case above, where none existed and the scroll view was not even
    // initialised.
    Proxy()->m_TraceBicycleDataList.clear();
    foldOutAgain();
    ASSERT_TRUE(list->IsInited());
    EXPECT_EQ(list->TotalCount(), 0);
    // The pool has been built although the total is 0, so hiding the cards is a step of its own.
    EXPECT_FALSE(list->DataLink().empty());
    EXPECT_TRUE(ShownCards(list).empty());

    // The two shares lie on either side of the rounding rule: 99.95 is above 99.9 and reads 100%,
    // while 99.9 itself is not and keeps its decimal. The route added last is to come first.
    Proxy()->AddTraceBicycleData(Route("alps", "Europe", 0.9995f));
    Proxy()->AddTraceBicycleData(Route("fuji", "Asia", 0.999f));
    foldOutAgain();
    std::vector<Ref<CyclingPassportItem>> cards = ShownCards(list);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->ItemDataId(), "fuji") << "the newest ridden first";
    EXPECT_EQ(cards[0]->m_NameText->text(), "Route fuji");
    EXPECT_EQ(cards[0]->m_CountryText->text(), "Country of fuji");
    EXPECT_EQ(cards[0]->m_ProgressText->text(), "99.9%");
    EXPECT_TRUE(cards[0]->m_ProgressImage->sprite() == cards[0]->m_FinishedSprite);
    EXPECT_EQ(cards[1]->m_ProgressText->text(), "100%");
    EXPECT_TRUE(cards[1]->m_ProgressImage->sprite() == cards[1]->m_UnFinishedSprite);
    EXPECT_TRUE(cards[1]->m_UnFinishedSprite != cards[1]->m_FinishedSprite);

    // Index 1 counts like the cards, newest first: 0 is "fuji" and 1 is "alps". Adding a route
    // that is already listed moves it to the front.
    Proxy()->AddTraceBicycleData(Proxy()->GetCyclingPassportItemData(1));
    foldOutAgain();
    EXPECT_EQ(ShownCards(list)[0]->ItemDataId(), "alps") << "ridden again, it comes first";

    std::vector<std::pair<ProgressState, ProgressState>> requests;
    m_Common->ChangeProgressEvent.Subscribe([&](ProgressState from, ProgressState to) { requests.emplace_back(from, to); });
    // After the reordering the second card is "fuji". One click must ask for one change of state,
    // to Ready.
    ShownCards(list)[1]->OnPointerClick(m_Laser);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].second, ProgressState::Ready);
}

// Runs without the riding fixture, because the text is worked out by a static function from the
// share alone.
TEST(CyclingPassportItemTest, TheRiddenShareReadsAHundredAboveNinetyNinePointNineElseOneDecimal) {
    // The share is multiplied by 100 and shown with at most one decimal: 12.345 becomes 12.3 and
    // 0.49 becomes 0.5. A whole number has no decimal, as in 50%. Above 99.9 the text is 100% even
    // before the route is finished, as with 0.9995.
    const struct {
        float progress;
        const char* text;
    } cases[] = {{0.9995f, "100%"}, {1.0f, "100%"}, {0.999f, "99.9%"}, {0.5f, "50%"}, {0.12345f, "12.3%"}, {0.0f, "0%"}, {0.0049f, "0.5%"}};
    for (const auto& c : cases) EXPECT_EQ(CyclingPassportItem::ProgressText(c.progress), c.text) << c.progress;
}

TEST_F(RidingHomePageTest, TheGlobePicksTheLowerContinentOnATieAndALaserAcrossTheForwardAxisTurnsNothing) {
    Proxy()->m_BicycleDataList = {Route("alps", "Europe"), Route("fuji", "Asia")};
    // Route() leaves the index alone, so the second continent is given its own here. Sorting then
    // yields the two paths checked below.
    Proxy()->m_BicycleDataList[1]->indexContinent = 1;
    std::shared_ptr<EarthContinentItemMediator> markers =
        BicycleFacade::GetInstance()->RetrieveMediator<EarthContinentItemMediator>(EarthContinentItemMediator::NAME);
    markers->SortContinentList(*Proxy());
    ASSERT_EQ(markers->GetPathCount(), 2);
    Ref<EarthRotation> globe = BicycleFacade::GetInstance()->RetrieveMediator<EarthRotationMediator>(EarthRotationMediator::NAME)->GetEarthRotation();
    ASSERT_TRUE(globe);
    // The globe straight ahead, the two markers mirrored about the line to the wearer.
    Head->SetPosition(Vector3::zero);
    globe->transform()->SetPosition(Vector3(0, 0, 2));
    globe->transform()->SetRotation(engine::Quaternion::identity);
    // The globe is two metres ahead and not turned, so its -z side faces the head at the origin.
    // The markers lie 45 degrees to the left and to the right of that line.
    markers->GetContinentPoint(0)->SetLocalPosition(Vector3(0.3f, 0, -0.3f));
    markers->GetContinentPoint(1)->SetLocalPosition(Vector3(-0.3f, 0, -0.3f));
    // Compared exactly and not within a tolerance: unless the two angles are equal to the last
    // bit, there is no tie and the test would say nothing about one.
    ASSERT_EQ(globe->GetAngleForwardAndContinent(0), globe->GetAngleForwardAndContinent(1));
    // Index 1 is chosen first, so that the 0 below has to come from the release and cannot be left
    // over.
    globe->RotationByIndex(1);
    // Pressed and released without a drag, so the release alone picks the nearest continent.
    globe->OnPointerDown(m_Laser);
    globe->OnPointerUp(m_Laser);
    EXPECT_EQ(globe->CurrentContinentIndex(), 0) << "released between the two, the lower index";

    // A drag with the laser nearly across the world's forward axis, then one along it.
    const Ref<engine::Transform> laser = Rig.anchors->m_RightLaserAnchor;
    laser->SetPosition(Head->position());
    // Half a degree short of the world's x axis, where a direction has almost no part left along
    // the forward axis.
    laser->SetRotation(engine::Quaternion::AngleAxis(89.5f, Vector3::up));
    globe->OnPointerDown(m_Laser);
    const engine::Quaternion before = globe->transform()->rotation();
    // Moves the laser by 0.3 degrees sideways and 0.2 up or down, still almost straight across the
    // forward axis. A drag step worked out from that must be dropped, without a NaN reaching the
    // rotation.
    laser->SetRotation(engine::Quaternion::AngleAxis(89.8f, Vector3::up) * engine::Quaternion::AngleAxis(0.2f, Vector3::right));
    globe->OnDrag(m_Laser);
    const engine::Quaternion after = globe->transform()->rotation();
    EXPECT_FALSE(std::isnan(after.x) || std::isnan(after.w));
    EXPECT_LT(engine::Quaternion::Angle(before, after), 1e-3f) << "the step is skipped";
    globe->OnPointerUp(m_Laser);

    // The control case: five degrees of laser movement close to the forward axis must turn the
    // globe by more than one.
    laser->SetRotation(engine::Quaternion::AngleAxis(5.0f, Vector3::up));
    globe->OnPointerDown(m_Laser);
    laser->SetRotation(engine::Quaternion::AngleAxis(10.0f, Vector3::up));
    globe->OnDrag(m_Laser);
    EXPECT_GT(engine::Quaternion::Angle(after, globe->transform()->rotation()), 1.0f) << "a laser along the axis turns it";
    globe->OnPointerUp(m_Laser);

    // Before the opening animation has ended neither a drag nor the frames turn it.
    BicycleModule::AnimationComplete = false;
    const engine::Quaternion still = globe->transform()->rotation();
    globe->OnPointerDown(m_Laser);
    // A larger movement than the one that has just turned the globe, so the stillness is due to
    // the flag. The frames are stepped once while it is held and once after the release, to catch
    // it turning by itself or settling.
    laser->SetRotation(engine::Quaternion::AngleAxis(20.0f, Vector3::up));
    globe->OnDrag(m_Laser);
    Step(20);
    globe->OnPointerUp(m_Laser);
    Step(20);
    EXPECT_LT(engine::Quaternion::Angle(still, globe->transform()->rotation()), 1e-3f);
}

TEST_F(RidingHomePageTest, TurningTowardsAnotherContinentHighlightsItAtOnceAndMovesTheListOnlyPastThreeQuarters) {
    Proxy()->m_BicycleDataList = {Route("alps", "Europe"), Route("fuji", "Asia")};
    Proxy()->m_BicycleDataList[1]->indexContinent = 1;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    std::shared_ptr<EarthContinentItemMediator> markers = facade->RetrieveMediator<EarthContinentItemMediator>(EarthContinentItemMediator::NAME);
    markers->SortContinentList(*Proxy());
    Ref<EarthRotation> globe = facade->RetrieveMediator<EarthRotationMediator>(EarthRotationMediator::NAME)->GetEarthRotation();
    ASSERT_TRUE(globe);
    // Starts from Europe in front. The 2.5 s let the turn finish, and the assertion makes sure
    // that it has.
    globe->RotationByIndex(0);
    Step(250);
    ASSERT_TRUE(globe->IsRotateComplete());
    // Registered only now, so notifications sent while the globe was settling are not counted.
    auto recorder = std::make_shared<ShowContinentRecorder>();
    facade->RegisterMediator(recorder);

    const Vector3 centre = globe->transform()->position();
    // The angle between the two markers as seen from the globe's centre. Their heights are
    // dropped, so that only the turn about the vertical counts.
    const auto between = [&] {
        Vector3 a = markers->GetContinentPoint(0)->position() - centre, b = markers->GetContinentPoint(1)->position() - centre;
        a.y = b.y = 0;
        return Vector3::Angle(a, b);
    };
    // Turn about the vertical the way that brings Asia nearer, a degree a step.
    const float start = globe->GetAngleForwardAndContinent(1);
    // A trial turn of one degree. If it brought Asia nearer, the loop goes on that way, otherwise
    // the other way round.
    globe->transform()->SetRotation(engine::Quaternion::AngleAxis(1.0f, Vector3::up) * globe->transform()->rotation());
    const float step = globe->GetAngleForwardAndContinent(1) < start ? 1.0f : -1.0f;
    // The turn at which each thing first happened; -1 while it has not.
    int highlighted = -1, switched = -1;
    // Held, so that the globe does not settle between the steps.
    globe->OnPointerDown(m_Laser);
    // At most one full circle, ending at the first notification. If none comes, the ASSERT_NE
    // checks after the loop fail.
    for (int turn = 0; turn < 360 && switched == -1; ++turn) {
        globe->transform()->SetRotation(engine::Quaternion::AngleAxis(step, Vector3::up) * globe->transform()->rotation());
        // Called by hand because no frame runs between the steps, so every degree is looked at
        // separately.
        globe->UpdateContinentPath();
        if (highlighted == -1 && globe->CurrentContinentIndex() == 1) {
            highlighted = turn;
            // The markers change size over time, so 0.6 s pass before their sizes are compared.
            // The pressed pointer keeps the globe where it is meanwhile.
            Step(60);
            EXPECT_NEAR(markers->GetContinentItem(1)->transform()->localScale().x / markers->GetContinentItem(0)->transform()->localScale().x,
                        2.4f, 1e-3f)
                << "the nearest marker grows, the one left shrinks back";
        }
        if (!recorder->Shown.empty()) {
            switched = turn;
            // The list follows once less than a quarter of the way to Asia is left. With markers
            // 80 degrees apart Asia would be highlighted from 40 degrees on, being the nearer one,
            // and the list would move below 20.
            EXPECT_LT(globe->GetAngleForwardAndContinent(1), between() * 0.25f);
        } else if (globe->CurrentContinentIndex() == 1) {
            // The stretch in between: Asia is highlighted already, but the list must not have
            // moved while a quarter of the angle or more remains.
            EXPECT_GE(globe->GetAngleForwardAndContinent(1), between() * 0.25f) << "turn " << turn;
        }
    }
    ASSERT_NE(highlighted, -1);
    ASSERT_NE(switched, -1);
    EXPECT_LT(highlighted, switched) << "highlighted before the list follows";
    // One notification in all, for index 1.
    EXPECT_EQ(recorder->Shown, std::vector<int>{1});
    globe->OnPointerUp(m_Laser);
}

TEST_F(RidingHomePageTest, TheCountdownLeadsOneSecondThenShowsAnImageAtEachSecondLeftAndTheStartRestartsIt) {
    Ref<ReadyRideWidget> ready = PanelOf<ReadyRideWidget>(EActionType::ReadyRideWidget);
    ASSERT_TRUE(ready);
    // Opened directly, which leaves the progress state on the home page. The check of the back
    // button further down relies on that.
    ready->Open();
    Step(60);
    ready->m_EntryButton->ClickEvent();
    EXPECT_TRUE(ready->IsCounting());
    // 1.5 s: the one-second lead and half a second of the count, so 4.5 s are left and the first
    // image shows.
    Step(150);
    EXPECT_EQ(ready->SpriteIndex(), 0) << "5 s left after the lead";
    Step(30);
    ready->m_EntryButton->ClickEvent();
    // Again 1.5 s after a press. Had the second press not restarted the count, 3.3 s would have
    // gone by since the first, 2.7 s would be left and image 2 would show.
    Step(150);
    EXPECT_EQ(ready->SpriteIndex(), 0) << "pressed again: the lead and the count start over";
    // Less than 4, 3, 2 and 1 s left show images 1 to 4.
    for (int image = 1; image <= 4; ++image) {
        // Each round ends in the middle of a second, away from the moment the image changes: 3.5 s
        // left for image 1 with the text 4, down to 0.5 s for image 4 with the text 1.
        Step(100);
        EXPECT_EQ(ready->SpriteIndex(), image);
        EXPECT_EQ(ready->m_NumberText->text(), std::to_string(5 - image));
    }
    // Back outside the Ready state changes nothing.
    ready->m_BackBtn->ClickEvent();
    EXPECT_EQ(m_Common->CurrentProgressState(), ProgressState::HomePage);
    EXPECT_TRUE(ready->IsCounting());
    // Brings the time since the second press to 6.1 s, just past the lead of 1 s and the count of
    // 5 s.
    Step(60);
    EXPECT_FALSE(ready->IsCounting()) << "ended after 1 s and 5";
    EXPECT_FALSE(ready->m_NumberText->enabled());
    Ref<engine::SceneObject> effect = ready->StartEffect();
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->activeSelf());
    // The effect appeared at about 6 s, when the count ended. At 7.3 s it is still within its 1.5
    // s, and the 40 frames after that take it to 7.7 s and past them.
    Step(120);
    EXPECT_TRUE(ready->StartEffect()) << "the start effect lives 1.5 s";
    Step(40);
    EXPECT_FALSE(ready->StartEffect());
}

TEST_F(RidingHomePageTest, TheReminderSpreadsItsArrowsOverThePeriodAndTheRideArrowsStartOneEveryPeriodOverTheirCount) {
    Ref<RemindForwardWidget> reminder = PanelOf<RemindForwardWidget>(EActionType::RemindForwardWidget);
    ASSERT_TRUE(reminder);
    // The number of arrows comes from the panel's template and is not fixed here. At least two are
    // needed for a spread to be visible.
    const std::size_t count = reminder->m_TrianglesList.size();
    ASSERT_GE(count, 2u);
    // Two openings, since the second has to find everything that Close put back: no arrows running
    // and all timers to be handed out anew.
    for (int opening = 0; opening < 2; ++opening) {
        reminder->Open();
        ASSERT_EQ(reminder->Arrows().size(), count);
        // The arrows start together but at different points of a two-second period. With four of
        // them the timers would be 0, 0.5, 1 and 1.5.
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_NEAR(reminder->Arrows()[i]->Timer(), 2.0f / static_cast<float>(count) * static_cast<float>(i), 1e-4f) << opening;
        // The place outside a ride; during one it is worked out from the head and the video
        // instead.
        EXPECT_TRUE(reminder->transform()->localPosition() == Vector3(0, -0.2f, 0));
        Step(30);
        EXPECT_GT(reminder->m_TrianglesList[0]->transform()->localScale().x, 0.1f);
        reminder->Close();
        EXPECT_TRUE(reminder->Arrows().empty());
        // Scaled to nothing on closing, so that the next opening does not begin with an arrow at
        // its last size.
        EXPECT_EQ(reminder->m_TrianglesList[0]->transform()->localScale(), Vector3::zero);
        EXPECT_FALSE(reminder->IsOpen() || reminder->sceneObject()->activeSelf());
    }

    // The ride's own arrows are built by hand, with four images and a near and a far end, and
    // differ from the reminder: they start one after another and not all at once.
    Ref<engine::RectTransform> row = engine::NewRect("Arrows", {}, {0, 0}, {10, 10});
    Ref<TrianglesWidget> arrows = row->sceneObject()->AddComponent<TrianglesWidget>();
    for (int i = 0; i < 4; ++i)
        arrows->m_TrianglesList.push_back(engine::NewRect("T", row, {0, 0}, {10, 10})->sceneObject()->AddComponent<engine::Image>());
    arrows->m_NearPosition = Vector3(0, -60, 0);
    arrows->m_FarPosition = Vector3(0, 90, 0);
    EXPECT_TRUE(BicycleUIManager::Instance()->GetWidgetPanel(EActionType::TriangleWidget) == Ref<IWidgetUI>(arrows.Get()))
        << "it registers itself";
    // The list may hold empty entries for arrows that have not started, so its size would say
    // nothing; the filled ones are counted.
    const auto started = [&] {
        std::size_t n = 0;
        for (const auto& arrow : arrows->Arrows()) n += arrow ? 1 : 0;
        return n;
    };
    for (int opening = 0; opening < 2; ++opening) {
        arrows->Open();
        EXPECT_EQ(started(), 1u);
        for (std::size_t next = 2; next <= 4; ++next) {
            // The wait for the next arrow is half a second, 50 frames. After 49 it must not have
            // started, and two frames later it must have, which leaves room for one frame of
            // rounding.
            Step(49);
            EXPECT_EQ(started(), next - 1) << opening;
            Step(2);
            EXPECT_EQ(started(), next) << opening;
        }
        // Moving back: each starts far, small and faint and comes near.
        Step(1);
        // The last arrow has just begun, so its timer may be at most about two frames old. It is
        // still at the far end and therefore small.
        EXPECT_NEAR(arrows->Arrows()[3]->Timer(), 0.01f, 0.015f);
        EXPECT_LT(arrows->m_TrianglesList[3]->transform()->localScale().x, 0.2f);
        arrows->Close();
        EXPECT_TRUE(arrows->Arrows().empty());
    }
    engine::Object::DestroyImmediate(row->sceneObject());
}

TEST_F(RidingHomePageTest, InAShareChannelTheSummarysBackOpensTheSharesExitClosingWhatItShowsOnlyForAGuest) {
    // The share module is not part of the fixture, so the test registers and loads it here and
    // takes it out again at the end.
    ShareRegistrations::Register();
    ShareRegistrations::RegisterTemplates();
    MovableWidgetTemplates::Register();
    ASSERT_TRUE(ModuleRegistry::Load(ScreenShareModule::NAME));
    Step(2);
    // With this channel registered the summary's back button finds itself in a shared ride and
    // takes the other way: it opens the share's exit panel.
    auto channel = std::make_shared<ChannelOf>();
    RidingShareChannel::Register(channel);
    std::shared_ptr<ScreenShareMediator> share = FacadeRefer::ScreenShareFacade()->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME);
    ASSERT_TRUE(share);
    m_Common->SwitchState(static_cast<std::uint32_t>(ProgressState::RideComplete), MediaPlayerStopType::Auto);
    Step(40);
    Ref<RideCompleteWidget> panel = PanelOf<RideCompleteWidget>(EActionType::RideCompleteWidget);
    ASSERT_TRUE(panel && panel->IsOpen() && panel->m_BackHomeBtn);
    // Both roles use the same open panel one after the other, and the channel's flag is read anew
    // at each click.
    for (const bool owner : {true, false}) {
        channel->owner = owner;
        panel->m_BackHomeBtn->ClickEvent();
        ASSERT_TRUE(share->IsExitPanelOpen()) << owner;
        Ref<ShareExitPanelUI> exit = share->ExitPanel()->GetComponent<ShareExitPanelUI>();
        ASSERT_TRUE(exit);
        EXPECT_EQ(exit->CloseWeb(), !owner) << "the owner keeps what the share shows";
        EXPECT_EQ(m_Common->CurrentProgressState(), ProgressState::RideComplete) << "leaving the channel leads home, not the button";
        // Closed, and given two frames, before the next round. Otherwise the guest's check for an
        // open exit panel could be met by the owner's.
        share->CloseExitPanel();
        Step(2);
    }
    // These registrations are global. A channel left in place would send the back button of later
    // tests to the share's exit as well.
    RidingShareChannel::Register(nullptr);
    ModuleRegistry::Unload(ScreenShareModule::NAME);
    Step(2);
    ShareMessageSide::Register(nullptr);
}

TEST_F(RidingHomePageTest, AGlobeHandleTurnsWithTheTouchPadWhileHeldAndWithTheLaserOnlyAfterTheOpeningAnimation) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Handle");
    object->transform()->SetPosition(Vector3(0, 0, 2));
    Ref<EarthRotateHandle> handle = object->AddComponent<EarthRotateHandle>();
    Step(1);
    // The angle between an earlier rotation and the present one. The start is read again before
    // each part, so that the parts do not add up.
    const auto turned = [&](const engine::Quaternion& from) { return engine::Quaternion::Angle(from, object->transform()->rotation()); };
    // Set off by the test after the fixture has brought the opening animation to its end; it
    // decides whether the laser counts.
    BicycleModule::AnimationComplete = false;
    const Ref<engine::Transform> laser = Rig.anchors->m_RightLaserAnchor;
    laser->SetPositionAndRotation(Head->position(), engine::Quaternion::AngleAxis(5.0f, Vector3::up));
    handle->OnPointerDown(m_Laser);
    engine::Quaternion start = object->transform()->rotation();
    laser->SetRotation(engine::Quaternion::AngleAxis(10.0f, Vector3::up));
    handle->OnDrag(m_Laser);
    EXPECT_LT(turned(start), 1e-3f) << "no laser turn before the opening animation has ended";
    Scripted->Touching[0] = true;
    // The finger slides from 0 to 0.3 in steps of 0.03. It has to move over several frames, as the
    // handle turns by the change from one frame to the next.
    for (int frame = 0; frame <= 10; ++frame) {
        Scripted->Touch[0] = engine::Vector2(0.03f * static_cast<float>(frame), 0.0f);
        Step(1);
    }
    EXPECT_GT(turned(start), 10.0f) << "the touch pad turns it at once";
    // The finger is lifted first, so that the next turn can come from the laser alone.
    Scripted->Touching[0] = false;
    // The handle has been held since the first press, and the flag is looked at during the drag:
    // the same pointer now turns it by going from 10 to 15 degrees.
    BicycleModule::AnimationComplete = true;
    start = object->transform()->rotation();
    laser->SetRotation(engine::Quaternion::AngleAxis(15.0f, Vector3::up));
    handle->OnDrag(m_Laser);
    EXPECT_GT(turned(start), 1.0f);
    handle->OnPointerUp(m_Laser);
    EXPECT_FALSE(handle->IsPressed());
    // The handle on its own has no continents to choose from, so a release leaves the index at -1.
    EXPECT_EQ(handle->CurrentContinentIndex(), -1);
    start = object->transform()->rotation();
    Scripted->Touching[0] = true;
    // The same slide the other way, from 0.3 back to 0. It would turn a held handle by as much as
    // before.
    for (int frame = 0; frame <= 10; ++frame) {
        Scripted->Touch[0] = engine::Vector2(0.3f - 0.03f * static_cast<float>(frame), 0.0f);
        Step(1);
    }
    Scripted->Touching[0] = false;
    EXPECT_LT(turned(start), 1e-3f) << "released, the touch pad leaves it";
    engine::Object::DestroyImmediate(object);
}

TEST_F(RidingHomePageTest, AnObjectKeptUpstandingStaysAtTheHeadWithItsParentsHeadingOnlyWhileItsItemIsSelected) {
    Head->SetPosition(Vector3(0.1f, 0.2f, 0.3f));
    Ref<engine::SceneObject> parent = engine::SceneObject::Create("Parent");
    // Tilted about all three axes, so that it shows whether just the yaw of 30 degrees is taken
    // over.
    parent->transform()->SetRotation(engine::Quaternion::Euler(20, 30, 10));
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Upstanding", parent->transform());
    object->transform()->SetPosition(Vector3(1, 0, 2));
    Ref<CorrectUpDirection> upright = object->AddComponent<CorrectUpDirection>();
    Ref<ARInteractiveItem> item = engine::SceneObject::Create("Item")->AddComponent<ARInteractiveItem>();
    // Ties the object to this item's selection. The item is an object of its own and need not be
    // related to the one kept upright.
    upright->RegisterAction(item);
    Step(1);
    EXPECT_TRUE(object->transform()->position() == Vector3(1, 0, 2)) << "not selected: left where it is";
    item->OnSelected.Invoke();
    Step(1);
    EXPECT_LT((object->transform()->position() - Head->position()).Magnitude(), 1e-4f);
    // Of the parent's (20, 30, 10) the pitch and the roll are gone and the yaw remains.
    EXPECT_LT(engine::Quaternion::Angle(object->transform()->rotation(), engine::Quaternion::Euler(0, 30, 0)), 0.05f) << "the heading only";
    item->OnDeselected.Invoke();
    // The head goes to the origin after the deselection. An object that still followed would be
    // there too; one that stays keeps its distance of about 0.37 from it.
    Head->SetPosition(Vector3(0, 0, 0));
    Step(1);
    EXPECT_GT(object->transform()->position().Magnitude(), 0.2f) << "deselected, it stays";
    engine::Object::DestroyImmediate(object);
    engine::Object::DestroyImmediate(parent);
    engine::Object::DestroyImmediate(item->sceneObject());
}

TEST_F(RidingHomePageTest, DuringARideTheReminderStandsAMetreTowardsTheRouteVideoAndKeepsTheRideScreensHoverOff) {
    Ref<PlayerVideoWidget> video = PanelOf<PlayerVideoWidget>(EActionType::PlayerVideoViewWidget);
    Ref<RidingWidget> ride = PanelOf<RidingWidget>(EActionType::RidingWidget);
    Ref<RemindForwardWidget> reminder = PanelOf<RemindForwardWidget>(EActionType::RemindForwardWidget);
    ASSERT_TRUE(video && ride && reminder && ride->m_HoverBoxCollider && video->PlayerVideoTransform());
    // The reminder is placed by the progress state, so the ride has to be under way before it is
    // opened.
    m_Common->ForceSwitchState(static_cast<std::uint32_t>(ProgressState::Cycling));
    ASSERT_EQ(m_Common->CurrentProgressState(), ProgressState::Cycling);
    Head->SetPosition(Vector3(0, 0.1f, 0));
    // From the head this is 3 to the side and 4 ahead, so 5 away at the same height. One metre
    // along that line is (0.6, 0, 0.8), to which the head's height of 0.1 is added in the check
    // below.
    video->PlayerVideoTransform()->SetPosition(Vector3(3, 0.1f, 4));
    reminder->Open();
    EXPECT_LT((reminder->transform()->position() - Vector3(0.6f, 0.1f, 0.8f)).Magnitude(), 1e-3f);
    // A dot product above 0.999 allows about 2.6 degrees off the direction of the video.
    EXPECT_GT(Vector3::Dot(reminder->transform()->forward(), Vector3(0.6f, 0, 0.8f)), 0.999f) << "looking at the video";
    // The ride screen's hover area is off just as long as the reminder is open; closing has to
    // switch it on again, or the ride screen would no longer react to the laser.
    EXPECT_FALSE(ride->m_HoverBoxCollider->enabled());
    reminder->Close();
    EXPECT_TRUE(ride->m_HoverBoxCollider->enabled());
}

}  // namespace
}  // namespace dirudu
