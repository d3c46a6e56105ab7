/*
 * Loads the share module by name, without signing in, and checks the objects and registrations it
 * brings and takes away. The tests reach the mediators through the module's facade, hand them a
 * window and judge the result by its collider, by references to the panels and by which hooks were
 * called. After a close, a leave or an unload they run a frame or two before checking that objects
 * are gone.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "apps/share/report/RiskControl.h"
#include "apps/share/ScreenShareMediator.h"
#include "apps/share/ScreenShareModule.h"
#include "apps/share/ui/ScreenShareProxy.h"
#include "apps/share/ScreenShareWebMediator.h"
#include "apps/share/ShareRegistrations.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/ui/ShareExitPanelUI.h"
#include "apps/share/ui/ShareParent.h"
#include "apps/share/ui/ShareWidgetBottomUI.h"
#include "apps/share/home/ShareBrowserState.h"
#include "engine/core/Transform.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "framework/messages/MessageHandler.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "home/dialogs/messages/ShareMessageSide.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/MovableWidgetTemplates.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

// Hears what the share sends a shared content.
class RecordingHandler : public MessageHandler::IHandler {
public:
    void HandleMessage(MessageHandler::Message& message) override { names.push_back(message.Name()); }
    std::vector<std::string> names;
};

class ScreenShareModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The share's type is the process's: an earlier test's third-observer join or riding share
        // leaves its own, with which the exit panel leaves the web window's collider alone.
        ScreenShareProxy::k_ShareType = ShareType::Web;
        // Load is given just a name, so the registrations and templates come first. Two frames
        // pass before a test looks at the new objects.
        ShareRegistrations::Register();
        ShareRegistrations::RegisterTemplates();
        MovableWidgetTemplates::Register();
        ASSERT_TRUE(ModuleRegistry::Load(ScreenShareModule::NAME));
        m_Host.RunFrames(2);
    }
    void TearDown() override {
        // Two of the tests unload the module themselves, so this can be the second unload. The
        // message hook and the share type are static and are put back for later tests.
        ModuleRegistry::Unload(ScreenShareModule::NAME);
        m_Host.RunFrames(2);
        ShareMessageSide::Register(nullptr);
        ModuleRegistry::Clear();
        ScreenShareProxy::k_ShareType = ShareType::Web;
    }
    // The widget comes back before Init, which callers run before they hand it to a mediator.
    engine::Ref<MovableWidget> Window() {
        return engine::Templates::Instantiate(MovableWidgetTemplates::CLASSIC)->GetComponent<MovableWidget>();
    }
    engine::Host m_Host;
};

TEST_F(ScreenShareModuleTest, TheLoadedModuleHasAnEngineNotReadyBeforeSignInAndBothMediators) {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    ASSERT_TRUE(share);
    EXPECT_FALSE(share->SufficeConditions());
    EXPECT_FALSE(share->InRoom());
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
    EXPECT_TRUE(facade->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME));
    EXPECT_TRUE(facade->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME));
    bool ran = false;
    // No frame runs between this call and the check of ran, so outside a channel the callback has
    // to run before ValidateBlacklist returns.
    RiskControl::ValidateBlacklist("https://page.example/", false, [&ran] { ran = true; }, nullptr);
    EXPECT_TRUE(ran) << "outside a channel only the callback runs";
    ModuleRegistry::Unload(ScreenShareModule::NAME);
    m_Host.RunFrames(2);
    EXPECT_FALSE(AgoraEngine::Instance()) << "the engine goes with the module";
}

TEST_F(ScreenShareModuleTest, TheSharedWindowIsHeldWhileTheExitPanelStandsAndAnEarlierOneIsFreed) {
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
    auto web = facade->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME);
    auto mediator = facade->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME);
    engine::Ref<MovableWidget> first = Window(), second = Window();
    first->Init();
    second->Init();
    web->SetMoveableWidget(first);
    mediator->OpenExitPanel(true, first, "webview.first");
    EXPECT_FALSE(first->boxCollider()->enabled());
    // The panel for the first window is still open, so this call must leave the second one alone:
    // had a panel opened for it, its collider would be off like the first one's.
    mediator->OpenExitPanel(true, second, "webview.second");
    EXPECT_TRUE(second->boxCollider()->enabled()) << "the panel opens once";
    // Handing over another window switches the first one's collider on although the panel was not
    // closed; otherwise that window could no longer be pointed at.
    web->SetMoveableWidget(second);
    EXPECT_TRUE(first->boxCollider()->enabled()) << "the earlier shared window takes the laser again";
    EXPECT_EQ(web->m_MovableWidget.Get(), second.Get());

    RecordingHandler content;
    MessageHandler handler(content);
    mediator->m_WidgetContentHandler = &handler;
    // The same call is made with the type None and then with Web, and a message name is recorded
    // in the second case alone.
    ScreenShareProxy::k_ShareType = ShareType::None;
    mediator->SendShareMessage();
    EXPECT_TRUE(content.names.empty()) << "no web share yet";
    ScreenShareProxy::k_ShareType = ShareType::Web;
    mediator->SendShareMessage();
    EXPECT_EQ(content.names, (std::vector<std::string>{"EVENT_START_SHARE"}));
}

TEST_F(ScreenShareModuleTest, TheRootHoldsTheEngineAndTheLeavePanelStandsOnTheShareCanvasUntilClosed) {
    engine::Ref<AgoraEngine> share = AgoraEngine::Instance();
    ASSERT_TRUE(share);
    ASSERT_TRUE(share->transform()->parent());
    EXPECT_EQ(share->transform()->parent()->name(), "RootScreenShare");
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
    EXPECT_TRUE(facade->HasCommand(ScreenShareModule::Topic::IM_THIRD_CHANNEL_MSG));

    auto web = facade->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME);
    auto mediator = facade->RetrieveMediator<ScreenShareMediator>(ScreenShareMediator::NAME);
    engine::Ref<MovableWidget> window = Window();
    window->Init();
    window->sceneObject()->SetActive(true);
    web->SetMoveableWidget(window);
    // After this call the ShareParent instance must exist; it is asserted because its canvas is
    // dereferenced below as the exit panel's expected parent.
    web->OpenWebShareInputPanel(ShareType::Web);
    ASSERT_TRUE(ShareParent::s_Instance);
    web->CloseWebInputPanel();
    EXPECT_TRUE(window->boxCollider()->enabled());

    mediator->OpenExitPanel(true, window, "webview.first");
    // The reference is kept past CloseExitPanel: it tests false once the panel object is
    // destroyed, which is checked after one more frame.
    const engine::Ref<engine::SceneObject> panel = mediator->ExitPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->transform()->parent().Get(), ShareParent::s_Instance->canvas.Get());
    const engine::Ref<ShareExitPanelUI> exit = panel->GetComponent<ShareExitPanelUI>();
    ASSERT_TRUE(exit);
    // The true passed first to OpenExitPanel comes back here.
    EXPECT_TRUE(exit->CloseWeb());
    EXPECT_FALSE(exit->IsChannelMaster()) << "not the owner of a channel";
    EXPECT_FALSE(window->boxCollider()->enabled());
    mediator->CloseExitPanel();
    m_Host.RunFrames(1);
    EXPECT_FALSE(panel);
    EXPECT_TRUE(window->boxCollider()->enabled());

    ModuleRegistry::Unload(ScreenShareModule::NAME);
    m_Host.RunFrames(2);
    EXPECT_FALSE(mvc::Facade::HasCore(ScreenShareModule::NAME)) << "its commands go with the facade";
}

// Each pass opens the panel and the bar anew and then leaves the channel. The pass that keeps the
// window comes first, so closed holds 0 entries after it and 1 after the second without being
// cleared between them.
TEST_F(ScreenShareModuleTest, LeavingTheChannelTakesThePanelAndBarAwayAndClosesTheWindowWhenAsked) {
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::ScreenShareFacade();
    auto web = facade->RetrieveMediator<ScreenShareWebMediator>(ScreenShareWebMediator::NAME);
    engine::Ref<MovableWidget> window = Window();
    window->Init();
    window->sceneObject()->SetActive(true);
    std::vector<engine::Ref<MovableWidget>> closed;
    ShareBrowserState::RegisterCloseWeb([&closed](const engine::Ref<MovableWidget>& w) { closed.push_back(w); });
    for (const bool closeWeb : {false, true}) {
        SCOPED_TRACE(closeWeb);
        web->SetMoveableWidget(window);
        web->OpenWebShareInputPanel(ShareType::Web);
        const engine::Ref<engine::SceneObject> panel = web->shareEntry;
        const engine::Ref<engine::SceneObject> bar = web->GetShareBottomObj();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(bar);
        EXPECT_TRUE(bar->GetComponent<ShareWidgetBottomUI>());
        // The payload is a std::any holding a bool, and std::any_cast succeeds just for that exact
        // type.
        facade->SendNotification(ScreenShareMediator::k_LeaveChannelCallback, std::any(closeWeb));
        m_Host.RunFrames(1);
        EXPECT_FALSE(panel);
        EXPECT_FALSE(bar);
        EXPECT_EQ(closed.size(), closeWeb ? 1u : 0u);
        EXPECT_EQ(static_cast<bool>(web->m_MovableWidget), !closeWeb) << "a closed window is forgotten";
    }
    EXPECT_EQ(closed.front().Get(), window.Get());
    // The hook writes to the local list, so it is removed before the list goes out of scope.
    ShareBrowserState::RegisterCloseWeb(nullptr);
}

}  // namespace
}  // namespace dirudu
