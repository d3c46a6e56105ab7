/*
 * Runs the home page: fills its lists, switches between normal and incognito looks and reports
 * what the wearer wants to open. FillData works once and also starts listening on the event bus,
 * which then keeps bookmarks and recent pages current. Typed text, a clicked bookmark and a
 * clicked recent page all end in Search, which sends one message to the window's handler. The
 * entry animation is a separate component, started when the page is enabled for the first time
 * after being made or returned to the pool.
 */
#include "apps/browser/homepage/WebViewHomePageUI.h"

#include "apps/browser/WebViewMediator.h"
#include "apps/browser/homepage/CommonSearchBarUI.h"
#include "apps/browser/homepage/WebViewBookmarkLayout.h"
#include "apps/browser/homepage/WebViewRecentlyBrowsedLayout.h"
#include "apps/browser/proxy/WebViewHistoryProxy.h"
#include "apps/browser/window/WebWindowMessages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/applist/AppInfo.h"
#include "framework/messages/MessageHandler.h"
#include "framework/settings/Constant.h"
#include "home/frame/model/FrameInfo.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "tween/Ease.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"
#include "tween/UITweens.h"

namespace dirudu {

// --- Entry animation ---------------------------------------------------------------------------

void WebViewHomePageFadeInEffect::DoEffect() {
    // Half the list width is the resting x of titles and lists. With lists 1060 wide it is 530;
    // without a bookmark list it falls back to 0.
    m_Width = bookmarksLayout ? bookmarksLayout->sizeDelta().x * 0.5f : 0.0f;
    if (m_EffectSequence) m_EffectSequence.Kill();
    m_EffectSequence = tween::Sequence::Create();
    // The first step places everything at its start and the second slides it in from there, so
    // they must run in this order. The slides and the turn are tweens of their own, started inside
    // the callbacks.
    m_EffectSequence.AppendCallback([this] { FirstEffect(); })
        .AppendInterval(0.01f)
        .AppendCallback([this] { SecondEffect(); })
        .SetLink(sceneObject());
}

void WebViewHomePageFadeInEffect::FirstEffect() {
    // Tweens left from an earlier run would go on pulling at the same rects, so they are ended
    // before new start positions are set.
    for (const engine::Ref<engine::RectTransform>& rect :
         {searchBar, recentlyBrowsedTitle, recentlyBrowsedLayout, bookmarksTitle, bookmarksLayout})
        if (rect) tween::TweenManager::Kill(rect);
    if (searchBar) {
        if (engine::Ref<engine::Transform> turn = searchBar->transform()) {
            tween::TweenManager::Kill(turn);
            // Turned by 90 degrees the bar is seen edge-on; it then swings round to face the
            // wearer.
            turn->SetLocalEulerAngles(engine::Vector3(-90.0f, 0, 0));
            tween::LocalRotate(turn, engine::Vector3::zero, SearchBarTurnSeconds).SetEase(tween::Ease::OutSine);
        }
    }
    // With a half width of 530 the titles start at -530 and the lists at 1590, one full width to
    // the left and right of their resting place. Only x changes; y stays as the layout set it.
    for (const engine::Ref<engine::RectTransform>& title : {recentlyBrowsedTitle, bookmarksTitle})
        if (title) title->SetAnchoredPosition({m_Width - 2 * m_Width, title->anchoredPosition().y});
    for (const engine::Ref<engine::RectTransform>& list : {recentlyBrowsedLayout, bookmarksLayout})
        if (list) list->SetAnchoredPosition({m_Width + 2 * m_Width, list->anchoredPosition().y});
}

void WebViewHomePageFadeInEffect::SecondEffect() {
    for (const engine::Ref<engine::RectTransform>& rect : {recentlyBrowsedTitle, recentlyBrowsedLayout, bookmarksTitle, bookmarksLayout})
        if (rect) tween::AnchorPos(rect, {m_Width, rect->anchoredPosition().y}, SlideSeconds).SetEase(tween::Ease::OutExpo);
}

void WebViewHomePageFadeInEffect::OnDestroy() {
    if (m_EffectSequence) m_EffectSequence.Kill();
}

// --- The page ----------------------------------------------------------------------------------

void WebViewHomePageUI::Awake() { Init(); }

void WebViewHomePageUI::Init() {
    if (m_Inited) return;
    m_Inited = true;
    if (scrollViewFocusReceiver) scrollViewFocusReceiver->TouchScrollUnit = TouchScrollUnit;
    if (searchBar) searchBar->OnSubmit.Subscribe([this](const std::string& query) { SearchBar_OnSubmit(query); });
}

void WebViewHomePageUI::FillData(const WebViewHomePageData& data) {
    if (m_IsDataFiled) return;
    Init();
    // Listening begins with the first fill, so a page that was never filled has nothing to
    // unsubscribe in OnDestroy.
    Listen(true);
    if (recentlyBrowsedLayout) {
        recentlyBrowsedLayout->FillData(data.recentlyVisitedInfoList);
        recentlyBrowsedLayout->OnOpenRecentlyBrowsedWebView = [this](const std::string& url) { OnOpenRecentlyBrowsedWebView(url); };
    }
    if (bookmarkLayout) {
        bookmarkLayout->FillData(data.bookmarkInfoList);
        bookmarkLayout->OnOpenBookmark = [this](const std::shared_ptr<AppInfo>& entry) { OnOpenBookmark(entry); };
    }
    // Guards the whole method: a second call changes nothing, and later changes reach the layouts
    // through the bus handlers.
    m_IsDataFiled = true;
}

void WebViewHomePageUI::SetBrowseMode(WebViewBrowseMode mode) {
    m_BrowseMode = mode;
    const bool incognito = mode == WebViewBrowseMode::Incognito;
    if (searchBarLayoutGo) searchBarLayoutGo->SetActive(!incognito);
    if (incognitoTipLayoutGo) incognitoTipLayoutGo->SetActive(incognito);
    if (recentlyBrowsedLayout) recentlyBrowsedLayout->OnBrowseMode(mode);
    if (backgroundImg) {
        backgroundImg->SetColor(m_DefaultBgColor);
        backgroundImg->SetSprite(incognito ? incognitoModeBgSprite : normalModeBgSprite);
    }
}

void WebViewHomePageUI::Show() { sceneObject()->SetActive(true); }

void WebViewHomePageUI::Hide() {
    // Done before the object is deactivated, so the page is back in its initial scroll state when
    // it is shown again.
    if (scrollViewFocusReceiver) scrollViewFocusReceiver->ResetScrollView();
    sceneObject()->SetActive(false);
}

void WebViewHomePageUI::OnPickUp() {
    // While the window is being carried, the touch pad must not scroll the page; OnDrop lifts this
    // again.
    if (scrollViewFocusReceiver) scrollViewFocusReceiver->IgnoreScrolling = true;
}

void WebViewHomePageUI::OnDrop() {
    if (scrollViewFocusReceiver) scrollViewFocusReceiver->IgnoreScrolling = false;
}

void WebViewHomePageUI::OnUnSpawn() {
    // Hiding and showing alone doesn't replay the entry animation. Clearing the flag here makes
    // the next user of the pooled page see it.
    m_HasEffectPlayed = false;
    Hide();
}

void WebViewHomePageUI::ClearAllData() {
    // From here on Search does nothing, as it has no handler to send to.
    m_WidgetContentHandler = nullptr;
    if (recentlyBrowsedLayout) recentlyBrowsedLayout->ClearData();
    if (bookmarkLayout) bookmarkLayout->ClearData();
}

void WebViewHomePageUI::OnEnable() {
    if (m_HasEffectPlayed) return;
    m_HasEffectPlayed = true;
    if (fadeInEffect) fadeInEffect->DoEffect();
}

void WebViewHomePageUI::OnDestroy() { Listen(false); }

void WebViewHomePageUI::Listen(bool listen) {
    if (listen == m_Listening) return;
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    // m_Listening keeps its old value without a bus, so a later call is not turned away by the
    // check above.
    if (!bus) return;
    // The handlers are built anew on each call, so removing relies on them comparing equal by
    // object and method. Adding and removing must therefore name the same pairs.
    const EventCenter::Handler added(this, &WebViewHomePageUI::OnFrameInfoAdded);
    const EventCenter::Handler removed(this, &WebViewHomePageUI::OnFrameInfoRemoved);
    const EventCenter::Handler refresh(this, &WebViewHomePageUI::OnRecentlyBrowsedRefresh);
    if (listen) {
        bus->AddEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoAdded, added);
        bus->AddEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved, removed);
        bus->AddEventListener(WebViewMediator::Event_WebBrowsedRecently_On_Refresh, refresh);
    } else {
        bus->RemoveEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoAdded, added);
        bus->RemoveEventListener(Constant::Event_FrameInfoProxy_OnFrameInfoRemoved, removed);
        bus->RemoveEventListener(WebViewMediator::Event_WebBrowsedRecently_On_Refresh, refresh);
    }
    m_Listening = listen;
}

namespace {

// The bookmark a frame stands for: a wrapped web entry, else none.
std::shared_ptr<AppInfo> WebBookmarkOf(const EventCenter::Args& args) {
    // The pointer form of any_cast gives null for a parameter of another type instead of throwing,
    // so events with other contents are ignored.
    const auto* frame = std::any_cast<std::shared_ptr<FrameInfo>>(&args.param);
    if (!frame || !*frame || (*frame)->frameType != FrameType::WrapAppInfo || !(*frame)->appInfo) return nullptr;
    return (*frame)->appInfo->appType() == APPType::WebView ? (*frame)->appInfo : nullptr;
}

}  // namespace

void WebViewHomePageUI::OnFrameInfoAdded(const std::any&, const EventCenter::Args& args) {
    // A new bookmark goes to the front, whereas the first fill keeps the order of its list.
    if (std::shared_ptr<AppInfo> entry = WebBookmarkOf(args); entry && bookmarkLayout) bookmarkLayout->AddBookmarkItem(entry, true);
}

void WebViewHomePageUI::OnFrameInfoRemoved(const std::any&, const EventCenter::Args& args) {
    // Tiles are found by the entry object, so the removed frame has to carry the same AppInfo that
    // was added, not an equal copy.
    if (std::shared_ptr<AppInfo> entry = WebBookmarkOf(args); entry && bookmarkLayout) bookmarkLayout->RemoveBookmarkItem(entry);
}

void WebViewHomePageUI::OnRecentlyBrowsedRefresh(const std::any&, const EventCenter::Args& args) {
    const auto* list = std::any_cast<std::shared_ptr<WebViewHistoryProxy::EntryList>>(&args.param);
    // A parameter of another type is passed on as a null list.
    if (recentlyBrowsedLayout) recentlyBrowsedLayout->FillData(list ? *list : nullptr);
}

void WebViewHomePageUI::Search(const std::string& text) {
    if (m_WidgetContentHandler) m_WidgetContentHandler->SendMessage(WebWindowMessages::EVENT_ON_SEARCH, text);
}

void WebViewHomePageUI::SearchBar_OnSubmit(const std::string& query) { Search(query); }

void WebViewHomePageUI::OnOpenBookmark(const std::shared_ptr<AppInfo>& entry) {
    // A bookmark's address takes the same way as typed text; the receiver of the message gets just
    // a string and is not told where it came from.
    if (entry) Search(entry->url);
}

void WebViewHomePageUI::OnOpenRecentlyBrowsedWebView(const std::string& url) {
    if (!url.empty()) Search(url);
}

}  // namespace dirudu
