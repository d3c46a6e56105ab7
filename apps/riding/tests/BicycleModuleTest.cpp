/*
 * Drives the riding application through real openings, rides and share messages, and checks the
 * windows, ride state, log lines and analytics events that follow. The fixture registers a share
 * channel and a recording home, loads the module, and opens it by dispatching the open event;
 * tests then advance time in 10 ms frames and read the result from the shared proxies, panels and
 * logs. Most waits are therefore frame counts, and a count must bracket the delay it checks. A
 * local HTTP server supplies the route videos. RideScreenTest builds on the fixture by starting a
 * ride first, while a few plain tests check conversions that need no scene.
 */
#include <gtest/gtest.h>

#include <DiruduSourceDir.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/riding/BicycleAnalysis.h"
#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleModule.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/HomePageWidget.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/RidingDataProxy.h"
#include "apps/riding/panels/PlayerVideoWidget.h"
#include "apps/riding/behaviours/ButtonInteractive.h"
#include "apps/riding/panels/ReadyRideWidget.h"
#include "apps/riding/panels/RideCompleteWidget.h"
#include "apps/riding/panels/RidingWidget.h"
#include "apps/riding/panels/AnimalView.h"
#include "apps/riding/panels/RidingAnimalWidget.h"
#include "engine/anim/Animator.h"
#include "framework/account/AccountUserData.h"
#include "apps/riding/panels/RidingSlider.h"
#include "apps/riding/panels/PauseTextView.h"
#include "apps/riding/panels/SoundSwitchBtn.h"
#include "apps/riding/routes/EarthContinentItem.h"
#include "apps/riding/routes/EarthContinentItemMediator.h"
#include "apps/riding/routes/EarthRotation.h"
#include "apps/riding/routes/TerrainItem.h"
#include "engine/ui/Image.h"
#include "ui/localization/Localization.h"
#include "apps/riding/routes/VideoViewItem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "foundation/textures/TextureFactory.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "apps/riding/routes/BicyclePathItem.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "apps/riding/RidingRegistrations.h"
#include "apps/riding/behaviours/TestLoad.h"
#include "framework/modules/ModuleManager.h"
#include "apps/share/signals/ShareType.h"
#include "apps/riding/BicycleItemDataExtension.h"
#include "apps/riding/tests/support/RidingSceneFixture.h"
#include "apps/share/home/BicycleIMCommand.h"
#include "apps/share/home/ShareBicycleMediator.h"
#include "apps/share/home/SharedRide.h"
#include "apps/share/ui/ShareTemplates.h"
#include "home/shell/window/MovableWidget.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/video/VideoPlayer.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/features/live/LiveModule.h"
#include "home/shell/features/riding/RidingApp.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/threading/MainThreadDispather.h"

namespace dirudu {
namespace {

using engine::Ref;

// A share channel whose answers a test sets through two flags. InRoom and InShareRide read the
// same flag, so inRoom alone makes the rider a guest, and owner on top of it makes the rider the
// channel's owner.
class GuestChannel : public RidingShareChannel {
public:
    bool inRoom = false, owner = false;
    bool InRoom() const override { return inRoom; }
    bool InShareRide() const override { return inRoom; }
    bool IsChannelOwner() const override { return owner; }
    // Calls back before it returns and reports success, but leaves both flags as they were, so the
    // channel still answers that the rider is in the room.
    void LeaveChannel(std::function<void(bool)> callback) override { callback(true); }
};

// The riding module loaded as the home loads it, opened through the event bus.
class BicycleModuleTest : public testing::FeatureFixture {
protected:
    // The templates, the share channel and the home are registered before the module is loaded, so
    // that whatever the module looks up from then on is already there. A failed load is a fatal
    // failure here, and GoogleTest then skips the test's body.
    void SetUp() override {
        FeatureFixture::SetUp();
        RidingRegistrations::Register();
        RidingRegistrations::RegisterTemplates();
        RidingShareChannel::Register(m_Channel);
        HomeShellCalls::Register(m_Home);
        m_Module = ModuleRegistry::Load(BicycleModule::NAME);
        ASSERT_TRUE(m_Module);
    }
    // The module is unloaded first, while the channel and the home are still registered; they are
    // set to null only after the base fixture has torn down. Registrations, the facade's core and
    // the controller switches are reached through static calls, so leaving them set could carry
    // one test's state into the next one of the same process.
    void TearDown() override {
        ModuleRegistry::Unload(BicycleModule::NAME);
        WidgetManager::Instance().CloseAllWidgets();
        FeatureFixture::TearDown();
        RidingShareChannel::Register(nullptr);
        HomeShellCalls::Register(nullptr);
        RidingApp::Register(nullptr);
        mvc::Facade::RemoveCore(BicycleFacade::NAME);
        CustomiseControllerExtendHandler::ResetSwitches();
    }
    // The type inside param selects the way in: a shared AppInfo is an opening from the icon,
    // perhaps with jump options, and a vector of route, position in milliseconds and play state is
    // a shared ride. One frame follows the dispatch, so callers look at the state after that
    // frame.
    void OpenBicycle(const std::any& param, const std::any& sender = {}) {
        EventCenter::Instance()->DispatchEvent(Constant::Event_Bicycle_Open, sender, param);
        Step(1);
    }
    // Makes a new entry on each call, without jump options. Tests that need options set them on
    // the returned object and can later check on that same object that the opening cleared them.
    std::shared_ptr<AppInfo> RidingEntry() {
        return std::make_shared<AppInfo>(APPType::MRWidget, "Cycling", "BicycleWidgetContent", std::vector<std::uint8_t>(), "", 0, 0, "");
    }
    // Looks the proxy up again on each call, which lets a test compare the result with a pointer
    // it kept and so see whether a second opening replaced the proxy.
    static std::shared_ptr<BicycleDataProxy> Proxy() {
        return BicycleFacade::GetInstance()->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME);
    }
    // Gives an empty reference when there is no panel manager, or when the panel found is not a
    // HomePageWidget, since the cast then yields null. Callers assert on the result before they
    // use it.
    static Ref<HomePageWidget> HomePage() {
        Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
        if (!manager) return {};
        return Ref<HomePageWidget>(dynamic_cast<HomePageWidget*>(manager->GetWidgetPanel(EActionType::HomPageWidget).Get()));
    }
    int Windows() const { return WidgetManager::Instance().CurrentOpenedWidgetCount(); }
    // Frames of 10 ms, each once every video's worker has decoded all it can ahead: the videos'
    // clocks then never wait for a picture, however busy the machine.
    void Step(int frames) {
        // Hides the base fixture's Step, so the tests of this class and of those derived from it
        // wait for the decoders before each single frame. Calling the base version with the whole
        // count would wait for no picture between the frames.
        for (int frame = 0; frame < frames; ++frame) {
            engine::testing::WaitForVideoPictures();
            FeatureFixture::Step(1);
        }
    }
    // Puts a European route of one resolution into the opened window's catalogue.
    static std::shared_ptr<BicycleItemData> AddRoute(const std::string& id, const std::string& resolution, const std::string& url) {
        // The pointer returned is the one stored in the catalogue, so a test can check by identity
        // that a ride uses the catalogue's route and not a copy or the sender's record. The route
        // is appended to what the catalogue already holds, and the window must have been opened,
        // as the proxy is used without a check.
        auto route = std::make_shared<BicycleItemData>();
        route->id = id;
        route->continent = "Europe";
        route->resolutions = std::vector<ResolutionVideo>{{resolution, url}};
        Proxy()->m_BicycleDataList.push_back(route);
        return route;
    }
    // The opened window asks the services for the catalogue, which no test serves; a shared ride
    // waits while that request is under way, so the tests let it end before they play the
    // catalogue's arrival themselves (marked loaded, nothing more is asked).
    bool UntilCatalogueAnswered(const std::shared_ptr<BicycleDataProxy>& proxy) {
        // Sleeps 2 ms of real time per frame because the request ends by the wall clock, not by
        // the frame clock. With 2000 frames it waits for at least 4 s before giving up, and it
        // then returns false instead of failing the test itself.
        for (int frame = 0; frame < 2000 && proxy->IsLoadingNetData(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step(1);
        }
        return !proxy->IsLoadingNetData();
    }

    // The fixture keeps its own pointer to the registered channel, so a flag changed in the middle
    // of a test is seen by the module at its next question.
    std::shared_ptr<GuestChannel> m_Channel = std::make_shared<GuestChannel>();
    // Records the calls made to the home in order. Tests clear Calls before a step when they want
    // to see what that step alone caused.
    std::shared_ptr<testing::RecordingHome> m_Home = std::make_shared<testing::RecordingHome>();
    std::shared_ptr<Module> m_Module;
};

TEST_F(BicycleModuleTest, TheIconOpensTheRidingWindowOnItsHomePageAndASecondOpeningRegistersNothing) {
    const std::shared_ptr<AppInfo> entry = RidingEntry();
    OpenBicycle(entry);
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    // Naming the command in the failure text tells which of the three registrations is missing, as
    // the loop shares one expectation.
    for (const char* command : {"DataInitComplete", "ExitApp", "MoveApp"}) EXPECT_TRUE(facade->HasCommand(command)) << command;
    const std::shared_ptr<BicycleDataProxy> proxy = Proxy();
    ASSERT_TRUE(proxy);
    EXPECT_TRUE(proxy->IsOpen());
    // Opening the window turns these three controller switches off. TearDown resets them, so a
    // test that ends with the window open does not leave them off for the next.
    EXPECT_FALSE(CustomiseControllerExtendHandler::Enable0DOF());
    EXPECT_FALSE(CustomiseControllerExtendHandler::EnableTakeBack());
    EXPECT_FALSE(CustomiseControllerExtendHandler::EnableCalibration());
    EXPECT_EQ(Windows(), 1);
    EXPECT_EQ(m_Home->Calls, std::vector<std::string>{"HideMainMenu"}) << "the home menu bar goes while riding";
    ASSERT_TRUE(BicycleCommon::Parent());
    Ref<HomePageWidget> page = HomePage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->IsOpen());
    ASSERT_TRUE(page->m_SelectScrollViewOptimiztion);
    EXPECT_TRUE(page->m_SelectScrollViewOptimiztion->IsInited());
    EXPECT_FALSE(BicycleModule::AnimationComplete) << "the list rises first";
    // 90 frames are 0.9 s, enough for the list to finish rising. Tests that use the route cards
    // step as far before they touch them.
    Step(90);
    EXPECT_TRUE(BicycleModule::AnimationComplete);
    ASSERT_TRUE(BicycleCommon::Instance()->CurrentState());
    EXPECT_EQ(BicycleCommon::Instance()->CurrentState()->GetStateID(), 1u) << "the home page state";

    // Opened again from the icon: the same proxy, the window made anew.
    OpenBicycle(entry);
    // The same pointer shows that the second opening found the registered proxy instead of
    // registering another one.
    EXPECT_EQ(Proxy(), proxy);
    EXPECT_EQ(Windows(), 1);
    EXPECT_TRUE(Proxy()->IsOpen()) << "closing the window on the way leaves the application open";
    EXPECT_TRUE(BicycleCommon::Parent());
    const std::vector<std::string> events = EventNames();
    // Closing sends the exit event, so one exit over two openings means that the first window was
    // closed on the way and the second is still open.
    const auto closes = std::count(events.begin(), events.end(), std::string("vezaruvuzer_ARCycling_exit"));
    EXPECT_EQ(closes, 1) << "the open window was closed and opened again";
}

TEST_F(BicycleModuleTest, TheTestScenesStarterPlacesTheHomePageBeforeTheWearerAndLoadsTheRidingModule) {
    // SetUp has already loaded the module. It is unloaded here, and its absence is asserted, so
    // that finding it again below can be put down to the starter scene alone.
    ModuleRegistry::Unload(BicycleModule::NAME);
    Step(1);
    Ref<ModuleManager> modules = ModuleManager::Instance();
    ASSERT_TRUE(modules);
    ASSERT_FALSE(modules->HasModule(BicycleModule::NAME));
    Ref<TestLoad> starter = TestLoad::BuildScene();
    Step(1);
    EXPECT_TRUE(modules->HasModule(BicycleModule::NAME));
    Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->sceneObject()->name(), "Bicycle");
    const engine::Vector3 at = manager->transform()->localPosition();
    // Compares the length of the difference with zero, which checks the three coordinates at once
    // with one tolerance.
    EXPECT_NEAR((at - engine::Vector3(-0.24f, 0.0f, 1.019f)).Magnitude(), 0.0f, 1e-5f);
    Ref<HomePageWidget> page = HomePage();
    ASSERT_TRUE(page) << "the home page registered with the scene's panel manager";
    EXPECT_EQ(page->transform()->parent(), manager->transform());
    // The starter built these objects outside the window path, so the test destroys them itself,
    // at once, and they are gone before TearDown runs.
    engine::Object::DestroyImmediate(manager->sceneObject());
    engine::Object::DestroyImmediate(starter->sceneObject());
}

// Runs four openings in one test, three of them with a dataItem that fails in a different way:
// text that is not complete JSON, JSON that is an array, and an object whose id is a number. Each
// of these must fall back to the home page, while options without a dataItem open no window.
TEST_F(BicycleModuleTest, JumpOptionsAreClearedAndARouteThatCannotBeReadOpensTheHomePage) {
    struct Case {
        const char* label;
        AppInfo::Options options;
        int windows;
        // A running total, because the log is not restarted between the cases. The three
        // unreadable routes bring it to 1, 2 and 3, so inserting a case in the middle shifts the
        // figures after it.
        int readErrors;
    };
    const Case cases[] = {
        {"no route", {{"from", "frame"}}, 0, 0},
        {"broken route", {{"dataItem", "{\"id\": "}}, 1, 1},
        {"not a route", {{"dataItem", "[1, 2]"}}, 1, 2},
        {"wrong type", {{"dataItem", R"({"id": 7})"}}, 1, 3},
    };
    for (const Case& c : cases) {
        // Closes what the previous case opened, so that the window count below belongs to the
        // present case.
        WidgetManager::Instance().CloseAllWidgets();
        Step(1);
        const std::shared_ptr<AppInfo> entry = RidingEntry();
        entry->jumpOptions = c.options;
        OpenBicycle(entry);
        // The options must be gone even when the route could not be read; otherwise the next
        // opening of the same entry would try the same route again.
        EXPECT_FALSE(entry->HasJumpOptions()) << c.label;
        EXPECT_EQ(Windows(), c.windows) << c.label;
        EXPECT_EQ(static_cast<int>(LogCount("[bicycle] the jump option dataItem is not a route")), c.readErrors) << c.label;
        if (c.windows == 1) {
            Ref<HomePageWidget> page = HomePage();
            ASSERT_TRUE(page) << c.label;
            EXPECT_TRUE(page->IsOpen()) << c.label;
        }
    }
}

TEST_F(BicycleModuleTest, AnInviteesRouteIsTakenOnlyAsAGuestOfAChannelAndOnlyForARouteOfTheCatalogue) {
    OpenBicycle(RidingEntry());
    const std::shared_ptr<BicycleDataProxy> proxy = Proxy();
    ASSERT_TRUE(proxy);
    ASSERT_TRUE(UntilCatalogueAnswered(proxy));
    const std::shared_ptr<BicycleItemData> offered = AddRoute("eu1", "1080p", "http://127.0.0.1:9/eu1_1080p.mp4");
    // With the catalogue marked as loaded, the openings below ask for nothing more, and the route
    // added by hand remains what the shared rides are checked against.
    proxy->m_IsLoadedNetData = true;
    struct Case {
        const char* label;
        bool inRoom, owner;
        const char* id;
        const char* refusal;
    };
    const Case cases[] = {
        {"no channel", false, false, "eu1", "[bicycle] a shared ride is taken only as a guest of a share channel"},
        {"own channel", true, true, "eu1", "[bicycle] a shared ride is taken only as a guest of a share channel"},
        {"unknown route", true, false, "zz9", "[bicycle] the shared route is not in the catalogue: zz9"},
        {"catalogue route", true, false, "eu1", nullptr},
    };
    for (const Case& c : cases) {
        m_Channel->inRoom = c.inRoom;
        m_Channel->owner = c.owner;
        // Starts a fresh log for each case, so the counts below are 0 or 1 instead of totals over
        // the cases.
        m_Log.emplace();
        auto shared = std::make_shared<BicycleItemData>();
        shared->id = c.id;
        // The sender's record gives another address for the same id. That is what lets the check
        // after the loop tell the catalogue's address from the one that came with the offer.
        shared->resolutions = std::vector<ResolutionVideo>{{"1080p", "http://elsewhere/video.mp4"}};
        OpenBicycle(std::vector<std::any>{shared, 1500.0f, 1});
        // Adds up both kinds of refusal, so a case refused for the wrong reason or refused twice
        // also fails. The exact text is then checked on its own, including the route's id for the
        // unknown route.
        const std::size_t refusals = LogCount("[bicycle] a shared ride is taken only") + LogCount("[bicycle] the shared route is not");
        EXPECT_EQ(refusals, c.refusal != nullptr ? 1u : 0u) << c.label;
        if (c.refusal != nullptr) {
            EXPECT_EQ(LogCount(c.refusal), 1u) << c.label;
        }
    }
    // The accepted ride plays the catalogue's own address of that route.
    EXPECT_EQ(BicycleCommon::Instance()->CurrentProgressState(), ProgressState::Cycling);
    // The accepted case comes last in the table, so the state left by the loop is that of the
    // accepted ride. A case added after it would change what these checks look at.
    EXPECT_TRUE(BicycleModule::s_ShareInvitee);
    std::shared_ptr<RidingDataProxy> riding = BicycleFacade::GetInstance()->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME);
    ASSERT_TRUE(riding && riding->CurrentMediaPlayer());
    EXPECT_EQ(riding->CurrentMediaPlayer()->mediaPlayer()->url(), "http://127.0.0.1:9/eu1_1080p.mp4");
    // Compares pointers: the ride must hold the very object that AddRoute put into the catalogue,
    // not the shared one with the same id.
    EXPECT_TRUE(riding->CurrentBicycleItemData() == offered);
    m_Log.emplace();
    // Has the right number of values but text where the route belongs, so the opening must be
    // refused by the type of its content and not just by its length.
    OpenBicycle(std::vector<std::any>{std::string("not a route"), 1.0f, 0});
    EXPECT_EQ(LogCount("[bicycle] a shared ride's opening without route, position and play state is refused"), 1u);
}

// The owner's begin data can reach a guest whose riding window has only just asked for the
// catalogue: the ride waits for the answer, then opens on the catalogue's route, or is refused once
// when the answer lacks it.
TEST_F(BicycleModuleTest, BeginDataBeforeTheGuestsCatalogueOpensTheRideOnceTheCatalogueHasCome) {
    OpenBicycle(RidingEntry());
    const std::shared_ptr<BicycleDataProxy> proxy = Proxy();
    ASSERT_TRUE(proxy);
    ASSERT_TRUE(UntilCatalogueAnswered(proxy));
    proxy->m_IsLoadedNetData = true;
    m_Channel->inRoom = true;
    // Offers a shared ride while the catalogue seems to be under way. The loading flag is raised
    // before the opening, so the opening finds a request pending, and the five frames show that
    // the ride goes on waiting over time and not merely at the first look.
    const auto offer = [&](const char* id) {
        auto shared = std::make_shared<BicycleItemData>();
        shared->id = id;
        proxy->m_IsLoadingNetData = true;  // the catalogue asked for, not answered yet
        m_Log.emplace();
        OpenBicycle(std::vector<std::any>{shared, 1500.0f, 1});
        Step(5);
    };
    offer("eu1");
    EXPECT_NE(BicycleCommon::Instance()->CurrentProgressState(), ProgressState::Cycling) << "waits for the catalogue";
    EXPECT_EQ(LogCount("[bicycle] the shared route is not in the catalogue"), 0u);
    const std::shared_ptr<BicycleItemData> offered = AddRoute("eu1", "480p", "http://127.0.0.1:9/eu1_480p.mp4");
    // Lowering the flag plays the arrival of the answer. The route is added before it, as the
    // waiting ride looks for its route once loading has ended.
    proxy->m_IsLoadingNetData = false;
    Step(2);
    EXPECT_EQ(BicycleCommon::Instance()->CurrentProgressState(), ProgressState::Cycling);
    std::shared_ptr<RidingDataProxy> riding = BicycleFacade::GetInstance()->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME);
    ASSERT_TRUE(riding);
    EXPECT_TRUE(riding->CurrentBicycleItemData() == offered) << "the catalogue's route";

    // The same wait with an id that the catalogue lacks. The log was restarted inside offer, so a
    // count of one means that the refusal is logged once and not again on the second frame after
    // the answer.
    offer("zz9");
    proxy->m_IsLoadingNetData = false;
    Step(2);
    EXPECT_EQ(LogCount("[bicycle] the shared route is not in the catalogue: zz9"), 1u);
}

// The SDK raises the glasses' disconnect on a thread of its own while the frames go on: the open
// ride's close is sent on the main thread, whose clock it reads.
TEST_F(BicycleModuleTest, AGlassesDisconnectRaisedOnTheSdksThreadClosesTheOpenRideOnTheMainThread) {
    // The dispatcher is initialised on the test's own thread, which steps the frames and so plays
    // the main thread here.
    MainThreadDispather::Initialize();
    OpenBicycle(RidingEntry());
    ASSERT_TRUE(Proxy()->IsOpen());
    // Both flags are atomic because two threads use them. stepping holds the SDK thread back until
    // a frame has been run, and raised tells the main thread that the event's listeners have
    // returned.
    std::atomic<bool> stepping{false}, raised{false};
    std::thread sdk([&] {
        while (!stepping.load()) std::this_thread::yield();
        ZVSessionManager::OnGlassesDisconnect.Invoke(GlassesDisconnectReason::GLASSES_DEVICE_DISCONNECT);
        raised = true;
    });
    // Frames go on running while the other thread raises the event, so the disconnect arrives
    // between or during frames. The loop ends once Invoke has returned.
    while (!raised.load()) {
        Step(1);
        stepping = true;
    }
    sdk.join();
    // One more frame after the join lets work that was handed to the main thread late in the loop
    // still be carried out before the events are counted.
    Step(1);
    const std::vector<std::string> events = EventNames();
    // Exactly one exit event: none would mean that the close was lost between the threads, and two
    // that it was sent twice.
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string(BicycleAnalysis::EVENT_EXIT)), 1);
}

TEST_F(BicycleModuleTest, AShareReachesTheMediaCentreTheRidingApplicationAndOthersAndAWebShareClosesTheRide) {
    // The live module is not part of the fixture's setup, so this test registers, loads and
    // finally unloads it itself.
    ModuleRegistry::Register(LiveModule::NAME, [] { return std::make_shared<LiveModule>(); });
    std::shared_ptr<Module> live = ModuleRegistry::Load(LiveModule::NAME);
    ASSERT_TRUE(live);
    // A listener of another module first; the media centre and the ride each add themselves beside
    // it, and opening twice listens once.
    int heard = 0;
    // Counts the share events that reach a listener belonging to neither application. It rises by
    // one per event, which shows that the other listeners were added beside it and did not replace
    // it.
    const EventCenter::Handler other([&heard](const std::any&, const EventCenter::Args&) { ++heard; });
    EventCenter::Instance()->AddEventListener(Constant::Event_Share_Open, other);
    EventCenter::Instance()->DispatchEvent(Constant::Event_MediaPlayer_Open, {}, std::any());
    OpenBicycle(RidingEntry());
    // The second opening is deliberate: if it added the ride's listener again, the web share
    // further down would close the ride twice and ShowMainMenu would be recorded twice.
    OpenBicycle(RidingEntry());
    ASSERT_TRUE(Proxy()->IsOpen());
    // Drops the calls made by the openings, so that the list below holds just what the share event
    // caused.
    m_Home->Calls.clear();
    EventCenter::Instance()->DispatchEvent(Constant::Event_Share_Open, {}, ShareType::Cycling);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(Proxy()->IsOpen()) << "a shared ride keeps the riding application";
    EXPECT_EQ(m_Home->Calls, (std::vector<std::string>{"Accept"})) << "the media centre heard it";
    m_Home->Calls.clear();
    // A web share ends riding, unlike the cycling share before it. Two frames pass before the
    // checks on the proxy, the window and the ride state.
    EventCenter::Instance()->DispatchEvent(Constant::Event_Share_Open, {}, ShareType::Web);
    Step(2);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(Proxy()->IsOpen());
    EXPECT_EQ(Windows(), 0) << "the riding window closed";
    EXPECT_EQ(BicycleCommon::Instance()->CurrentProgressState(), ProgressState::None);
    EXPECT_EQ(m_Home->Calls, (std::vector<std::string>{"ShowMainMenu"})) << "the ride closed once; the closed media centre no longer listens";
    EXPECT_TRUE(CustomiseControllerExtendHandler::Enable0DOF());
    // The handler refers to a counter on this function's stack, so it has to be removed before the
    // function returns; a later share event would otherwise write to a variable that is gone.
    EventCenter::Instance()->RemoveEventListener(Constant::Event_Share_Open, other);
    ModuleRegistry::Unload(LiveModule::NAME);
}

// The fixture route's videos over http on 127.0.0.1, as the catalogue's addresses are.
class RouteVideoServer {
public:
    // The order matters: the handler is set first, then a port is bound so that its number is
    // known, and then the thread starts to listen. The constructor returns once the server is
    // running, so an address from Url can be requested straight away.
    RouteVideoServer() {
        const std::filesystem::path folder = std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/riding/videos";
        // The pattern takes one name of letters, digits and underscores that ends in .mp4, so
        // /alps_480p.mp4 gives alps_480p.mp4 as the first group. A name with a slash or a further
        // dot does not match. The folder is captured by value, as the constructor's local is gone
        // when requests come in.
        m_Server.Get(R"(/(\w+\.mp4))", [folder](const httplib::Request& request, httplib::Response& response) {
            std::ifstream in(folder / request.matches[1].str(), std::ios::binary);
            response.set_content(std::string(std::istreambuf_iterator<char>(in), {}), "video/mp4");
        });
        // One request per connection, so that stopping never waits on an idle client.
        m_Server.set_keep_alive_max_count(1);
        // Lets the system choose a free port, so servers in tests that run side by side do not
        // collide. Addresses must therefore be built with Url and cannot be written out in a test.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) std::this_thread::yield();
    }
    // Stopping makes the listening call return, and the join then waits for the thread to finish.
    // Both must happen before the members are destroyed, because the thread uses m_Server, and
    // destroying a thread that is still joinable ends the program.
    ~RouteVideoServer() {
        m_Server.stop();
        m_Thread.join();
    }
    std::string Url(const char* file) const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/" + file; }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
};

TEST_F(BicycleModuleTest, ARouteInTheJumpOptionsIsRiddenAtOnceOnTheCurvedScreenAndLeavingEndsAndSavesTheRide) {
    // Declared before the entry because its address goes into the jump options, and it stays up
    // until the test's body ends.
    RouteVideoServer videos;
    const std::shared_ptr<AppInfo> entry = RidingEntry();
    entry->jumpOptions = AppInfo::Options{{"dataItem", R"({"id":"route-alps","resourceConfigName":"Alpine Pass","continent":"Europe",)"
                                                       R"("resolutions":[{"name":"480p","transcodeUrl":")" +
                                                           videos.Url("alps_480p.mp4") + "\"}]}"}};
    OpenBicycle(entry);
    EXPECT_FALSE(entry->HasJumpOptions());
    EXPECT_EQ(Windows(), 1);
    ASSERT_TRUE(BicycleCommon::Instance()->CurrentState());
    EXPECT_EQ(BicycleCommon::Instance()->CurrentProgressState(), ProgressState::Cycling);
    // The opening animation is skipped for a direct ride: the flag is already true one frame after
    // the opening, whereas an opening on the home page leaves it false at that point.
    EXPECT_TRUE(BicycleModule::AnimationComplete);
    std::shared_ptr<RidingDataProxy> riding = BicycleFacade::GetInstance()->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME);
    ASSERT_TRUE(riding && riding->CurrentMediaPlayer());
    Ref<MediaPlayerItem> player = riding->CurrentMediaPlayer();
    bool played = false;
    // Waits for at most 800 frames. A position past 300 ms is required besides the playing flag,
    // so the video must really have advanced.
    for (int frame = 0; frame < 800 && !played; ++frame) {
        Step(1);
        played = player->IsPlaying() && player->GetCurrentTimeMs() > 300.0f;
    }
    ASSERT_TRUE(played) << "the route video plays";
    EXPECT_EQ(player->mediaPlayer()->url(), videos.Url("alps_480p.mp4"));
    auto* screen = dynamic_cast<PlayerVideoWidget*>(BicycleUIManager::Instance()->GetWidgetPanel(EActionType::PlayerVideoViewWidget).Get());
    ASSERT_TRUE(screen);
    // Another 60 frames, or 0.6 s, let the screen reach the placement that is compared exactly
    // below.
    Step(60);
    EXPECT_TRUE(screen->IsOpen());
    EXPECT_EQ(screen->transform()->localScale(), screen->m_PlayingScale) << "at the riding placement";
    EXPECT_TRUE(screen->m_PlayerVideoRenderer->sharedMaterial()->mainTexture() == player->GetTexture()) << "the screen shows the video";
    // The route started from the jump options must also be at the front of the list of ridden
    // routes, the one whose file is looked for after the ride has been left.
    ASSERT_FALSE(Proxy()->TraceBicycleDataList().empty());
    EXPECT_EQ(Proxy()->TraceBicycleDataList().front()->id, "route-alps");
    EXPECT_GT(riding->GetRidingRouteTime(), 0.3f);

    BicycleFacade::GetInstance()->SendNotification("ExitApp");
    Step(2);
    EXPECT_FALSE(player->IsPlaying()) << "leaving stops the video";
    EXPECT_EQ(BicycleCommon::Instance()->CurrentProgressState(), ProgressState::None);
    const std::vector<std::string> events = EventNames();
    // Keeps the events from the start of the ride on. If no start was sent, find returns the end,
    // the list is empty and the count below is 0, so a missing start fails the test as well.
    const std::vector<std::string> ride(std::find(events.begin(), events.end(), std::string("vezaruvuzer_ARCycling_tour_start")), events.end());
    EXPECT_EQ(std::count(ride.begin(), ride.end(), std::string("vezaruvuzer_ARCycling_tour_end")), 2) << "reason, then duration";
    EXPECT_TRUE(std::filesystem::exists(BicycleDataProxy::LocalTraceBicyclePath())) << "the ridden routes are saved";
}

TEST_F(BicycleModuleTest, AGuestJoiningAPausedRideSeeksToTheOwnersPositionAndItsFiguresWalk) {
    RouteVideoServer videos;
    OpenBicycle(RidingEntry());
    // The guest's offer below carries just an id, so the address that is played has to come from
    // this catalogue entry.
    AddRoute("eu-guest", "480p", videos.Url("alps_480p.mp4"));
    Ref<RidingAnimalWidget> animals = BicycleUIManager::Instance()->GetWidgetPanel(EActionType::RidingAnimalWidget).As<RidingAnimalWidget>();
    ASSERT_TRUE(animals);
    animals->Open();
    animals->AddUserAnimal(4, std::make_shared<AccountUserData>());
    const Ref<AnimalView> figure = animals->Animals().at(4);
    // The figure is made to run first, so that walking below is a change caused by the paused ride
    // and not the state it happened to start in.
    figure->ChangeToRun();
    m_Channel->inRoom = true;
    m_Channel->owner = false;
    auto shared = std::make_shared<BicycleItemData>();
    shared->id = "eu-guest";
    // 1500 is the owner's position in milliseconds, and the last value, 0, says that the owner's
    // video is paused; the tests that offer a playing ride send 1.
    OpenBicycle(std::vector<std::any>{shared, 1500.0f, 0});
    std::shared_ptr<RidingDataProxy> riding = BicycleFacade::GetInstance()->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME);
    ASSERT_TRUE(riding && riding->CurrentMediaPlayer());
    const Ref<MediaPlayerItem> player = riding->CurrentMediaPlayer();
    bool walking = false;
    // Leaves up to 1000 frames for loading and seeking, and ends at the first frame in which the
    // figure walks. The position is checked after that, as it means nothing before the seek has
    // completed.
    for (int frame = 0; frame < 1000 && !walking; ++frame) {
        Step(1);
        walking = figure->CurrentAnimator()->GetBool("Walk");
    }
    ASSERT_TRUE(walking) << "the figures walk once the seek has completed";
    EXPECT_FALSE(figure->CurrentAnimator()->GetBool("Run"));
    Step(5);
    EXPECT_FALSE(player->IsPlaying()) << "paused with the owner";
    // A tolerance of 200 ms, because a seek need not land on the exact millisecond asked for.
    EXPECT_NEAR(player->GetCurrentTimeMs(), 1500.0f, 200.0f) << "at the owner's position";
}

// Checks the stored form of a route in three steps: the exact text that is written, a round trip
// back to the same text, and the handling of odd or incomplete records.
TEST(BicycleItemDataExtensionTest, ARouteRecordKeepsItsKeysInOrderReadsBackAndAnyOtherPlayTypeIs1080P) {
    BicycleItemData route;
    route.id = "route-alps";
    route.city = "Zermatt";
    route.resourceConfigName = "alps";
    route.configTags = std::vector<std::string>{"mountain", "lake"};
    route.continent = "Europe";
    route.country = "Switzerland";
    route.coverImage = "http://127.0.0.1/alps.png";
    route.videoOriginUrl = "http://127.0.0.1/alps.mp4";
    route.resolutions = std::vector<ResolutionVideo>{{"480p", "http://127.0.0.1/alps_480p.mp4"}};
    route.m_CurrentPlayType = ResolutionType::Res720P;
    route.duration = "12:00";  // not carried
    // The ordered JSON type keeps keys in the order in which they were inserted, so the dump can
    // be compared as a whole string and a changed order fails too. The field resourceConfigName is
    // written under the key configName.
    const nlohmann::ordered_json record = BicycleItemDataExtension::ToJson(route);
    EXPECT_EQ(record.dump(),
              R"({"id":"route-alps","city":"Zermatt","configName":"alps","configTags":["mountain","lake"],"continent":"Europe",)"
              R"("country":"Switzerland","coverImage":"http://127.0.0.1/alps.png","videoOriginUrl":"http://127.0.0.1/alps.mp4",)"
              R"("resolutions":[{"name":"480p","transcodeUrl":"http://127.0.0.1/alps_480p.mp4"}],"m_CurrentPlayType":1})");
    BicycleItemData read;
    // Reads through the plain JSON type, which sorts its keys, so this also shows that reading
    // does not depend on their order.
    BicycleItemDataExtension::FromJson(read, nlohmann::json::parse(record.dump()));
    EXPECT_EQ(BicycleItemDataExtension::ToJson(read).dump(), record.dump()) << "read back as written";
    EXPECT_TRUE(read.duration.empty());

    // The written values 0, 1 and 2 stand for the three resolutions. 7 lies above that range and
    // -1 below it, and both must read as 1080P instead of failing.
    const struct {
        int written;
        ResolutionType read;
    } types[] = {{0, ResolutionType::Res480P}, {1, ResolutionType::Res720P}, {2, ResolutionType::Res1080P}, {7, ResolutionType::Res1080P}, {-1, ResolutionType::Res1080P}};
    for (const auto& type : types) {
        nlohmann::json changed = nlohmann::json::parse(record.dump());
        changed["m_CurrentPlayType"] = type.written;
        BicycleItemData item;
        EXPECT_EQ(BicycleItemDataExtension::FromJson(item, changed).m_CurrentPlayType, type.read) << type.written;
    }
    // These five keys are required, and leaving out any one of them must throw. A fresh copy is
    // parsed on each turn, so exactly one key is missing at a time.
    for (const char* key : {"id", "configName", "configTags", "resolutions", "m_CurrentPlayType"}) {
        nlohmann::json missing = nlohmann::json::parse(record.dump());
        missing.erase(key);
        BicycleItemData item;
        EXPECT_THROW(BicycleItemDataExtension::FromJson(item, missing), std::invalid_argument) << key;
    }
}

TEST_F(BicycleModuleTest, TheOwnersBeginDataOpensTheGuestsRideAtItsPositionAndItsMediaStatesPlayAndStopItWhileBrokenOnesOpenNothing) {
    RouteVideoServer videos;
    OpenBicycle(RidingEntry());
    const std::shared_ptr<BicycleItemData> offered = AddRoute("eu-guest", "480p", videos.Url("alps_480p.mp4"));
    m_Channel->inRoom = true;
    m_Channel->owner = false;
    // The owner's record names its own addresses, which the guest never opens.
    BicycleItemData owners = *offered;
    // owners is a copy, so this replaces the addresses in the message and leaves the catalogue's
    // route as it was.
    owners.resolutions = std::vector<ResolutionVideo>{{"480p", "http://198.51.100.7/elsewhere.mp4"}};
    const nlohmann::ordered_json record = BicycleItemDataExtension::ToJson(owners);
    // Runs the command directly with the message text as the notification's body, so a message
    // takes effect without a channel carrying it.
    const auto receive = [](const std::string& body) {
        BicycleIMCommand().Execute(mvc::Notification("IM_BICYCLE_CHANNEL_MSG", body));
    };
    std::shared_ptr<RidingDataProxy> riding = BicycleFacade::GetInstance()->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME);
    ASSERT_TRUE(riding);

    // A route record without one of its required keys. It is wrapped below in begin data that is
    // otherwise complete.
    nlohmann::ordered_json noConfig = record;
    noConfig.erase("configName");
    // Five bodies that must open nothing: no type, a type of another kind, begin data whose media
    // part has a play state alone, begin data with an incomplete route, and text that is not JSON.
    const std::string broken[] = {
        R"({"data":{}})",
        R"({"type":"k_Type_Other","data":1})",
        R"({"type":"k_Type_BeginData","data":{"itemdata":)" + record.dump() + R"(,"mediadata":{"playstate":1}}})",
        ShareBicycleMediator::BeginDataBody(noConfig, 1500.0f, false),
        "not json",
    };
    // The player and the invitee mark are checked after each body, so a failure names the message
    // that opened something. The good message comes after the loop for the same reason: once a
    // ride is open, these checks could show nothing.
    for (const std::string& body : broken) {
        receive(body);
        Step(1);
        EXPECT_FALSE(riding->CurrentMediaPlayer()) << body;
        EXPECT_FALSE(BicycleModule::s_ShareInvitee) << body;
    }

    receive(ShareBicycleMediator::BeginDataBody(record, 1500.0f, false));
    // The log covers the whole test: two of the broken bodies are begin data and reach this step
    // before they are refused, and the good one makes three.
    EXPECT_EQ(LogCount("BicycleIMCommand::OnReciveBeginData"), 3u) << "once for each begin data";
    ASSERT_TRUE(riding->CurrentMediaPlayer());
    EXPECT_TRUE(BicycleModule::s_ShareInvitee);
    const Ref<MediaPlayerItem> player = riding->CurrentMediaPlayer();
    bool sought = false;
    // Waits until the player is within 200 ms of 1500. Until the seek is done the position is that
    // of the video's own beginning.
    for (int frame = 0; frame < 1000 && !sought; ++frame) {
        Step(1);
        sought = std::abs(player->GetCurrentTimeMs() - 1500.0f) < 200.0f;
    }
    ASSERT_TRUE(sought) << "at the owner's position";
    EXPECT_EQ(player->mediaPlayer()->url(), videos.Url("alps_480p.mp4")) << "the catalogue's address";
    Step(5);
    EXPECT_FALSE(player->IsPlaying()) << "paused with the owner";

    // State 1 starts the guest's video, which had been held paused since the begin data. State 2
    // below ends the ride itself and does not merely pause the video.
    receive(R"({"type":"k_Type_Media_State","data":1})");
    Step(2);
    EXPECT_TRUE(player->IsPlaying());
    receive(R"({"type":"k_Type_Media_State","data":2})");
    Step(2);
    EXPECT_EQ(BicycleCommon::Instance()->CurrentProgressState(), ProgressState::RideComplete) << "the owner's stop ends the ride";
}

TEST_F(BicycleModuleTest, AClickedRouteIsReadiedHeldOnItsFirstFramesAndRiddenWhenTheCountdownEndsOrLeftByBack) {
    RouteVideoServer videos;
    OpenBicycle(RidingEntry());
    auto route = std::make_shared<BicycleItemData>();
    route->id = "route-alps";
    route->continent = "Europe";
    route->resolutions = std::vector<ResolutionVideo>{{"480p", videos.Url("alps_480p.mp4")}};
    // Replaces the whole catalogue, so whatever a service may have answered cannot take the place
    // of the one route that is clicked.
    Proxy()->m_BicycleDataList = {route};
    Step(90);  // the opening animation, and the route list's mediator finds the catalogue
    Ref<HomePageWidget> page = HomePage();
    ASSERT_TRUE(page);
    // Lays the list out again for one entry, and the card is fetched after that, since the cards
    // get their routes from this layout.
    page->m_SelectScrollViewOptimiztion->Init(1);
    Ref<BicyclePathItem> card = page->m_SelectScrollViewOptimiztion->transform()->GetComponentInChildren<BicyclePathItem>();
    ASSERT_TRUE(card && card->Data() == route);
    engine::PointerEventData laser{Ref<engine::EventSystem>()};
    Ref<BicycleCommon> common = BicycleCommon::Instance();
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step(1);
        }
    };
    // Goes back in the first round and rides in the second. The order is needed: going back
    // restores the home page, where the same card can be clicked again, while the ride leaves it
    // closed.
    for (const bool back : {true, false}) {
        card->OnPointerDown(laser);
        card->OnPointerUp(laser);
        card->OnPointerClick(laser);
        ASSERT_EQ(common->CurrentProgressState(), ProgressState::Ready) << back;
        auto* ready = dynamic_cast<ReadyRideWidget*>(BicycleUIManager::Instance()->GetWidgetPanel(EActionType::ReadyRideWidget).Get());
        ASSERT_TRUE(ready);
        // Three seconds pass without a press on the start button. The panel stays open and the
        // video stays held, so nothing begins the ride on its own.
        run(300);
        EXPECT_TRUE(ready->IsOpen()) << "the readiness panel";
        EXPECT_NEAR(ready->transform()->localScale().x, 0.001f, 1e-6f) << "at its canvas's scale";
        EXPECT_FALSE(page->IsOpen()) << "the home page goes while a ride is readied";
        std::shared_ptr<RidingDataProxy> riding = BicycleFacade::GetInstance()->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME);
        Ref<MediaPlayerItem> player = riding->CurrentMediaPlayer();
        ASSERT_TRUE(player);
        EXPECT_EQ(player->mediaPlayer()->url(), videos.Url("alps_480p.mp4"));
        EXPECT_FALSE(player->IsPlaying()) << "held on its first frames while readied";
        auto* screen = dynamic_cast<PlayerVideoWidget*>(BicycleUIManager::Instance()->GetWidgetPanel(EActionType::PlayerVideoViewWidget).Get());
        ASSERT_TRUE(screen);
        // Leaving by the back button must close both the readiness panel and the route screen; 80
        // frames give their closing and the home page's return time to finish.
        if (back) {
            ready->m_BackBtn->ClickEvent();
            EXPECT_EQ(common->CurrentProgressState(), ProgressState::HomePage);
            run(80);
            EXPECT_FALSE(ready->IsOpen());
            EXPECT_FALSE(screen->IsOpen());
            EXPECT_TRUE(page->IsOpen()) << "back on the home page";
            continue;
        }
        ready->m_EntryButton->ClickEvent();
        EXPECT_TRUE(screen->IsOpen()) << "the start opens the route screen";
        // The countdown takes 1 s and then 5 s, 6 s in all. After 550 frames it must still be
        // running, and the loop below allows 100 more, so the change to riding has to come between
        // 5.5 s and 6.5 s.
        run(550);
        EXPECT_EQ(common->CurrentProgressState(), ProgressState::Ready) << "still counting after 5.5 s";
        for (int frame = 0; frame < 100 && common->CurrentProgressState() == ProgressState::Ready; ++frame) run(1);
        EXPECT_EQ(common->CurrentProgressState(), ProgressState::Cycling) << "ridden after 1 s and 5";
        run(20);
        EXPECT_TRUE(player->IsPlaying());
        run(90);
        EXPECT_EQ(screen->transform()->localScale(), screen->m_PlayingScale) << "at the riding placement";
        EXPECT_FALSE(ready->IsOpen());
    }
    const std::vector<std::string> events = EventNames();
    // Both rounds clicked the card, but the first was left before the start, so there are two
    // clicks and one start.
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("vezaruvuzer_ARCycling_tour_click")), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::string("vezaruvuzer_ARCycling_tour_start")), 1);
}

TEST_F(BicycleModuleTest, ACardPreviewsItsRouteAfterASecondOfRestUnlessPressedAndAThirdCardFindsNoPreviewView) {
    RouteVideoServer videos;
    // The rig's own laser stays off the cards: this test hovers them itself.
    Rig.right->transform()->SetRotation(engine::Quaternion::LookRotation(engine::Vector3(0, 0, -1)));
    OpenBicycle(RidingEntry());
    std::vector<BicycleItemDataPtr> routes;
    for (const char* id : {"card-a", "card-b", "card-c"}) {
        auto route = std::make_shared<BicycleItemData>();
        route->id = id;
        route->continent = "Europe";
        // The first tag has a picture and the second has none, which covers both outcomes on the
        // same card.
        route->configTags = std::vector<std::string>{"river", "no-such-terrain"};
        route->resolutions = std::vector<ResolutionVideo>{{"480p", videos.Url("alps_480p.mp4")}};
        routes.push_back(route);
    }
    Proxy()->m_BicycleDataList = routes;
    Step(90);
    Ref<HomePageWidget> page = HomePage();
    ASSERT_TRUE(page);
    page->m_SelectScrollViewOptimiztion->Init(3);
    std::vector<Ref<BicyclePathItem>> cards;
    // Searches the whole page and keeps the cards that hold a route, because the recycling list
    // may also contain cards without one.
    for (const Ref<BicyclePathItem>& card : page->transform()->GetComponentsInChildren<BicyclePathItem>())
        if (card->Data()) cards.push_back(card);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[0]->m_TerrainItems[0]->sceneObject()->activeSelf()) << "river";
    EXPECT_FALSE(cards[0]->m_TerrainItems[1]->sceneObject()->activeSelf()) << "a tag without a picture";
    engine::PointerEventData laser{Ref<engine::EventSystem>()};
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Step(1);
        }
    };
    // Counts the preview events from the beginning of the test, so the figures below are totals
    // and not differences.
    const auto previews = [&] {
        const std::vector<std::string> names = EventNames();
        return std::count(names.begin(), names.end(), std::string("vezaruvuzer_ARCycling_preview"));
    };

    // Rests for 0.9 s, leaves, and waits 0.3 s more. Together that is longer than a second, so a
    // wait that went on after the laser had left would show up here.
    cards[0]->OnPointerEnter(laser);
    run(90);
    cards[0]->OnPointerExit(laser);
    run(30);
    EXPECT_FALSE(cards[0]->VideoView()) << "under a second of rest";
    EXPECT_EQ(previews(), 0) << "under a second of rest";
    // Presses after 0.5 s of rest and holds for 0.8 s. The laser has then been on the card for 1.3
    // s, so the press, and not a lack of time, is what keeps the preview away.
    cards[0]->OnPointerEnter(laser);
    run(50);
    cards[0]->OnPointerDown(laser);
    run(80);
    EXPECT_FALSE(cards[0]->IsPreviewPending());
    EXPECT_FALSE(cards[0]->VideoView()) << "a press cancels the wait";
    cards[0]->OnPointerUp(laser);
    cards[0]->OnPointerExit(laser);
    EXPECT_EQ(previews(), 0);

    cards[0]->OnPointerEnter(laser);
    // 105 frames are 1.05 s, just past the second of rest that a preview needs.
    run(105);
    Ref<VideoViewItem> view = cards[0]->VideoView();
    ASSERT_TRUE(view) << "lent after a second";
    EXPECT_FALSE(view->IsIdle());
    ASSERT_TRUE(view->PlayerItem());
    // The view is lent at once but becomes visible later, so the loop waits for its opacity to
    // reach 0.75. The small margin keeps rounding from making it run through all 800 frames.
    for (int frame = 0; frame < 800 && view->Group()->alpha() < 0.75f - 1e-3f; ++frame) run(1);
    EXPECT_NEAR(view->Group()->alpha(), 0.75f, 1e-3f) << "fades in once the video plays";
    // The expected place is the card's position moved against its own right direction by
    // m_ShowVideoDistance. It follows the card's rotation, so it holds for a card that is turned.
    const engine::Vector3 beside = cards[0]->transform()->position() - cards[0]->transform()->right() * cards[0]->m_ShowVideoDistance;
    EXPECT_NEAR((view->transform()->position() - beside).Magnitude(), 0.0f, 1e-3f) << "beside the card";
    cards[1]->OnPointerEnter(laser);
    run(105);
    ASSERT_TRUE(cards[1]->VideoView());
    EXPECT_FALSE(cards[1]->VideoView() == view);
    // The first two cards have not been left, so each still holds a view. The third finds none
    // idle: it logs that once, shows nothing and sends no preview event, which leaves the total at
    // two.
    cards[2]->OnPointerEnter(laser);
    run(105);
    EXPECT_FALSE(cards[2]->VideoView());
    EXPECT_EQ(LogCount("[bicycle] AsyncShowPreviewView don't find idle videoView!"), 1u);
    EXPECT_EQ(previews(), 2);

    // Leaving the first card fades its view out. After 60 frames the view is idle, its video has
    // stopped and the card no longer refers to it, so it can be lent again.
    cards[0]->OnPointerExit(laser);
    run(60);
    EXPECT_TRUE(view->IsIdle()) << "faded out";
    EXPECT_FALSE(cards[0]->VideoView()) << "given back";
    EXPECT_FALSE(view->PlayerItem()->IsPlaying());
}

TEST_F(BicycleModuleTest, ACoverIsAppliedOnlyWhileTheCardStillShowsItsRoute) {
    OpenBicycle(RidingEntry());
    auto route = std::make_shared<BicycleItemData>();
    route->id = "card-cover";
    route->coverImage = "http://127.0.0.1:1/card-cover.png";
    Proxy()->m_BicycleDataList = {route};
    Step(90);
    Ref<HomePageWidget> page = HomePage();
    ASSERT_TRUE(page);
    page->m_SelectScrollViewOptimiztion->Init(1);
    Ref<BicyclePathItem> card = page->m_SelectScrollViewOptimiztion->transform()->GetComponentInChildren<BicyclePathItem>();
    ASSERT_TRUE(card && card->Data() == route);
    // The test makes the texture and hands it to the card's callback itself, so the two arrivals
    // below come in a fixed order and depend on no download.
    auto cover = std::make_shared<CustomTexture>();
    cover->SetTexture(engine::Object::New<engine::Texture2D>(4, 4));
    // The id names the route for which the cover was asked. It differs from the card's present
    // route, so the picture must be ignored and its use count must stay at 0.
    card->SetPreviewTextureCallBack(cover, "another-route");
    EXPECT_FALSE(card->m_PreviewImage->texture() == cover->texture()) << "the card was recycled for another route";
    EXPECT_EQ(cover->usedNum, 0);
    card->SetPreviewTextureCallBack(cover, "card-cover");
    EXPECT_TRUE(card->m_PreviewImage->texture() == cover->texture());
    // The use count rises when the cover is applied and not when it arrives, so the ignored call
    // before it has left no trace.
    EXPECT_EQ(cover->usedNum, 1);
}

// Listens for ShowContinentPath and keeps the body of each in order. The body must hold an int, as
// the cast throws for any other type.
class ShowContinentListener : public mvc::Mediator {
public:
    ShowContinentListener() : mvc::Mediator("ShowContinentListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"ShowContinentPath"}; }
    void HandleNotification(const mvc::Notification& notification) override { Shown.push_back(std::any_cast<int>(notification.Body())); }
    std::vector<int> Shown;
};

TEST_F(BicycleModuleTest, TheGlobeMarksTheCataloguesContinentsSettlesOnOneFromTheListAndSwitchesTheListOnlyWhenReleased) {
    OpenBicycle(RidingEntry());
    // No catalogue from whatever serves the default address replaces the test's routes.
    Proxy()->m_IsLoadedNetData = true;
    std::vector<BicycleItemDataPtr> routes;
    // Europe and Asia have places on the globe and Atlantis has none, so two markers are expected
    // from three routes.
    for (const char* continent : {"Europe", "Asia", "Atlantis"}) {
        auto route = std::make_shared<BicycleItemData>();
        route->id = std::string("globe-") + continent;
        route->continent = continent;
        route->indexContinent = static_cast<int>(routes.size());
        routes.push_back(route);
    }
    Proxy()->m_BicycleDataList = routes;
    // The opening animation, then the data-ready step over these routes.
    Step(150);
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    auto listener = std::make_shared<ShowContinentListener>();
    // Registered after the opening has settled, so nothing sent during the opening is in its list
    // and the checks for an empty list below are meaningful.
    facade->RegisterMediator(listener);
    std::shared_ptr<EarthContinentItemMediator> markers = facade->RetrieveMediator<EarthContinentItemMediator>(EarthContinentItemMediator::NAME);
    std::shared_ptr<EarthRotationMediator> earth = facade->RetrieveMediator<EarthRotationMediator>(EarthRotationMediator::NAME);
    ASSERT_TRUE(markers && earth);
    // The opening may already have logged this line for the same routes. The count is taken first,
    // and one further sort must add exactly one.
    const std::size_t sorted = LogCount("[bicycle] SortContinentList error continent:Atlantis");
    markers->SortContinentList(*Proxy());
    ASSERT_EQ(markers->GetPathCount(), 2);
    EXPECT_EQ(LogCount("[bicycle] SortContinentList error continent:Atlantis"), sorted + 1);
    // Asia is the second continent of the list and so has index 1. The same index is used for the
    // marker, the globe and the notification below.
    Ref<EarthContinentItem> asia = markers->GetContinentItem(1);
    ASSERT_TRUE(asia);
    EXPECT_EQ(asia->m_ContinentKey, "Asia");
    EXPECT_TRUE(asia->sceneObject()->activeSelf());
    EXPECT_NE(asia->m_RoutesText->text().find("1 "), std::string::npos) << asia->m_RoutesText->text();
    Ref<EarthRotation> globe = earth->GetEarthRotation();
    ASSERT_TRUE(globe);

    earth->RotateEarthByContinent("Asia");
    EXPECT_EQ(globe->CurrentContinentIndex(), 1);
    // 250 frames, or 2.5 s, for the turn. The globe must then report that it has finished and have
    // Asia within 5 degrees of the front.
    Step(250);
    EXPECT_TRUE(globe->IsRotateComplete());
    EXPECT_LT(globe->GetAngleForwardAndContinent(1), 5.0f) << "Asia faces the wearer";
    EXPECT_EQ(globe->GetMinAngleIndex(), 1);
    EXPECT_NEAR(asia->m_HaloIcon->color().a, 1.0f, 1e-3f) << "the settled continent is highlighted";
    EXPECT_TRUE(listener->Shown.empty()) << "a turn from the list does not move the list";

    engine::PointerEventData laser{Ref<engine::EventSystem>()};
    globe->OnPointerDown(laser);
    globe->OnPointerUp(laser);
    EXPECT_TRUE(listener->Shown.empty()) << "released on the continent the list shows";
    // Starts a turn towards Europe, but no frame follows, so the globe still has Asia in front.
    // The list now stands on index 0, so a release with index 1 nearest is a real change and is
    // announced once.
    globe->RotationByIndex(0);
    globe->OnPointerDown(laser);
    globe->OnPointerUp(laser);
    EXPECT_EQ(listener->Shown, std::vector<int>{1}) << "released before it turned away, Asia is nearest and the list follows";
}

// A route of the jump options ridden on the riding window, at its first resolution.
class RideScreenTest : public BicycleModuleTest {
protected:
    // Opens a ride on the given resolutions, a JSON array that is put into the route's text
    // unchanged. It returns when the video is playing and the ride screen is open, with m_Riding,
    // m_Player and m_Screen set for the test to use.
    void Ride(const std::string& resolutions) {
        const std::shared_ptr<AppInfo> entry = RidingEntry();
        // An id of its own: no ridden route of another test takes its place.
        entry->jumpOptions = AppInfo::Options{{"dataItem", R"({"id":"route-screen","resourceConfigName":"Alpine Pass","continent":"Europe",)"
                                                           R"("country":"Switzerland","configTags":["mountain","lake"],"resolutions":)" +
                                                               resolutions + "}"}};
        // Subscribed before the opening, so no end of this ride can be missed. It counts changes
        // into RideComplete, which lets tests tell a ride that ended once from one that ended
        // twice.
        BicycleCommon::Instance()->ChangeProgressEvent.Subscribe([this](ProgressState, ProgressState to) {
            if (to == ProgressState::RideComplete) ++m_Ends;
        });
        OpenBicycle(entry);
        m_Riding = BicycleFacade::GetInstance()->RetrieveProxy<RidingDataProxy>(RidingDataProxy::NAME);
        ASSERT_TRUE(m_Riding && m_Riding->CurrentMediaPlayer());
        m_Player = m_Riding->CurrentMediaPlayer();
        ASSERT_TRUE(RunUntil([&] { return m_Player->IsPlaying(); }, 800)) << "the route video plays";
        m_Screen = Ref<RidingWidget>(dynamic_cast<RidingWidget*>(BicycleUIManager::Instance()->GetWidgetPanel(EActionType::RidingWidget).Get()));
        ASSERT_TRUE(m_Screen);
        ASSERT_TRUE(RunUntil([&] { return m_Screen->IsOpen(); }, 100)) << "the ride screen opens 0.3 s after the start";
    }
    // Frames of 10 ms until the condition holds.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames) {
        // Tests the condition before each frame and once more after the last. A condition that
        // already holds costs no frame, and one that comes true in the final frame still counts.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            Step(1);
        }
        return condition();
    }
    // Lists the end events in the order in which they were sent. An event without a reason is
    // entered as "duration", so a ride stopped by the rider reads USER_STOP, duration.
    std::vector<std::string> EndReasons() const {
        std::vector<std::string> reasons;
        for (const auto& sent : *Events)
            if (sent.name == "vezaruvuzer_ARCycling_tour_end")
                reasons.push_back(sent.bundle.Contains<std::string>("reason") ? sent.bundle.GetValue<std::string>("reason") : "duration");
        return reasons;
    }

    // As a member it outlives TearDown, so the server still answers while the module and its
    // windows are being closed.
    RouteVideoServer m_Videos;
    std::shared_ptr<RidingDataProxy> m_Riding;
    Ref<MediaPlayerItem> m_Player;
    Ref<RidingWidget> m_Screen;
    int m_Ends = 0;
};

TEST(RideScreenTextTest, TheTimeCountsHoursOnlyPastTheFirstAndCaloriesHaveOneDecimal) {
    // The pairs sit on both sides of the hour: 3599 still reads 59:59 and 3600 becomes 1:00:00.
    // 3725 is 1 hour, 2 minutes and 5 seconds; the hours carry no leading zero, but the minutes
    // after them do.
    const struct {
        int seconds;
        const char* time;
    } times[] = {{0, "00:00"}, {9, "00:09"}, {75, "01:15"}, {3599, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}, {36000, "10:00:00"}};
    for (const auto& c : times) EXPECT_EQ(RidingWidget::TimeText(c.seconds), c.time) << c.seconds;
    // The figures follow 4.9 per minute, rounded to one decimal: 754 s are 12.57 minutes, which
    // gives 61.58 and is shown as 61.6.
    const struct {
        float seconds;
        const char* calories;
    } calories[] = {{0, "0.0"}, {60, "4.9"}, {600, "49.0"}, {754, "61.6"}};
    for (const auto& c : calories) EXPECT_EQ(RidingWidget::CaloriesText(c.seconds), c.calories) << c.seconds;
}

TEST(RideScreenTextTest, AMediaStateGoesAsTheCyclingShareMessageWithItsTypeBeforeItsCode) {
    const nlohmann::json message = nlohmann::json::parse(RidingWidget::MediaStateMessage(2));
    EXPECT_EQ(message.at("msgShareType"), 20010);
    EXPECT_EQ(message.at("msgId"), 30002);
    // The body is JSON held as text inside the message. Comparing it as a string checks the order
    // of its keys too, which a comparison of parsed values would miss.
    EXPECT_EQ(message.at("msgBody"), R"({"type":"k_Type_Media_State","data":2})");
}

TEST_F(RideScreenTest, AVideoEndingByItselfEndsTheRideOnceWithItsEndAndTheBottomGoes) {
    // The raw string ends just after the opening quote of the address, and the closing quote comes
    // from the last piece. The other rides in these tests are put together the same way.
    Ride(R"([{"name":"480p","transcodeUrl":")" + m_Videos.Url("alps_480p.mp4") + "\"}]");
    // The ride's record has no city, and the title shows its resourceConfigName.
    EXPECT_EQ(m_Screen->m_CityText->text(), "Alpine Pass");
    EXPECT_EQ(m_Screen->m_CountryText->text(), "Switzerland");
    EXPECT_TRUE(m_Screen->m_TerrainItemArray[0]->sceneObject()->activeSelf() && m_Screen->m_TerrainItemArray[1]->sceneObject()->activeSelf())
        << "a picture for each tag";
    // The route has two tags, so the first two places show a picture and the third stays hidden.
    EXPECT_FALSE(m_Screen->m_TerrainItemArray[2]->sceneObject()->activeSelf());
    EXPECT_TRUE(RunUntil([&] { return m_Screen->m_PlayTimeText->text() == "00:01"; }, 800)) << "the whole second changed";
    // One second at 4.9 per minute is 0.08, which is shown as 0.1.
    EXPECT_EQ(m_Screen->m_CaloriesText->text(), "0.1");
    ASSERT_TRUE(RunUntil([&] { return m_Ends > 0; }, 1500)) << "the 2 s route ends";
    EXPECT_EQ(BicycleCommon::Instance()->CurrentProgressState(), ProgressState::RideComplete);
    EXPECT_FALSE(m_Screen->m_BottomView->sceneObject()->activeSelf());
    // Runs another second past the end, as a finished video that was reported again on a later
    // frame would raise the count to two.
    Step(100);
    EXPECT_EQ(m_Ends, 1) << "the finished video ends the ride once";
    EXPECT_EQ(EndReasons(), (std::vector<std::string>{"TOUR_END", "duration"}));
    EXPECT_TRUE(std::filesystem::exists(BicycleDataProxy::LocalTraceBicyclePath()));
    auto* summary = dynamic_cast<RideCompleteWidget*>(BicycleUIManager::Instance()->GetWidgetPanel(EActionType::RideCompleteWidget).Get());
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->IsOpen());
    EXPECT_EQ(summary->m_CostTimeText->text(), "0.0") << "2 s are a thirtieth of a minute";
}

TEST_F(RideScreenTest, MediaStatesPauseAndPlayTheRideStopEndsItAndOtherCodesChangeNothing) {
    Ride(R"([{"name":"480p","transcodeUrl":")" + m_Videos.Url("alps_480p.mp4") + "\"}]");
    // Code 0 pauses, 1 plays and 2 stops. The unknown code is sent while the video is paused,
    // where both a wrong resume and a wrong end would be noticed.
    m_Screen->MediaPlayerState(0);
    Step(2);
    EXPECT_TRUE(m_Player->IsPause());
    m_Screen->MediaPlayerState(5);
    Step(2);
    EXPECT_TRUE(m_Player->IsPause()) << "an unknown code";
    EXPECT_EQ(m_Ends, 0);
    m_Screen->MediaPlayerState(1);
    ASSERT_TRUE(RunUntil([&] { return m_Player->IsPlaying(); }, 200));
    m_Screen->MediaPlayerState(2);
    // No frame is stepped after the stop: the end is counted and its events are sent within the
    // call itself.
    EXPECT_EQ(m_Ends, 1);
    EXPECT_EQ(EndReasons(), (std::vector<std::string>{"USER_STOP", "duration"})) << "stopped";
    EXPECT_FALSE(m_Player->IsPlaying());
}

TEST_F(RideScreenTest, RestingTheLaserOnTheVideoShowsTheControlsAndDimsItAndLeavingFadesThemBack) {
    Ride(R"([{"name":"480p","transcodeUrl":")" + m_Videos.Url("alps_480p.mp4") + "\"}]");
    ASSERT_TRUE(m_Screen->m_CurveScreen) << "the curved screen's material";
    // The direction is the screen's own position taken as a vector, so the laser points from about
    // the origin towards the screen. The other rotation faces the opposite way.
    const engine::Quaternion atVideo = engine::Quaternion::LookRotation(m_Screen->transform()->position());
    const engine::Quaternion away = engine::Quaternion::LookRotation(engine::Vector3(0, 0, -1));
    Rig.right->transform()->SetRotation(away);
    // Starts with the laser away for 0.6 s, so that controls shown during the opening have gone
    // and the fade that is measured starts from a known state.
    Step(60);
    ASSERT_FALSE(m_Screen->IsPointAtVideo());
    Rig.right->transform()->SetRotation(atVideo);
    Step(2);
    EXPECT_TRUE(m_Screen->IsPointAtVideo());
    Step(55);
    EXPECT_NEAR(m_Screen->m_CenterView->alpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(m_Screen->m_BottomView->alpha(), 1.0f, 1e-3f);
    EXPECT_NEAR(m_Screen->m_CurveScreen->GetColor("_Color").r, 0.5f, 1e-3f) << "dimmed";
    Rig.right->transform()->SetRotation(away);
    // Looks at the fade twice: after 25 frames the controls must still be partly visible, and
    // after 55 they must be gone. A jump straight to zero would fail the first look.
    Step(25);
    EXPECT_GT(m_Screen->m_CenterView->alpha(), 0.2f) << "fading";
    Step(30);
    EXPECT_NEAR(m_Screen->m_CenterView->alpha(), 0.0f, 1e-3f);
    EXPECT_NEAR(m_Screen->m_CurveScreen->GetColor("_Color").r, 1.0f, 1e-3f) << "white again";
}

// The ride screen's hover box spans the whole screen: the laser's press must still reach the
// controls, not end on the box (whose press would pick the riding window up).
TEST_F(RideScreenTest, TheLaserPressesTheRideScreensPauseAndStopThroughTheScreensHoverBox) {
    Ride(R"([{"name":"480p","transcodeUrl":")" + m_Videos.Url("rhine_480p.mp4") + "\"}]");
    // Aims the controller at the button and pulls the trigger, so the press goes through the laser
    // and whatever it hits first. Calling the button's handler directly would not show that the
    // hover box lets the press through.
    const auto press = [&](const Ref<ButtonInteractive>& button) {
        const engine::Vector3 from = Rig.right->transform()->position();
        Rig.right->transform()->SetRotation(engine::Quaternion::LookRotation(button->transform()->position() - from));
        // The controls fade in under the laser; a press while the video waits for its pictures is ignored.
        ASSERT_TRUE(RunUntil([&] { return m_Screen->m_CenterView->alpha() > 0.99f && !m_Player->IsPlaybackStalled(); }, 300));
        // Holds the trigger for three frames and releases it for three, so that press and release
        // fall in different frames.
        Button(ControllerButton::TRIGGER);
        Step(3);
        Button(ControllerButton{});
        Step(3);
    };
    ASSERT_TRUE(m_Screen->m_PauseBtn && m_Screen->m_StopBtn);
    press(m_Screen->m_PauseBtn);
    EXPECT_TRUE(m_Player->IsPause()) << "paused by the laser";
    EXPECT_FALSE(MoveablePhysicsObject::IsAnyObjectPickedUp) << "the window stays where it is";
    press(m_Screen->m_StopBtn);
    EXPECT_EQ(m_Ends, 1) << "stopped by the laser";
    EXPECT_EQ(EndReasons(), (std::vector<std::string>{"USER_STOP", "duration"}));
}

TEST_F(RideScreenTest, TheBrightnessSliderDimsTheCurvedScreenThroughAShaderThatHonoursIt) {
    Ride(R"([{"name":"480p","transcodeUrl":")" + m_Videos.Url("alps_480p.mp4") + "\"}]");
    ASSERT_TRUE(m_Screen->m_CurveScreen && m_Screen->m_BrightnessSlider);
    const Ref<engine::Shader> shader = m_Screen->m_CurveScreen->shader();
    ASSERT_TRUE(shader);
    // Asks the shader itself whether it has the property. The value read back from the material
    // below does not tell by itself whether the shader takes it into account.
    EXPECT_TRUE(shader->HasProperty(engine::Shader::PropertyToID("_Brightness"))) << shader->name() << " draws what the slider sets";
    EXPECT_FLOAT_EQ(m_Screen->m_CurveScreen->GetFloat("_Brightness"), 1.0f) << "the slider starts full";
    // Takes a middle value, the lowest, and then full again, so the screen must also come back
    // from complete darkness.
    for (const float value : {0.35f, 0.0f, 1.0f}) {
        m_Screen->m_BrightnessSlider->SetValue(value);
        EXPECT_FLOAT_EQ(m_Screen->m_CurveScreen->GetFloat("_Brightness"), value);
    }
}

TEST_F(RideScreenTest, ResolutionStepsStopAtTheEndsAndTheCentreReturnsOnceThePlayerTookTheAddress) {
    Ride(R"([{"name":"480p","transcodeUrl":")" + m_Videos.Url("alps_480p.mp4") + R"("},{"name":"1080p","transcodeUrl":")" +
         m_Videos.Url("alps_1080p.mp4") + "\"}]");
    // The ride starts at 1080P although 480p comes first in the list. Being at the top, it can be
    // lowered but not raised.
    EXPECT_EQ(m_Screen->m_ResolutionText->text(), "1080P") << "the preferred resolution";
    EXPECT_FALSE(m_Screen->m_ResolutionUp->enabled());
    EXPECT_TRUE(m_Screen->m_ResolutionDown->enabled());
    // Goes down and then up again. The route offers no 720p, so one step leads from 1080P straight
    // to 480P.
    const struct {
        bool raise;
        const char* label;
        const char* file;
    } steps[] = {{false, "480P", "alps_480p.mp4"}, {true, "1080P", "alps_1080p.mp4"}};
    for (const auto& step : steps) {
        if (step.raise)
            m_Screen->RaiseResolution();
        else
            m_Screen->DropResolution();
        EXPECT_EQ(m_Screen->m_ResolutionText->text(), step.label);
        EXPECT_EQ(m_Screen->m_ResolutionUp->enabled(), !step.raise) << step.label << ": raise only below the top";
        EXPECT_EQ(m_Screen->m_ResolutionDown->enabled(), step.raise) << step.label << ": lower only above the bottom";
        // The centre controls go away in the same call that changes the resolution. The wait below
        // ends when they are back, and the player must have the new address by then.
        EXPECT_FALSE(m_Screen->m_CenterView->sceneObject()->activeSelf());
        ASSERT_TRUE(RunUntil([&] { return m_Screen->m_CenterView->sceneObject()->activeSelf(); }, 800)) << step.label;
        EXPECT_EQ(m_Player->mediaPlayer()->url(), m_Videos.Url(step.file)) << "back once the player took the new address";
    }
}

TEST_F(RideScreenTest, AnOwnersShareBarStandsOnceInTheRideScreensBottomInPlaceOfItsShareButtonWithTheRidersFigures) {
    Ride(R"([{"name":"480p","transcodeUrl":")" + m_Videos.Url("alps_480p.mp4") + "\"}]");
    ShareTemplates::Register();
    SharedRide* ride = SharedRide::Current();
    ASSERT_NE(ride, nullptr) << "the riding library registers its side of a shared ride";
    // What the begin data carries of the ride under way.
    const std::optional<nlohmann::ordered_json> record = ride->CurrentRouteRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->value("id", std::string()), "route-screen");
    EXPECT_EQ(record->value("configName", std::string()), "Alpine Pass");
    const std::optional<SharedRide::Playback> playback = ride->CurrentPlayback();
    ASSERT_TRUE(playback);
    EXPECT_TRUE(playback->playing);
    // No frame passes between the two readings, so they may differ by no more than 1 ms.
    EXPECT_NEAR(playback->processMs, m_Player->GetCurrentTimeMs(), 1.0f);

    ShareBicycleMediator mediator;
    // Without a riding window there is no place for a bar, so the result is empty. The same call
    // gives the bar once the window has been set below.
    EXPECT_FALSE(mediator.GetShareBottomObj()) << "no riding window set";
    const Ref<MovableWidget> window = BicycleCommon::Parent() ? BicycleCommon::Parent()->GetComponent<MovableWidget>() : Ref<MovableWidget>();
    ASSERT_TRUE(window);
    mediator.SetMoveableWidget(window);
    // The share button must be visible before the bar is asked for; otherwise finding it hidden
    // afterwards would prove nothing.
    ASSERT_TRUE(m_Screen->m_ShareBtn->sceneObject()->activeSelf());
    const Ref<engine::SceneObject> bar = mediator.GetShareBottomObj();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->name(), "Share_WidgetBottomUI");
    EXPECT_EQ(bar->transform()->parent(), m_Screen->m_BottomView->transform());
    const Ref<engine::Transform> content = bar->transform()->Find("Canvas/Content");
    ASSERT_TRUE(content);
    EXPECT_FLOAT_EQ(content->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FALSE(m_Screen->m_ShareBtn->sceneObject()->activeSelf()) << "the bar takes the share button's place";
    const Ref<IWidgetUI> animals = BicycleUIManager::Instance()->GetWidgetPanel(EActionType::RidingAnimalWidget);
    ASSERT_TRUE(animals);
    EXPECT_TRUE(animals->IsOpen());
    // Asking again gives the same object, so repeated calls do not stack bars in the ride screen's
    // bottom view.
    EXPECT_TRUE(mediator.GetShareBottomObj() == bar) << "made once";
    mediator.SwitchColliderState(false);
    EXPECT_FALSE(bar->activeSelf()) << "hidden with the ride screen's hover";
    mediator.SwitchColliderState(true);
    EXPECT_TRUE(bar->activeSelf());
    mediator.StopCycling();
    Step(1);
    // The reference itself has not changed since it was found valid above. It now tests false
    // because the object it refers to has been destroyed.
    EXPECT_FALSE(bar) << "the bar goes with the share";
    EXPECT_EQ(BicycleCommon::Instance()->CurrentProgressState(), ProgressState::RideComplete) << "the ride under way is stopped";
}

TEST_F(RideScreenTest, TheSoundToggleMutesTheRouteVideoAndThePauseTextNamesWhatThePressDoes) {
    Ride(R"([{"name":"480p","transcodeUrl":")" + m_Videos.Url("alps_480p.mp4") + "\"}]");
    Ref<SoundSwitchBtn> sound = m_Screen->transform()->GetComponentInChildren<SoundSwitchBtn>();
    ASSERT_TRUE(sound && sound->m_RemindText && sound->m_SoundRawImage);
    EXPECT_EQ(sound->m_RemindText->text(), Localization::GetText("bicycle_riding_sound_on"));
    engine::PointerEventData laser{Ref<engine::EventSystem>()};
    // The first click mutes and the second restores the sound. Player, text and picture are
    // compared after each, so they cannot drift apart in either direction.
    for (const bool muted : {true, false}) {
        sound->OnPointerClick(laser);
        EXPECT_EQ(m_Player->IsMuted(), muted);
        EXPECT_EQ(sound->m_RemindText->text(), Localization::GetText(muted ? "bicycle_riding_sound_off" : "bicycle_riding_sound_on"));
        EXPECT_TRUE(sound->m_SoundRawImage->sprite() == (muted ? sound->m_OffSprite : sound->m_OnSprite));
    }
    Ref<PauseTextView> pauseText = m_Screen->m_PauseBtn->sceneObject()->GetComponent<PauseTextView>();
    ASSERT_TRUE(pauseText && pauseText->m_TargetText);
    // Entering the button sets the text, so the test enters again after the pause before it reads
    // the new one.
    pauseText->OnEnterAction();
    EXPECT_EQ(pauseText->m_TargetText->text(), Localization::GetText("bicycle_pause_title")) << "while it plays";
    // A press while the video stalls is ignored.
    ASSERT_TRUE(RunUntil([&] { return !m_Player->IsPlaybackStalled(); }, 400));
    // Calls the screen's own handler, as this test is about text and buttons; the press by laser
    // has a test of its own.
    m_Screen->OnPasueBtnClick();
    Step(2);
    pauseText->OnEnterAction();
    EXPECT_EQ(pauseText->m_TargetText->text(), Localization::GetText("bicycle_resume_title"));
    EXPECT_FALSE(m_Screen->m_PauseBtn->sceneObject()->activeSelf()) << "play replaces pause";
    EXPECT_TRUE(m_Screen->m_PlayBtn->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace dirudu
