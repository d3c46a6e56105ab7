#pragma once

#include <any>
#include <memory>
#include <string>

#include "apps/browser/WebBrowserState.h"
#include "apps/browser/homepage/WebViewHomePageData.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "framework/events/EventCenter.h"
#include "tween/Sequence.h"

namespace dirudu {

class AppInfo;
class CommonSearchBarUI;
class MessageHandler;
class ScrollViewFocusReceiver;
class WebViewBookmarkLayout;
class WebViewRecentlyBrowsedLayout;

// The entry animation of a home page: the search field tips up into place while the titles slide
// in from the left and the lists from the right.
class WebViewHomePageFadeInEffect : public engine::Behaviour {
public:
    static constexpr float SearchBarTurnSeconds = 1.1f;
    static constexpr float SlideSeconds = 1.8f;

    engine::Ref<engine::RectTransform> searchBar;
    engine::Ref<engine::RectTransform> recentlyBrowsedTitle;
    engine::Ref<engine::RectTransform> recentlyBrowsedLayout;
    engine::Ref<engine::RectTransform> bookmarksTitle;
    engine::Ref<engine::RectTransform> bookmarksLayout;

    void DoEffect();
    float Width() const { return m_Width; }
    const tween::Sequence& EffectSequence() const { return m_EffectSequence; }

    void OnDestroy() override;

private:
    void FirstEffect();
    void SecondEffect();

    float m_Width = 0.0f;
    tween::Sequence m_EffectSequence;
};

// The browser home page a window shows while it has no address: a search field, the row of
// recent pages and the bookmark tiles, scrolled by the touch pad. Whatever the wearer picks is
// sent to the window's content as "EVENT_ON_SEARCH". Filled once; from then on it keeps its lists
// current from the event bus, also while pooled. Pages come from WebViewHomePageUIPool. Main
// thread.
class WebViewHomePageUI : public engine::Behaviour {
public:
    static constexpr float TouchScrollUnit = 1500.0f;
    // White at alpha 220/255, shared by all pages.
    static inline const engine::Color m_DefaultBgColor{1.0f, 1.0f, 1.0f, 0.8627451f};

    engine::Ref<ScrollViewFocusReceiver> scrollViewFocusReceiver;
    engine::Ref<engine::SceneObject> searchBarLayoutGo;
    engine::Ref<engine::SceneObject> incognitoTipLayoutGo;
    engine::Ref<engine::Image> backgroundImg;
    engine::Ref<engine::Sprite> normalModeBgSprite;
    engine::Ref<engine::Sprite> incognitoModeBgSprite;
    engine::Ref<CommonSearchBarUI> searchBar;
    engine::Ref<WebViewRecentlyBrowsedLayout> recentlyBrowsedLayout;
    engine::Ref<WebViewBookmarkLayout> bookmarkLayout;
    engine::Ref<WebViewHomePageFadeInEffect> fadeInEffect;

    // The content's channel; the content may also set it directly when it takes the page.
    std::shared_ptr<MessageHandler> m_WidgetContentHandler;

    WebViewBrowseMode BrowseMode() const { return m_BrowseMode; }
    bool IsDataFiled() const { return m_IsDataFiled; }
    bool HasEffectPlayed() const { return m_HasEffectPlayed; }
    void ClearEffectPlayed() { m_HasEffectPlayed = false; }

    void Init();
    // Once per page.
    void FillData(const WebViewHomePageData& data);
    void SetWidgetContentHandler(std::shared_ptr<MessageHandler> handler) { m_WidgetContentHandler = std::move(handler); }
    void SetBrowseMode(WebViewBrowseMode mode);
    void Show();
    // Back to the top, then hidden.
    void Hide();
    // Moving the window does not scroll the page.
    void OnPickUp();
    void OnDrop();
    void OnSpawn() { Show(); }
    void OnUnSpawn();
    // Right before the page is destroyed.
    void ClearAllData();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SearchBar_OnSubmit(const std::string& query);
    void OnOpenBookmark(const std::shared_ptr<AppInfo>& entry);
    void OnOpenRecentlyBrowsedWebView(const std::string& url);
    void Search(const std::string& text);
    void OnFrameInfoAdded(const std::any& sender, const EventCenter::Args& args);
    void OnFrameInfoRemoved(const std::any& sender, const EventCenter::Args& args);
    void OnRecentlyBrowsedRefresh(const std::any& sender, const EventCenter::Args& args);
    void Listen(bool listen);

    bool m_Inited = false;
    bool m_HasEffectPlayed = false;
    bool m_IsDataFiled = false;
    bool m_Listening = false;
    WebViewBrowseMode m_BrowseMode = WebViewBrowseMode::Normal;
};

}  // namespace dirudu
