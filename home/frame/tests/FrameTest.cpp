/*
 * Checks the order in which the frame module registers its parts with its facade, and that they
 * are gone after an unload. The load goes on in steps, so the tests look at the facade between
 * calls of Settle or inside RunUntil. Fake neighbour modules note their loads in one shared list,
 * which the first test empties after its own preload. The fixture resets the state that outlives a
 * test, on both sides of each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/Constant.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/FrameModule.h"
#include "home/frame/FrameViewMenu.h"
#include "home/frame/MainMenuModule.h"
#include "home/frame/analytics/AppVisitAnalyticsMediator.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/frame/proxy/FrameNativeAppProxy.h"
#include "home/icons/IWebViewIconResourceProxy.h"
#include "home/shell/AppStartProxy.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

// Built on first use and kept for the whole process, so entries stay until a test clears them.
std::vector<std::string>& Loads() {
    static std::vector<std::string> loads;
    return loads;
}

// The neighbours the frame module loads by name, counting their loads.
class RURirModule : public Module {
protected:
    void OnLoad() override { Loads().push_back("RURirModule"); }
    void OnUnload() override {}
};
class LiveModule : public Module {
protected:
    void OnLoad() override { Loads().push_back("LiveModule"); }
    void OnUnload() override {}
};

class FrameTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
        // The flag is reached through a static call and outlives the test, so it is cleared here
        // and again in TearDown.
        AppStartProxy::MainMenuInitialized() = false;
    }
    void TearDown() override {
        AppStartProxy::MainMenuInitialized() = false;
        // A failed assertion can end a test before its unload. Removing the core here keeps its
        // registrations out of the next test.
        if (mvc::Facade::HasCore("FrameModule")) mvc::Facade::RemoveCore("FrameModule");
        SettingsFixture::TearDown();
    }
    static engine::Ref<ModuleManager> Modules() { return ModuleManager::Instance(); }
};

// Follows one load from the main menu to the unload. The application list, the frame table's proxy
// and the view must be there at once; the other registrations must be absent at each step of the
// build and present after it.
TEST_F(FrameTest, TheFrameModuleRegistersTheRestOnlyOnceTheFrameTableIsBuiltAndLoadsItsNeighboursOnce) {
    ModuleRegistry::Register("RURirModule", [] { return std::make_shared<RURirModule>(); });
    ModuleRegistry::Register("LiveModule", [] { return std::make_shared<LiveModule>(); });
    // The catalogue asked for first: the frame module's request finds it loaded.
    ASSERT_TRUE(ModuleRegistry::Load("RURirModule"));
    // Drops the preload's own entry, so the list later shows only what the frame module caused:
    // LiveModule alone, or RURirModule as well if it were loaded twice.
    Loads().clear();

    ASSERT_TRUE(Modules()->LoadModule<MainMenuModule>());
    ASSERT_TRUE(Modules()->HasModule("FrameModule")) << "the main menu loads the frame";
    std::shared_ptr<FrameModule> frame = std::dynamic_pointer_cast<FrameModule>(Modules()->GetModule("FrameModule"));
    ASSERT_TRUE(frame);
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
    std::shared_ptr<AppInfoProxy> proxy = facade->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME);
    ASSERT_TRUE(proxy);
    EXPECT_TRUE(proxy->HasRequested());
    std::shared_ptr<FrameInfoProxy> frames = facade->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
    ASSERT_TRUE(frames && frames->InitCoroutine());
    EXPECT_NE(frames->InitCoroutine()->state(), TCoroutineState::INIT) << "the frame table builds from the start on";
    engine::Ref<FrameViewMenu> view = frame->View();
    ASSERT_TRUE(view) << "the menu is there from the start of the load";
    EXPECT_FALSE(view->FrameLayout()) << "the wall waits for the home";

    // Whatever comes next sees the whole table.
    while (frames->InitCoroutine()->state() != TCoroutineState::DONE) {
        // The state was read as not done just before, and Settle comes last in the loop, so no
        // step runs between that reading and these checks.
        EXPECT_FALSE(facade->HasProxy(FrameNativeAppProxy::NAME));
        EXPECT_FALSE(facade->HasCommand(Constant::Command_FrameModule_OpenBundle));
        EXPECT_FALSE(facade->HasMediator(FrameMediator::NAME));
        ASSERT_TRUE(Modules()->HasModule("FrameModule"));
        Settle(1);
    }
    // A finished table is not yet a finished load; these steps leave room for the registrations
    // that follow it.
    Settle(2);
    EXPECT_TRUE(facade->HasProxy(FrameNativeAppProxy::NAME));
    for (const char* command : {Constant::Command_FrameModule_OpenBundle, Constant::Command_Frame_AddBookmark,
                                Constant::Command_Frame_RemoveBookmark})
        EXPECT_TRUE(facade->HasCommand(command)) << command;
    EXPECT_TRUE(facade->HasMediator(AppVisitAnalyticsMediator::NAME));
    EXPECT_TRUE(facade->HasMediator(FrameMediator::NAME));
    EXPECT_EQ(Loads(), std::vector<std::string>{"LiveModule"}) << "the catalogue is kept to one";
    EXPECT_TRUE(Modules()->HasModule("RURirModule"));

    Modules()->UnloadModule(frame);
    Settle(1);
    EXPECT_FALSE(facade->HasProxy(AppInfoProxy::NAME));
    EXPECT_FALSE(facade->HasProxy(FrameInfoProxy::NAME));
    EXPECT_FALSE(facade->HasMediator(FrameMediator::NAME));
    // The reference turns empty when its object is destroyed, so this shows that the menu went
    // with the module.
    EXPECT_FALSE(view);
    // The registry is static too, so the fakes' factories are replaced before another test can
    // load these names.
    ModuleRegistry::Register("RURirModule", nullptr);
    ModuleRegistry::Register("LiveModule", nullptr);
}

// Site icons as the browser makes them; this one knows none.
class NoSiteIcons : public IWebViewIconResourceProxy {
public:
    std::optional<WebViewIconResourceInfo> GetInfoByUrl(const std::string&) override { return std::nullopt; }
};

// Runs the load first without a factory, then with one. The factory itself looks for the
// application list at the moment it is called, so listBefore staying false in the second pass
// proves the order; in the first pass it is never written.
TEST_F(FrameTest, TheBrowsersSiteIconsAreRegisteredBeforeTheApplicationListWhenTheBrowserGaveAFactory) {
    for (bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "with a factory" : "without one");
        bool listBefore = false;
        int made = 0;
        // The factory captures this pass's locals by reference, so it must not be called once the
        // pass is over. The next registration, in the second pass or after the loop, replaces it.
        IWebViewIconResourceProxy::RegisterFactory(registered ? IWebViewIconResourceProxy::Factory([&] {
            ++made;
            listBefore = FacadeRefer::FrameFacade()->HasProxy(AppInfoProxy::NAME);
            return std::make_shared<NoSiteIcons>();
        })
                                                              : nullptr);
        ASSERT_TRUE(Modules()->LoadModule<FrameModule>());
        std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
        // Exactly one call: a second would mean that the proxy was made twice in one load.
        EXPECT_EQ(made, registered ? 1 : 0);
        EXPECT_FALSE(listBefore);
        EXPECT_EQ(static_cast<bool>(facade->RetrieveProxy<IWebViewIconResourceProxy>(IWebViewIconResourceProxy::NAME)),
                  registered);
        EXPECT_TRUE(facade->HasProxy(AppInfoProxy::NAME));
        // FrameMediator appears only after the frame table is built, so waiting for it carries the
        // load past that point before the unload.
        ASSERT_TRUE(RunUntil([&] { return facade->HasMediator(FrameMediator::NAME); }));
        Modules()->UnloadModule(Modules()->GetModule("FrameModule"));
        Settle(1);
        // This has weight in the second pass, where the proxy was there before the unload; in the
        // first there was none to remove.
        EXPECT_FALSE(facade->HasProxy(IWebViewIconResourceProxy::NAME));
    }
    IWebViewIconResourceProxy::RegisterFactory(nullptr);
}

}  // namespace
}  // namespace dirudu
