/*
 * Drives the live module the way the home does: it dispatches the media centre's open event and
 * the screen share's event, then looks at the views, the frame rate, the controller switches and
 * the calls made on the home. The fixture loads the module before each test and takes it down
 * again, because the module manager, the view manager, the facade and the registered services are
 * shared by the whole process. A test that replaces one of these, or loads another module, puts it
 * back itself. Views are mostly checked straight after the event; what needs frames is advanced
 * with Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/LiveWindowViews.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "apps/media/MediaRegistrations.h"
#include "apps/media/VodInfoItem.h"
#include "apps/media/vod/VodMoveWidgetBarUIView.h"
#include "apps/media/vod/VodWindowView.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/ModuleManager.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/net/CountryService.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/dialogs/tests/support/RecordingHome.h"
#include "home/shell/LiveMediaCentre.h"
#include "home/shell/features/live/LiveModule.h"
#include "home/shell/features/live/LiveWindowWidgetContent.h"
#include "home/frame/FrameModule.h"
#include "home/frame/FrameViewMenu.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/main/MainMenuView.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "sdk/input/interaction/panel/HomeVirtualController.h"

namespace dirudu {
namespace {

using engine::Ref;

using testing::RecordingHome;

// A country service whose lookup never answers and, once told, has ended without an answer.
class UnansweredCountry : public CountryService {
public:
    // Counts the lookups, so a test can tell that polling goes on or has stopped.
    int questions = 0;
    bool failed = false;
    void SendCountryRequest() override {}
    bool TryCheckCountryUS(bool& isTvCountry) override {
        ++questions;
        // The out value is set although the answer is false, so a caller that ignored the return
        // value would take the country as settled.
        isTvCountry = true;
        return false;
    }
    bool LookupFailed() override { return failed; }
};

// Loads the live module over the feature fixture, with a recording home in place of the real one.
// SetUp's order matters: the registrations and the home calls are in place before the module
// loads.
class LiveModuleTest : public testing::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        MediaRegistrations::Register();
        HomeShellCalls::Register(m_Home);
        ModuleManager::Instance()->LoadModule<LiveModule>();
        // The target frame rate belongs to the whole process and the module changes it, so it is
        // kept here for TearDown to restore.
        m_FrameRate = engine::Application::targetFrameRate();
    }
    void TearDown() override {
        // The manager may already be gone, in which case there is nothing to unload. The views go
        // after the module, and the facade's core goes last, once nothing of this test uses its
        // proxies any more.
        if (Ref<ModuleManager> modules = ModuleManager::Instance()) modules->UnloadModule<LiveModule>();
        LiveWindowViewManager::DeleteAllView();
        LiveWindowViewManager::DestroyParentOffSetObj();
        engine::Application::SetTargetFrameRate(m_FrameRate);
        CustomiseControllerExtendHandler::ResetSwitches();
        FeatureFixture::TearDown();
        HomeShellCalls::Register(nullptr);
        LiveMediaCentre::Register(nullptr);
        mvc::Facade::RemoveCore(LiveFacade::NAME);
    }
    // Sends the open event with the entry as its argument. The entry may be null, which is one of
    // the tested starts.
    void Start(const std::shared_ptr<AppInfo>& entry) {
        EventCenter::Instance()->DispatchEvent(Constant::Event_MediaPlayer_Open, {}, entry);
    }
    // With a null dataItem the entry keeps the jump options it was made with; otherwise they hold
    // the single key dataItem with the given text, which need not be valid JSON.
    static std::shared_ptr<AppInfo> TvEntry(const char* dataItem) {
        auto entry = std::make_shared<AppInfo>(Entry(LiveModule::TVPackage, "TV"));
        if (dataItem != nullptr) entry->jumpOptions = AppInfo::Options{{"dataItem", dataItem}};
        return entry;
    }
    // False both when there is no main view and when it is hidden. A test that means hidden has to
    // assert first that the view exists.
    static bool ProgrammeShown() {
        const Ref<LiveProgramMainView> view = VodViewManager::LiveMainView();
        return view && view->sceneObject()->activeSelf();
    }

    std::shared_ptr<RecordingHome> m_Home = std::make_shared<RecordingHome>();
    int m_FrameRate = 0;
};

TEST_F(LiveModuleTest, LoadingRegistersTheLiveProxy) {
    EXPECT_TRUE(LiveFacade::GetInstance()->HasProxy(LiveInfoProxy::NAME));
    EXPECT_EQ(LogCount("[LiveModule] OnLoad"), 1u);
}

// The loading's wait for the country ends when the lookup has ended without an answer.
TEST_F(LiveModuleTest, TheLoadingStopsWaitingForTheCountryOnceTheLookupEndedWithoutAnAnswer) {
    Ref<ModuleManager> modules = ModuleManager::Instance();
    // SetUp has already loaded the module, so it is unloaded and loaded again with the unanswered
    // service registered.
    modules->UnloadModule<LiveModule>();
    auto country = std::make_shared<UnansweredCountry>();
    CountryService::Register(country);
    modules->LoadModule<LiveModule>();
    Step(5);
    // Four questions in five frames leave one frame of slack for the wait to begin.
    EXPECT_GE(country->questions, 4) << "asked once a frame while the lookup runs";
    country->failed = true;
    // The wait may need a frame to notice the failure, so the count is taken after two frames and
    // must then stand still for twenty.
    Step(2);
    const int asked = country->questions;
    Step(20);
    EXPECT_EQ(country->questions, asked) << "no more questions: the wait is over";
    // The service is registered for the whole process and would otherwise answer the next test
    // too.
    CountryService::Register(nullptr);
}

TEST_F(LiveModuleTest, TheHomeFramesModuleLoadsTheLiveModuleOnce) {
    Ref<ModuleManager> modules = ModuleManager::Instance();
    modules->UnloadModule<LiveModule>();
    ASSERT_FALSE(modules->HasModule(LiveModule::NAME));
    // The log already holds the load made by SetUp, so the test compares with this count plus one,
    // not with one.
    const std::size_t loads = LogCount("[LiveModule] OnLoad");
    modules->LoadModule<FrameModule>();
    // The frame module asks for its neighbours once its frame table is built.
    for (int frame = 0; frame < 3000 && !modules->HasModule(LiveModule::NAME); ++frame) Step(1);
    EXPECT_TRUE(modules->HasModule(LiveModule::NAME));
    ModuleRegistry::Load(LiveModule::NAME);  // as the icon pages ask for it too
    EXPECT_EQ(LogCount("[LiveModule] OnLoad"), loads + 1);
    Start(TvEntry(nullptr));
    EXPECT_TRUE(ProgrammeShown()) << "the loaded module hears the media centre's start";
    // TearDown unloads the live module but not this one.
    modules->UnloadModule<FrameModule>();
}

TEST_F(LiveModuleTest, AnItemInTheJumpOptionsOpensItsFilmBeforeTheHiddenProgrammeViewOnceOnly) {
    // A window that is open beforehand, so that its closing can be seen.
    Ref<MovableWidget> open = Open(Entry("AppHubWidgetContent", "Hub"));
    // The phone's controller screen, with its mask over the normal buttons off.
    Ref<HomeVirtualController> controller =
        engine::SceneObject::Create("HomeVirtualController")->AddComponent<HomeVirtualController>();
    controller->m_NormalBtnsMask = engine::SceneObject::Create("NormalBtnsMask", controller->transform());
    // Off before the start, so finding it on afterwards shows that the start did it.
    controller->m_NormalBtnsMask->SetActive(false);
    auto entry = TvEntry(R"({"id":"42","videoName":"The Film","genres":["drama"],"videoDurationSecond":5400})");
    Start(entry);
    EXPECT_FALSE(open->sceneObject()->activeSelf()) << "every window closes for the media centre";
    EXPECT_TRUE(controller->m_NormalBtnsMask->activeSelf()) << "the controller's normal buttons are masked";
    engine::Object::DestroyImmediate(controller->sceneObject());
    ASSERT_TRUE(VodViewManager::VodView());
    EXPECT_EQ(VodViewManager::VodView()->Item().videoName, "The Film");
    EXPECT_EQ(VodViewManager::VodView()->Item().videoDurationSecond, 5400);
    // The film's own window, with its bar naming the film and its player.
    ASSERT_TRUE(VodViewManager::VodView()->m_MoveBarUIView);
    EXPECT_EQ(VodViewManager::VodView()->m_MoveBarUIView->WidgetTitle(), ": The Film");
    EXPECT_TRUE(VodViewManager::VodView()->Player());
    // Asserted before ProgrammeShown, which would also be false if the view had never been made.
    ASSERT_TRUE(VodViewManager::LiveMainView());
    EXPECT_FALSE(ProgrammeShown()) << "the main view is made and hidden behind the film";
    EXPECT_FALSE(entry->HasJumpOptions()) << "the options are for one start";
    // The whole list is compared, so a further call on the home during the first start would fail
    // too.
    EXPECT_EQ(m_Home->Calls, (std::vector<std::string>{"HideMainMenu"}));

    // The same entry object again: its options were used up by the first start, so it now takes
    // the path of an entry without an item.
    Start(entry);
    EXPECT_TRUE(ProgrammeShown()) << "the second start opens the programme view";
}

TEST_F(LiveModuleTest, WithoutAUsableItemTheProgrammeViewOpens) {
    struct Case {
        const char* label;
        std::shared_ptr<AppInfo> entry;
    };
    const Case cases[] = {
        {"no options", TvEntry(nullptr)},
        {"not JSON", TvEntry("{not json")},
        {"not an object", TvEntry("[1, 2]")},
        {"other options only", std::make_shared<AppInfo>(Entry(LiveModule::TVPackage))},
        {"no entry", nullptr},
    };
    for (const Case& c : cases) {
        // This entry has to carry options without a dataItem. The case is const but the entry it
        // points to is not, so the options can be set here.
        if (c.entry && std::string(c.label) == "other options only") c.entry->jumpOptions = AppInfo::Options{{"from", "frame"}};
        Start(c.entry);
        EXPECT_TRUE(ProgrammeShown()) << c.label;
        EXPECT_FALSE(VodViewManager::VodView()) << c.label;
        // Without this the view of the previous case would still be up and the next case would
        // pass whatever its start did.
        LiveWindowViewManager::DeleteAllView();
    }
    // Read after the loop, so it is the last event recorded up to the start with no entry.
    EXPECT_EQ(EventNames().back(), "vezaruvuzer_tv_open");
}

TEST_F(LiveModuleTest, StartingAScreenShareRemovesEveryMediaView) {
    // The first start brings the film and the second the programme view, so the share has views of
    // both kinds to remove.
    Start(TvEntry(R"({"id":"7"})"));
    Start(TvEntry(nullptr));  // the share listener is replaced, not added twice
    ASSERT_TRUE(LiveWindowViewManager::ParentOffSetObj());
    // Drops what the two starts recorded; the list compared below then holds the share's calls
    // alone, and a share handled twice would show as a longer list.
    m_Home->Calls.clear();
    EventCenter::Instance()->DispatchEvent(Constant::Event_Share_Open);
    EXPECT_FALSE(VodViewManager::VodView());
    EXPECT_FALSE(VodViewManager::LiveMainView());
    EXPECT_EQ(m_Home->Calls, (std::vector<std::string>{"Accept"}));
    // The views must be gone right after the event, but their parent object is given a frame to
    // go.
    Step(1);
    EXPECT_FALSE(LiveWindowViewManager::ParentOffSetObj());
}

TEST_F(LiveModuleTest, TheProgrammeViewRunsAtSixtyFramesWithoutTheControllersTrackingButtonsAndClosingGivesTheRateBack) {
    struct Case {
        int before;
        int after;
    };
    // The rate given back is not simply the old one: 20 comes back as 30, while 45 comes back as
    // 45.
    for (const Case c : {Case{20, 30}, Case{45, 45}}) {
        engine::Application::SetTargetFrameRate(c.before);
        Start(TvEntry(nullptr));
        EXPECT_EQ(engine::Application::targetFrameRate(), 60) << c.before;
        EXPECT_FALSE(CustomiseControllerExtendHandler::Enable0DOF());
        EXPECT_FALSE(CustomiseControllerExtendHandler::EnableTakeBack());
        EXPECT_FALSE(CustomiseControllerExtendHandler::EnableCalibration());
        EXPECT_TRUE(CustomiseControllerExtendHandler::Enable3DOF()) << "the other buttons stay";
        EventCenter::Instance()->DispatchEvent(Constant::Event_Share_Open);
        EXPECT_EQ(engine::Application::targetFrameRate(), c.after) << c.before;
        // Turns the switches on again, so the next round sees them switched off by its own start.
        CustomiseControllerExtendHandler::ResetSwitches();
    }
}

TEST_F(LiveModuleTest, TheHomeCentresMenusIgnoreCommandsWhileTheMediaCentreIsUpUntilAShareStarts) {
    // Takes the recording home off, as this test watches the menus of a real HomeCenter.
    HomeShellCalls::Register(nullptr);
    Ref<engine::SceneObject> object = engine::SceneObject::Create("HomeCenter");
    Ref<HomeCenter> home = object->AddComponent<HomeCenter>();
    home->m_HomeMenu = engine::SceneObject::Create("MainMenuView", object->transform())->AddComponent<MainMenuView>();
    home->m_FrameMenu = engine::SceneObject::Create("FrameViewMenu")->AddComponent<FrameViewMenu>();
    Start(TvEntry(nullptr));
    EXPECT_TRUE(home->m_HomeMenu->IgnoreMenuCommand);
    EXPECT_TRUE(home->m_FrameMenu->IgnoreMenuCommand);
    EventCenter::Instance()->DispatchEvent(Constant::Event_Share_Open);
    EXPECT_FALSE(home->GetIgnoreMenuCommand());
    // The frame menu is not a child of the home object, so it is destroyed separately, and first,
    // because it is reached through home.
    engine::Object::DestroyImmediate(home->m_FrameMenu->sceneObject());
    engine::Object::DestroyImmediate(object);
}

TEST_F(LiveModuleTest, TheLiveWindowSizesItselfAndLendsItsOffsetToTheMediaViews) {
    Ref<MovableWidget> widget = Open(Entry(LiveModule::TVPackage, "TV"));
    // The cast gives null if the TV package opened with another kind of content, which the
    // assertion then reports.
    auto* content = dynamic_cast<LiveWindowWidgetContent*>(widget->widgetContent.get());
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->Size == engine::Vector3(1.134f, 0.714f, 0.168f));
    ASSERT_TRUE(content->Offset());
    EXPECT_TRUE(content->Offset()->transform()->parent() == widget->transform());
    EXPECT_TRUE(content->Offset()->transform()->localPosition() == engine::Vector3(-0.05f, 0.094f, 0));
    // The view manager must hand out this very object, not one of its own, for media views to hang
    // on the window.
    EXPECT_TRUE(LiveWindowViewManager::OffSetObj() == content->Offset());
}

}  // namespace
}  // namespace dirudu
