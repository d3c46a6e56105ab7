// The waterfall's flexible view: one tab per browser window, only the selected tab's window
// shown, closing tabs and their windows, the add-tab object, the pooled tabs and the way back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "apps/browser/BrowserRegistrations.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "apps/browser/layout/Layout5.h"
#include "apps/browser/layout/WebFlexBrowserView.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/Constant.h"
#include "home/shell/WidgetManager.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/tests/window/WindowFixture.h"
#include "mvc/Facade.h"
#include "sdk/input/interaction/scan/WebSearchFromHome.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

// Counts the calls to the home's main menu, so that a test can tell whether leaving the waterfall
// brought the menu back.
class MenuCalls : public HomeShellCalls {
public:
    void HideMainMenu() override { ++hidden; }
    void ShowMainMenu() override { ++shown; }
    void SetIgnoreMenuCommand(bool) override {}
    int hidden = 0;
    int shown = 0;
};

// Loads the browser module afresh for each test and takes the flexible view from its mediator. The
// browser state, the tab pool and the menu calls are static, so both SetUp and TearDown bring them
// to a known state.
class FlexBrowserViewTest : public testing::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        BrowserRegistrations::Register();
        BrowserRegistrations::RegisterTemplates();
        // The pool and its count of created tabs are static; tabs left from an earlier test would
        // upset the comparison with the window limit.
        BrowserTabItemPool::Reset();
        m_Menu = std::make_shared<MenuCalls>();
        // Registered before the module loads, so no menu call of the browser is missed.
        HomeShellCalls::Register(m_Menu);
        m_Module = ModuleRegistry::Load(WebViewModule::NAME);
        ASSERT_TRUE(m_Module);
        // The tests start in the free state, so entering the waterfall is a real change of state.
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Freestyle;
        auto mediator = FacadeRefer::WebViewFacade()->RetrieveMediator<WebViewMediator>(WebViewMediator::NAME);
        ASSERT_TRUE(mediator);
        View = mediator->BrowserView();
        ASSERT_TRUE(View);
    }
    void TearDown() override {
        // The windows are closed and given two frames while the browser module is still loaded to
        // handle it.
        WidgetManager::Instance().CloseAllWidgets();
        Step(2);
        ModuleRegistry::Unload(WebViewModule::NAME);
        HomeShellCalls::Register(nullptr);
        BrowserTabItemPool::Reset();
        WebViewMediator::isOneWebMax = false;
        WebViewMediator::isOpeningWeb = false;
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
        WindowFixture::TearDown();
    }
    static void Send(const char* name, std::any body = {}) { FacadeRefer::WebViewFacade()->SendNotification(name, std::move(body)); }
    // Opens windows the way a search from the home does. The addresses differ (tab0, tab1, …), and
    // the result is the manager's own list of web windows, whose order the tests rely on.
    std::vector<Ref<MovableWidget>> OpenPages(int count) {
        for (int i = 0; i < count; ++i)
            Send(Constant::Event_WebViewModule_SearchFromHome,
                 WebSearchFromHome{"https://tab" + std::to_string(i) + ".example/", WebSearchFromHome::OpenAnimation::Normal});
        Step(2);
        return WidgetManager::Instance().GetCurrentOpenedWebWidgetList();
    }
    // Gives a copy of the strip as it is now; call it again after a tab is opened or closed, since
    // indices shift.
    std::vector<Ref<WebFlexBrowserTabItem>> Tabs() const { return View->m_BrowserTabUI->Items(); }
    // The window owns the content, so the pointer is good only while the window lives; null when
    // the window has a content of another class.
    static VODodIvorWidgetContent* Content(const Ref<MovableWidget>& window) {
        return dynamic_cast<VODodIvorWidgetContent*>(window->widgetContent.get());
    }
    // Reads each window's own active flag, in the order of the given list; a window destroyed in
    // the meantime counts as not shown.
    std::vector<bool> Visible(const std::vector<Ref<MovableWidget>>& windows) const {
        std::vector<bool> shown;
        for (const auto& window : windows) shown.push_back(window && window->sceneObject()->activeSelf());
        return shown;
    }
    // The index of the first selected tab in the strip, or -1 when none is selected.
    int Selected() const {
        const auto tabs = Tabs();
        for (std::size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i]->IsSelected()) return static_cast<int>(i);
        return -1;
    }

    Ref<WebFlexBrowserView> View;
    std::shared_ptr<MenuCalls> m_Menu;
    std::shared_ptr<Module> m_Module;
};

TEST_F(FlexBrowserViewTest, TheWaterfallShowsATabPerWindowWithTheSendersWindowAloneInView) {
    std::vector<Ref<MovableWidget>> windows = OpenPages(3);
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_FALSE(View->sceneObject()->activeSelf());
    // The body is the window that asks for the waterfall; its tab comes first and is the selected
    // one.
    Send(Constant::Event_WebViewModule_EnterWaterfallBrowserState, windows[2]);
    Step(2);
    EXPECT_TRUE(View->sceneObject()->activeSelf());
    ASSERT_EQ(Tabs().size(), 3u);
    const std::vector<VODodIvorWidgetContent*> order{Content(windows[2]), Content(windows[1]), Content(windows[0])};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Tabs()[i]->BindedWidgetContent(), order[i]) << "the sender first, then in list order";
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Visible(windows), (std::vector<bool>{false, false, true}));
    // The shown window hangs under the view's centre anchor and takes the waterfall's scale, so it
    // no longer stands at its place in the room.
    EXPECT_EQ(windows[2]->transform()->parent().Get(), View->m_CenterAnchor.Get());
    EXPECT_EQ(windows[2]->transform()->localScale(), View->MainInfo().widgetScaleInWaterfall);
    const Ref<engine::SceneObject>& add = View->m_BrowserTabUI->m_AddNewTabBtnGo;
    // With three windows open the add-tab object shows only if the limit is four or more.
    EXPECT_EQ(add->activeSelf(), 3 < WidgetManager::Instance().MaxOpenedWidgetNumber());
    EXPECT_EQ(add->transform()->GetSiblingIndex(), add->transform()->parent()->childCount() - 1) << "the add-tab object ends the strip";

    // Picking a tab shows its window alone.
    Tabs()[2]->OnSelect();
    EXPECT_EQ(Selected(), 2);
    // Tab 2 is bound to windows[0], so the first flag is the true one: strip order and list order
    // differ.
    EXPECT_EQ(Visible(windows), (std::vector<bool>{true, false, false}));

    // A snapshot event without a picture puts the default one back.
    Content(windows[0])->OnUIEvent_SnapshotChange.Invoke(engine::Object::New<engine::Texture2D>(16, 9, engine::TextureFormat::ARGB32, false));
    // The tab must have left its default picture here, or the check after the null event would
    // prove nothing.
    EXPECT_NE(Tabs()[2]->m_ItemMainImg->texture().Get(), Tabs()[2]->m_DefaultMainTexture.Get());
    Content(windows[0])->OnUIEvent_SnapshotChange.Invoke(nullptr);
    EXPECT_EQ(Tabs()[2]->m_ItemMainImg->texture().Get(), Tabs()[2]->m_DefaultMainTexture.Get());

    // A window reported twice has one tab.
    View->OnWebOpenInWaterfall(windows[1]);
    EXPECT_EQ(Tabs().size(), 3u);

    // Back to the free state every window shows at its place and the view goes.
    Send(Constant::Event_WebViewModule_EnterFreeBrowserState);
    Step(2);
    EXPECT_FALSE(View->sceneObject()->activeSelf());
    EXPECT_TRUE(Tabs().empty());
    for (const auto& window : windows) {
        // The whole hierarchy is asked, not just the window's flag: a window still hanging under
        // the hidden view would count as inactive.
        EXPECT_TRUE(window->sceneObject()->activeInHierarchy());
        EXPECT_NE(window->transform()->parent().Get(), View->m_CenterAnchor.Get());
    }
}

TEST_F(FlexBrowserViewTest, ClosingATabClosesItsWindowAndTheSelectionMovesBackward) {
    std::vector<Ref<MovableWidget>> windows = OpenPages(3);
    ASSERT_EQ(windows.size(), 3u);
    Send(Constant::Event_WebViewModule_EnterWaterfallBrowserState, windows[0]);
    Step(2);
    ASSERT_EQ(Tabs().size(), 3u);
    // Clicks the close button of the tab now at this index, then runs two frames so the window's
    // closing reaches the strip and the manager.
    const auto close = [&](int index) {
        Tabs()[static_cast<std::size_t>(index)]->m_CloseBtn->Click();
        Step(2);
    };

    // The selected middle tab of three: the first is selected.
    Tabs()[1]->OnSelect();
    close(1);
    EXPECT_EQ(WidgetManager::Instance().GetCurrentOpenedWebWidgetCount(), 2);
    // Closing selected tab 1 of 0, 1, 2 leaves two tabs, and the selection moves back to index 0,
    // which is the sender windows[0].
    ASSERT_EQ(Tabs().size(), 2u);
    EXPECT_EQ(Selected(), 0);
    EXPECT_TRUE(windows[0]->sceneObject()->activeSelf());

    // A tab that is not selected: the selection stays.
    close(1);
    ASSERT_EQ(Tabs().size(), 1u);
    EXPECT_EQ(Selected(), 0);
    // The menu must stay away as long as a tab is left; it comes back only with the close of the
    // last one.
    EXPECT_EQ(m_Menu->shown, 0);

    // The last tab: back to the free state with the main menu.
    close(0);
    EXPECT_TRUE(Tabs().empty());
    EXPECT_EQ(WidgetManager::Instance().GetCurrentOpenedWebWidgetCount(), 0);
    EXPECT_EQ(m_Menu->shown, 1);
    EXPECT_NE(WebViewMediator::CurrentWebBrowserState, WebBrowserState::Waterfall);
}

TEST_F(FlexBrowserViewTest, ClosingTheSelectedFirstTabSelectsTheNewFirstAndNewWindowsBecomeSelectedTabs) {
    std::vector<Ref<MovableWidget>> windows = OpenPages(2);
    Send(Constant::Event_WebViewModule_EnterWaterfallBrowserState, windows[0]);
    Step(2);
    // There is no tab before the first to move back to, so of the two tabs the second slides to
    // index 0 and is selected there.
    Tabs()[0]->m_CloseBtn->Click();
    Step(2);
    ASSERT_EQ(Tabs().size(), 1u);
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(Tabs()[0]->BindedWidgetContent(), Content(windows[1]));
    EXPECT_TRUE(windows[1]->sceneObject()->activeSelf());

    // A new tab in the waterfall opens at the centre anchor and is the selected last tab.
    Send(Constant::Event_WebViewModule_AddNewTab, WebViewMediator::NewTabBody{WebViewBrowseMode::Normal, Vector3(0, 0, 2), Vector3::one});
    Step(2);
    ASSERT_EQ(Tabs().size(), 2u);
    EXPECT_EQ(Selected(), 1);
    // The window shown until now has to give way to the new tab's, as one window is in view at a
    // time.
    EXPECT_FALSE(windows[1]->sceneObject()->activeSelf());
}

TEST_F(FlexBrowserViewTest, TheAddTabObjectHidesAtTheLimitAndTabsArePooledAcrossVisits) {
    const int limit = WidgetManager::Instance().MaxOpenedWidgetNumber();
    // Opens exactly as many windows as are allowed, which needs every tab made in advance and
    // leaves no room for a new one.
    std::vector<Ref<MovableWidget>> windows = OpenPages(limit);
    ASSERT_EQ(static_cast<int>(windows.size()), limit);
    Send(Constant::Event_WebViewModule_EnterWaterfallBrowserState, windows[0]);
    Step(2);
    EXPECT_EQ(static_cast<int>(Tabs().size()), limit);
    EXPECT_FALSE(View->m_BrowserTabUI->m_AddNewTabBtnGo->activeSelf()) << "no new tab past the limit";
    // Taken while all tabs are in use: it equals the limit, so filling the strip took nothing
    // beyond the prepared stock.
    const int made = BrowserTabItemPool::CreatedCount();
    EXPECT_EQ(made, limit) << "the limit's tabs are made in advance";
    // Leaving gives the tabs back to the pool and entering takes them out again; if leaving lost
    // some, the second entry would have to create more and the count would rise.
    for (int visit = 0; visit < 2; ++visit) {
        Send(Constant::Event_WebViewModule_EnterFreeBrowserState);
        Step(1);
        Send(Constant::Event_WebViewModule_EnterWaterfallBrowserState, windows[0]);
        Step(1);
    }
    EXPECT_EQ(BrowserTabItemPool::CreatedCount(), made) << "no tab is made again";
}

}  // namespace
}  // namespace dirudu
