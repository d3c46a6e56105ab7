// The browser home page: the shared pool, the bookmark and recent-page tiles, the incognito look,
// the search field and what the wearer's picks send to the window.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "apps/browser/BrowserRegistrations.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "apps/browser/homepage/CommonSearchBarUI.h"
#include "apps/browser/homepage/WebSquareMXButton.h"
#include "apps/browser/homepage/WebViewBookmarkLayout.h"
#include "apps/browser/homepage/WebViewHomePageUI.h"
#include "apps/browser/homepage/WebViewHomePageUIPool.h"
#include "apps/browser/homepage/WebViewRecentlyBrowsedLayout.h"
#include "apps/browser/proxy/WebViewHistoryProxy.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "apps/browser/window/WebWindowMessages.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/EventCenter.h"
#include "framework/messages/MessageHandler.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/Constant.h"
#include "home/frame/model/FrameInfo.h"
#include "home/shell/WidgetManager.h"
#include "apps/browser/tests/support/BrowserWindowFixture.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;
using M = WebWindowMessages;
using InfoList = WebViewHistoryProxy::EntryList;

// What reaches the browser module: the names and bodies, in order.
class NotificationLog : public mvc::Mediator {
public:
    // TearDown removes the mediator by this same name; change both together.
    NotificationLog() : mvc::Mediator("NotificationLog") {}
    // The facade delivers only the names listed here, so a test that wants to count another
    // notification has to add it first.
    std::vector<std::string> ListNotificationInterests() const override {
        return {Constant::Event_WebViewModule_HomePageFillData, Constant::Event_WebViewModule_RemoveBookmark};
    }
    // Both vectors grow together: the body of names[i] is bodies[i].
    void HandleNotification(const mvc::Notification& notification) override {
        names.push_back(notification.Name());
        bodies.push_back(notification.Body());
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const std::string& sent : names) count += sent == name ? 1 : 0;
        return count;
    }
    std::vector<std::string> names;
    std::vector<std::any> bodies;
};

// What the page sends to its window, with the search field's text at that moment.
class SentToWindow : public MessageHandler::IHandler {
public:
    // The page is kept so that its search field can be read in the middle of a send.
    explicit SentToWindow(Ref<WebViewHomePageUI> page) : m_Page(std::move(page)) {}
    void HandleMessage(MessageHandler::Message& message) override {
        names.push_back(message.Name());
        // The pointer form of any_cast gives null for a body that is not a string instead of
        // throwing; such a body is noted as "<no text>", which keeps the three vectors the same
        // length.
        const auto* text = std::any_cast<std::string>(&message.Body());
        bodies.push_back(text ? *text : std::string("<no text>"));
        // Read while the message is being handled, which is what tells a field emptied before the
        // send from one emptied after it.
        fieldAtSend.push_back(m_Page->searchBar->m_InputField->text());
    }
    std::vector<std::string> names, bodies, fieldAtSend;

private:
    Ref<WebViewHomePageUI> m_Page;
};

// Opens browser windows with the module loaded and a log of the notifications that reach it. The
// home page pool and the browser state are static, so they are set before each test and put back
// after it.
class HomePageTest : public testing::BrowserWindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        BrowserRegistrations::Register();
        BrowserRegistrations::RegisterTemplates();
        // Pages waiting from an earlier test would be handed out here with their old tiles, and
        // the pool's count would be off.
        WebViewHomePageUIPool::Reset();
        m_Module = ModuleRegistry::Load(WebViewModule::NAME);
        ASSERT_TRUE(m_Module);
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Freestyle;
        m_Log = std::make_shared<NotificationLog>();
        // Possible only after the module is loaded, because the log joins the module's facade.
        FacadeRefer::WebViewFacade()->RegisterMediator(m_Log);
    }
    void TearDown() override {
        // Closing windows return their pages to the pool, so this and its two frames come before
        // the module is unloaded and the pool reset.
        WidgetManager::Instance().CloseAllWidgets();
        Step(2);
        // If SetUp stopped at a module that did not load, there may be no facade to remove the log
        // from.
        if (mvc::Facade::HasCore(WebViewModule::NAME)) FacadeRefer::WebViewFacade()->RemoveMediator("NotificationLog");
        ModuleRegistry::Unload(WebViewModule::NAME);
        WebViewHomePageUIPool::Reset();
        WebViewMediator::CurrentWebBrowserState = WebBrowserState::Around;
        WindowFixture::TearDown();
    }

    static std::shared_ptr<AppInfo> Web(const std::string& label, const std::string& url) {
        // The count runs on across tests, so each entry has a package name of its own, even when
        // two share an address.
        static int count = 0;
        return testing::WebEntry(label, "webview.home" + std::to_string(++count), url);
    }
    // The frame proxy's news of a bookmark frame added or removed.
    static void Frame(const char* event, const std::shared_ptr<AppInfo>& entry, FrameType type = FrameType::WrapAppInfo) {
        // Goes through the event centre, where the frame proxy's events are heard, so no real
        // frame has to be made; the entry is passed on as the same object, which is what tiles are
        // matched by.
        auto frame = std::make_shared<FrameInfo>(entry);
        frame->frameType = type;
        EventCenter::Instance()->DispatchEvent(event, {}, frame);
    }
    // A history entry made in memory, with no file behind it; the label is "Page " and the
    // address.
    static std::shared_ptr<WebViewRecentlyBrowsedInfo> Recent(const std::string& url, bool snapshot = false) {
        auto info = std::make_shared<WebViewRecentlyBrowsedInfo>();
        info->label = "Page " + url;
        info->url = url;
        // An entry destroys its snapshot when it is cleared or given another, so every entry gets
        // a texture of its own.
        if (snapshot) info->SetSnapshotTexture(engine::Object::New<engine::Texture2D>(32, 18, engine::TextureFormat::ARGB32, false), 1);
        return info;
    }
    // The list runs from recent0 upward; a count of 0 gives an empty list, not a null one.
    static std::shared_ptr<InfoList> Recents(int count) {
        auto list = std::make_shared<InfoList>();
        for (int i = 0; i < count; ++i) list->push_back(Recent("https://recent" + std::to_string(i) + ".example/"));
        return list;
    }
    // The entries in tile order. Comparing the result compares shared pointers, so two entries
    // with equal label and address still count as different.
    static std::vector<std::shared_ptr<AppInfo>> TileEntries(const Ref<WebViewBookmarkLayout>& layout) {
        std::vector<std::shared_ptr<AppInfo>> entries;
        for (const auto& item : layout->Items()) entries.push_back(item->RelatedAppInfo());
        return entries;
    }

    std::shared_ptr<Module> m_Module;
    std::shared_ptr<NotificationLog> m_Log;
};

// Follows one page through two windows: filled on its first use, pooled when the window closes,
// told of two bookmarks while it waits, then shown again without a second fill.
TEST_F(HomePageTest, AClosingWindowsPageServesTheNextWindowFilledOnceWithTheBookmarksOfTheMeantime) {
    Ref<MovableWidget> first = Open(Web("Browser", ""));
    Ref<WebViewHomePageUI> page = Content(first).homePage();
    ASSERT_TRUE(page);
    EXPECT_EQ(WebViewHomePageUIPool::WaitingCount(), 0) << "the page made in advance is the one in use";
    EXPECT_TRUE(page->IsDataFiled()) << "the browser module fills a new page";
    // The fill is asked for once in the page's life; this count is compared again after the second
    // window has opened.
    EXPECT_EQ(m_Log->Count(Constant::Event_WebViewModule_HomePageFillData), 1);
    EXPECT_TRUE(page->HasEffectPlayed());

    // Holding the window keeps the page from scrolling.
    Content(first).OnPickUp();
    EXPECT_TRUE(page->scrollViewFocusReceiver->IgnoreScrolling);
    Content(first).OnDrop();
    EXPECT_FALSE(page->scrollViewFocusReceiver->IgnoreScrolling);

    WidgetManager::Instance().CloseAllWidgets();
    Step(2);
    // A Ref to a destroyed object tests false, so this tells pooling from destruction.
    ASSERT_TRUE(page) << "pooled, not destroyed";
    EXPECT_FALSE(page->sceneObject()->activeSelf());
    EXPECT_FALSE(page->HasEffectPlayed());
    EXPECT_EQ(WebViewHomePageUIPool::WaitingCount(), 1);

    const std::shared_ptr<AppInfo> early = Web("Early", "https://early.example/");
    const std::shared_ptr<AppInfo> late = Web("Late", "https://late.example/");
    // The page is inactive and without a window now, yet it has to go on following the bookmark
    // events, because nothing fills it again.
    Frame(Constant::Event_FrameInfoProxy_OnFrameInfoAdded, early);
    Frame(Constant::Event_FrameInfoProxy_OnFrameInfoAdded, late);

    Ref<MovableWidget> second = Open(Web("Browser", ""));
    EXPECT_EQ(Content(second).homePage().Get(), page.Get());
    EXPECT_TRUE(page->sceneObject()->activeInHierarchy());
    EXPECT_EQ(m_Log->Count(Constant::Event_WebViewModule_HomePageFillData), 1) << "no second fill";
    EXPECT_TRUE(page->HasEffectPlayed()) << "the entry animation plays again";
    // A position left of zero means the slide has been started over; a title left from the first
    // showing would rest at its end place.
    EXPECT_LT(page->fadeInEffect->bookmarksTitle->anchoredPosition().x, 0.0f) << "the title slides in from the left again";
    // Late was added after Early and therefore stands first: a newly added bookmark goes to the
    // front.
    EXPECT_EQ(TileEntries(page->bookmarkLayout), (std::vector<std::shared_ptr<AppInfo>>{late, early}));

    // The page answers for its new window.
    auto sent = std::make_shared<SentToWindow>(page);
    // Replaces the handler the window gave the page, so what a tile sends lands in the log and not
    // in the window.
    page->SetWidgetContentHandler(std::make_shared<MessageHandler>(*sent));
    page->bookmarkLayout->ItemOf(early)->itemButton->onClick.Invoke();
    EXPECT_EQ(sent->names, (std::vector<std::string>{M::EVENT_ON_SEARCH}));
    EXPECT_EQ(sent->bodies, (std::vector<std::string>{"https://early.example/"}));
}

TEST_F(HomePageTest, APageReturnedToAFullPoolIsDestroyed) {
    std::vector<Ref<WebViewHomePageUI>> pages;
    // One more than the pool holds: with a capacity of 100 the index runs from 0 to 100, which
    // makes 101 pages.
    for (int i = 0; i <= WebViewHomePageUIPool::Capacity; ++i) pages.push_back(WebViewHomePageUIPool::SpawnHomePageUI());
    EXPECT_EQ(WebViewHomePageUIPool::WaitingCount(), 0);
    for (const auto& page : pages) WebViewHomePageUIPool::UnSpawnHomePageUI(page);
    // A null page is ignored: it takes no place in the pool, as the count below shows.
    WebViewHomePageUIPool::UnSpawnHomePageUI(nullptr);
    // The page turned away is destroyed with the frame, so a frame has to pass before its Ref is
    // tested.
    Step(1);
    EXPECT_EQ(WebViewHomePageUIPool::WaitingCount(), WebViewHomePageUIPool::Capacity);
    for (int i = 0; i < WebViewHomePageUIPool::Capacity; ++i) EXPECT_TRUE(pages[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(pages.back()) << "the 101st is destroyed";
    // The pages were returned in the order of the vector, so the first of them has waited longest
    // and is handed out next.
    EXPECT_EQ(WebViewHomePageUIPool::SpawnHomePageUI().Get(), pages.front().Get()) << "first in, first out";
}

TEST_F(HomePageTest, AnIncognitoPageHidesSearchAndRecentPagesButKeepsTheBookmarks) {
    Ref<WebViewHomePageUI> page = WebViewHomePageUIPool::SpawnHomePageUI();
    // Two recent pages are filled in first: the row is hidden without any, and its disappearance
    // in incognito would then prove nothing.
    page->FillData({Recents(2), {Web("Mark", "https://mark.example/")}});
    Step(1);
    // Asks the object's own flag, which is what the browse mode sets, whatever the state of its
    // parents.
    const auto shown = [](const Ref<engine::SceneObject>& object) { return object->activeSelf(); };
    EXPECT_TRUE(shown(page->searchBarLayoutGo));
    EXPECT_FALSE(shown(page->incognitoTipLayoutGo));
    EXPECT_TRUE(shown(page->recentlyBrowsedLayout->sceneObject()));

    page->SetBrowseMode(WebViewBrowseMode::Incognito);
    EXPECT_FALSE(shown(page->searchBarLayoutGo));
    EXPECT_TRUE(shown(page->incognitoTipLayoutGo));
    EXPECT_FALSE(shown(page->recentlyBrowsedLayout->sceneObject()));
    EXPECT_TRUE(shown(page->bookmarkLayout->sceneObject()));
    EXPECT_EQ(page->backgroundImg->sprite().Get(), page->incognitoModeBgSprite.Get());
    EXPECT_EQ(page->backgroundImg->color(), WebViewHomePageUI::m_DefaultBgColor);
    // Three recent pages would show the row on a normal page, so the fill must heed the browse
    // mode. It also empties the bookmarks.
    page->FillData({Recents(3), {}});
    EXPECT_FALSE(shown(page->recentlyBrowsedLayout->sceneObject())) << "a history refresh does not bring it back";

    page->SetBrowseMode(WebViewBrowseMode::Normal);
    EXPECT_TRUE(shown(page->searchBarLayoutGo));
    // The row comes back by itself, from the three pages filled in while it was hidden.
    EXPECT_TRUE(shown(page->recentlyBrowsedLayout->sceneObject()));
    EXPECT_EQ(page->backgroundImg->sprite().Get(), page->normalModeBgSprite.Get());
}

TEST_F(HomePageTest, TheSearchFieldSendsOnlyAQueryAndEmptiesItselfFirst) {
    Ref<WebViewHomePageUI> page = WebViewHomePageUIPool::SpawnHomePageUI();
    Step(1);
    auto sent = std::make_shared<SentToWindow>(page);
    const Ref<engine::InputField>& field = page->searchBar->m_InputField;
    // No handler is set yet; ending an edit then must do no harm.
    field->onEndEdit().Invoke(std::string());
    page->SetWidgetContentHandler(std::make_shared<MessageHandler>(*sent));
    field->SetText("");
    // Again an empty query, now with a handler to receive it, so the empty log means that the bar
    // held it back.
    field->onEndEdit().Invoke(std::string());
    EXPECT_TRUE(sent->names.empty());
    field->SetText("dirudu glasses");
    // Invoked by hand, as when the wearer finishes typing; the text goes along as the argument, so
    // it survives the emptying of the field.
    field->onEndEdit().Invoke(field->text());
    EXPECT_EQ(sent->names, (std::vector<std::string>{M::EVENT_ON_SEARCH}));
    EXPECT_EQ(sent->bodies, (std::vector<std::string>{"dirudu glasses"}));
    EXPECT_EQ(sent->fieldAtSend, (std::vector<std::string>{""})) << "emptied before the message";

    // The placeholder gives way while the wearer types.
    field->ActivateInputField();
    // The field takes the focus over the next frames, so the placeholder is looked at after two of
    // them.
    Step(2);
    EXPECT_FALSE(field->placeholder()->sceneObject()->activeSelf());
    field->DeactivateInputField();
    Step(2);
    EXPECT_TRUE(field->placeholder()->sceneObject()->activeSelf());
}

TEST_F(HomePageTest, TheRecentRowShowsTheFirstFourPagesAndHidesWithoutAny) {
    Ref<WebViewHomePageUI> page = WebViewHomePageUIPool::SpawnHomePageUI();
    const Ref<WebViewRecentlyBrowsedLayout>& row = page->recentlyBrowsedLayout;
    // Each list is filled into the same row in turn. Six pages are cut to four, null counts as
    // empty, and the last case shows that a hidden row and its tiles come back.
    const struct {
        std::shared_ptr<InfoList> list;
        int shown;
    } cases[] = {{Recents(6), 4}, {Recents(2), 2}, {Recents(0), 0}, {nullptr, 0}, {Recents(4), 4}};
    for (const auto& c : cases) {
        row->FillData(c.list);
        // The tiles are made once and switched on or off; a fill neither adds nor removes any.
        ASSERT_EQ(row->Items().size(), 4u) << "always four tiles";
        EXPECT_EQ(row->TotalItemsCount(), c.shown);
        EXPECT_EQ(row->sceneObject()->activeSelf(), c.shown > 0);
        for (int i = 0; i < 4; ++i) {
            const Ref<WebViewRecentlyBrowsedItem>& tile = row->Items()[static_cast<std::size_t>(i)];
            EXPECT_EQ(tile->sceneObject()->activeSelf(), i < c.shown) << c.shown << " tile " << i;
            // Besides skipping the hidden tiles, this keeps the null list from being dereferenced:
            // its shown count is 0.
            if (i < c.shown) {
                EXPECT_EQ(tile->RecentlyBrowsedInfo(), (*c.list)[static_cast<std::size_t>(i)]);
            }
        }
    }

    // A page without a snapshot shows the placeholder over the template's colour and the default
    // icon; with one the snapshot at full white.
    auto list = std::make_shared<InfoList>(InfoList{Recent("https://plain.example/"), Recent("https://shot.example/", true)});
    row->FillData(list);
    const Ref<WebViewRecentlyBrowsedItem> plain = row->Items()[0];
    const Ref<WebViewRecentlyBrowsedItem> shot = row->Items()[1];
    EXPECT_TRUE(plain->placeHoldIconGo->activeSelf());
    EXPECT_EQ(plain->itemButton->MainImage()->color(), plain->CachedColor());
    // The template's colour has to differ from white, or the two looks could not be told apart by
    // colour.
    EXPECT_NE(plain->CachedColor(), engine::Color::white);
    // Without this the next check would also pass with no icon on either side.
    ASSERT_TRUE(plain->defaultFaviconTexture);
    EXPECT_EQ(plain->itemButton->m_IconImg->texture().Get(), plain->defaultFaviconTexture.Get());
    EXPECT_FALSE(shot->placeHoldIconGo->activeSelf());
    EXPECT_EQ(shot->itemButton->MainImage()->color(), engine::Color::white);
    EXPECT_EQ(shot->itemButton->MainImage()->texture().Get(), (*list)[1]->GetSnapshotTexture().Get());
}

TEST_F(HomePageTest, ARecentTileOpensItsPageAndItsCloseRemovesItFromTheHistory) {
    std::shared_ptr<WebViewHistoryProxy> history =
        FacadeRefer::WebViewFacade()->RetrieveProxy<WebViewHistoryProxy>(WebViewHistoryProxy::NAME);
    ASSERT_TRUE(history);
    // Both visits are in the history before the window opens, so the page gets them with its first
    // fill. They come without icon and snapshot.
    history->OnWebViewLoad("https://one.example/", "One", "", {}, nullptr);
    history->OnWebViewLoad("https://two.example/", "Two", "", {}, nullptr);
    Ref<MovableWidget> widget = Open(Web("Browser", ""));
    Ref<WebViewHomePageUI> page = Content(widget).homePage();
    ASSERT_TRUE(page);
    const Ref<WebViewRecentlyBrowsedLayout>& row = page->recentlyBrowsedLayout;
    // Stops the test here if the row is not filled, since the tiles' entries are read next.
    ASSERT_EQ(row->TotalItemsCount(), 2);
    EXPECT_EQ(row->Items()[0]->RecentlyBrowsedInfo()->url, "https://two.example/") << "newest first";

    auto sent = std::make_shared<SentToWindow>(page);
    page->SetWidgetContentHandler(std::make_shared<MessageHandler>(*sent));
    // Tile 1 is the older visit, "One"; its click sends the address of its entry, not its label.
    row->Items()[1]->itemButton->onClick.Invoke();
    EXPECT_EQ(sent->bodies, (std::vector<std::string>{"https://one.example/"}));

    // The close goes from the tile to the history, which drops "Two"; the row is then filled anew
    // without a call from the test.
    row->Items()[0]->itemButton->onCloseButtonClick.Invoke();
    EXPECT_EQ(history->GetRecentlyBrowsedInfoList()->size(), 1u);
    EXPECT_EQ(row->TotalItemsCount(), 1) << "refilled from the history's refresh";
    // "One" has moved up from tile 1 to tile 0, which leaves tile 1 without an entry and hidden.
    EXPECT_EQ(row->Items()[0]->RecentlyBrowsedInfo()->url, "https://one.example/");
    EXPECT_FALSE(row->Items()[1]->sceneObject()->activeSelf());
}

TEST_F(HomePageTest, BookmarkTilesFollowEntryIdentityAndGoOnlyWithTheirFrame) {
    Ref<WebViewHomePageUI> page = WebViewHomePageUIPool::SpawnHomePageUI();
    const Ref<WebViewBookmarkLayout>& marks = page->bookmarkLayout;
    const std::shared_ptr<AppInfo> a = Web("A", "https://same.example/");
    // The same address as the entry before but another object; the two must have separate tiles
    // throughout.
    const std::shared_ptr<AppInfo> b = Web("B", "https://same.example/");
    const std::shared_ptr<AppInfo> c = Web("C", "https://c.example/");
    // The entry listed twice gets one tile, while the second entry of that address gets its own:
    // a, a, b gives a, b.
    page->FillData({Recents(0), {a, a, b}});
    EXPECT_EQ(TileEntries(marks), (std::vector<std::shared_ptr<AppInfo>>{a, b})) << "one tile an entry, in list order";
    EXPECT_TRUE(marks->sceneObject()->activeSelf());

    // Only wrapped web entries count; a later bookmark goes first.
    Frame(Constant::Event_FrameInfoProxy_OnFrameInfoAdded, Web("Clock", "https://clock.example/"), FrameType::Recommend);
    // A wrapped frame like those of the bookmarks, but around a native application: the entry's
    // type has to be checked as well as the frame's.
    auto app = std::make_shared<AppInfo>(APPType::Native, "App", "pkg.app", "");
    Frame(Constant::Event_FrameInfoProxy_OnFrameInfoAdded, app);
    Frame(Constant::Event_FrameInfoProxy_OnFrameInfoAdded, c);
    // The repeated event for an entry that has a tile must not add a second one or change the
    // order.
    Frame(Constant::Event_FrameInfoProxy_OnFrameInfoAdded, c);
    EXPECT_EQ(TileEntries(marks), (std::vector<std::shared_ptr<AppInfo>>{c, a, b}));
    EXPECT_EQ(marks->ItemOf(c)->itemButton->m_NameTxt->text(), "C");

    // A close asks the browser; the tile stays until the frame goes.
    marks->ItemOf(a)->itemButton->onCloseButtonClick.Invoke();
    ASSERT_EQ(m_Log->Count(Constant::Event_WebViewModule_RemoveBookmark), 1);
    // Null if the body holds another type; the entry is expected as the shared pointer itself.
    const auto* removed = std::any_cast<std::shared_ptr<AppInfo>>(&m_Log->bodies.back());
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, a);
    EXPECT_TRUE(marks->ItemOf(a));
    // A new entry with the label changed and the address of two tiles; matching by address would
    // wrongly take one of them away.
    Frame(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved, Web("A copy", "https://same.example/"));
    EXPECT_EQ(marks->Count(), 3) << "another entry of the same address has no tile";
    Frame(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved, a);
    // The tile of b stays although its address is that of the removed entry, and the order of the
    // others is kept.
    EXPECT_EQ(TileEntries(marks), (std::vector<std::shared_ptr<AppInfo>>{c, b}));
    Frame(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved, b);
    Frame(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved, c);
    EXPECT_FALSE(marks->sceneObject()->activeSelf()) << "an empty list hides";
}

// Drives the tile's two interactive items, the tile itself and its close button, and looks at the
// result after enough frames for the scaling to finish. Hover acts on the first root and the
// picture, a press on the second root.
TEST_F(HomePageTest, ATileGrowsWhilePointedAtOrItsCloseButtonAndShrinksOnceLeft) {
    Ref<WebViewHomePageUI> page = WebViewHomePageUIPool::SpawnHomePageUI();
    page->FillData({Recents(0), {Web("A", "https://a.example/")}});
    Step(1);
    Ref<WebSquareMXButton> tile = page->bookmarkLayout->Items().front()->itemButton;
    ASSERT_TRUE(tile);
    EXPECT_FALSE(tile->m_CloseBtn->activeSelf());
    tile->m_InteractiveItem->Hover();
    // Thirty frames let the growth run to its end, so that the scales can be compared with their
    // final values.
    Step(30);
    EXPECT_TRUE(tile->IsHovering());
    EXPECT_TRUE(tile->m_CloseBtn->activeSelf());
    EXPECT_NEAR(tile->m_FirstRoot->localScale().x, WebSquareMXButton::HoverScale, 1e-3f);
    EXPECT_NEAR(tile->MainImage()->transform()->localScale().x, WebSquareMXButton::HoverPictureScale, 1e-3f);

    // From the tile onto its close button.
    tile->m_InteractiveItem->Out();
    // No frame passes between leaving the tile and reaching the button, so the tile has to stay
    // grown; otherwise the close button would vanish just as the wearer points at it.
    tile->m_CloseBtnInteractiveItem->Hover();
    Step(30);
    EXPECT_TRUE(tile->IsHovering());
    EXPECT_TRUE(tile->m_CloseBtn->activeSelf());
    EXPECT_NEAR(tile->m_FirstRoot->localScale().x, WebSquareMXButton::HoverScale, 1e-3f);

    // The picture is pushed off its centre by hand, so that its return to zero below is the tile's
    // doing.
    tile->MainImage()->transform()->SetLocalPosition(Vector3(3, 4, 0));
    // Neither item is pointed at any more, and only now may the tile shrink and hide its button.
    tile->m_CloseBtnInteractiveItem->Out();
    Step(30);
    EXPECT_FALSE(tile->IsHovering());
    EXPECT_FALSE(tile->m_CloseBtn->activeSelf());
    EXPECT_NEAR(tile->m_FirstRoot->localScale().x, 1.0f, 1e-3f);
    EXPECT_EQ(tile->MainImage()->transform()->localPosition(), Vector3::zero) << "the picture is centred again";

    // A press sinks the tile, the release brings it back.
    tile->m_InteractiveItem->Down();
    // Pressed without hovering, so the first root stays at rest and the change is seen on the
    // second root alone.
    Step(20);
    EXPECT_NEAR(tile->m_SecondRoot->localScale().x, WebSquareMXButton::PressScale, 1e-3f);
    tile->m_InteractiveItem->Up();
    Step(20);
    EXPECT_NEAR(tile->m_SecondRoot->localScale().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace dirudu
