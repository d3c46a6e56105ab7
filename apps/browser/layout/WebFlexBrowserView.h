#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/browser/window/BrowserMainInfo.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;
class MovableWidget;
class MXTweenButton;
class VODodIvorWidgetContent;

// One tab of the waterfall's strip, bound to one browser window's content: its title, site
// icon, snapshot and incognito mark; selecting it shows its window, deselecting hides it.
class WebFlexBrowserTabItem : public engine::Behaviour {
public:
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    engine::Ref<engine::SceneObject> m_SelectedMarkUI;
    engine::Ref<engine::Text> m_ItemTitleTxt;
    engine::Ref<engine::SceneObject> m_IncognitoIconObj;
    engine::Ref<engine::RawImage> m_ItemMainImg;
    engine::Ref<engine::RawImage> m_ItemIconImg;
    engine::Ref<MXTweenButton> m_CloseBtn;
    engine::Ref<engine::Texture2D> m_DefaultMainTexture;

    std::function<void()> OnItemSelect;
    std::function<void()> OnItemClose;

    VODodIvorWidgetContent* BindedWidgetContent() const { return m_Content; }
    bool IsSelected() const { return m_IsSelected; }

    void Bind(VODodIvorWidgetContent* content);
    void UnBind();
    void FillData();
    void OnSelect();
    void OnDeselect(bool forceExcute);

    void Start() override;
    void OnDestroy() override;

private:
    void Follow(bool follow);
    void ShowMain(const engine::Ref<engine::Texture>& texture, const char* logPrefix);
    void ShowWindow(bool shown);

    VODodIvorWidgetContent* m_Content = nullptr;
    // The window of the content, to tell whether the content still lives.
    engine::Ref<MovableWidget> m_Window;
    bool m_IsSelected = false;
    bool m_Bound = false;
    engine::EventToken m_TitleToken{}, m_IconToken{}, m_SnapshotToken{};
};

// The one pool of tabs of the whole run: at most 100 wait under their default parent.
class BrowserTabItemPool {
public:
    static constexpr int Capacity = 100;

    static void Init(const std::string& itemTemplate, const engine::Ref<engine::Transform>& defaultRoot, int initCount);
    static engine::Ref<WebFlexBrowserTabItem> SpawnTabItem();
    static void UnSpawnTabItem(const engine::Ref<WebFlexBrowserTabItem>& tab);
    // Tabs made since the run began (tests and the benchmark count them).
    static int CreatedCount();
    static int WaitingCount();
    // Forgets the pool once the scene of its tabs has gone.
    static void Reset();
};

// The tab strip of the waterfall: one tab per browser window in the state's order, the add-tab
// object at its end while tabs are fewer than the open-window limit.
class WebFlexBrowserTabUI : public engine::Behaviour {
public:
    static constexpr const char* ITEM_TEMPLATE = "WebView/WebFlexBrowserTabItem";

    class ITabUIEventListener {
    public:
        virtual ~ITabUIEventListener() = default;
        virtual void OnEventTabSelect(WebFlexBrowserTabItem& tab) = 0;
        virtual void OnEventTabClose(WebFlexBrowserTabItem& tab) = 0;
    };

    std::string m_TabItemPrefab = ITEM_TEMPLATE;
    engine::Ref<engine::Transform> m_ItemsContainer;
    engine::Ref<engine::SceneObject> m_AddNewTabBtnGo;
    engine::Ref<ARInteractiveItem> m_NewTabBtn;
    engine::Ref<MXTweenButton> m_IncognitoTabBtn;

    const std::vector<engine::Ref<WebFlexBrowserTabItem>>& Items() const { return m_ItemList; }

    void Init(ITabUIEventListener* listener);
    void OnEnterWaterfall(const std::vector<engine::Ref<MovableWidget>>& widgetList);
    void OnExitWaterfall();
    void OnTabAdded(const engine::Ref<MovableWidget>& window);
    void Bind(const engine::Ref<WebFlexBrowserTabItem>& tab, const engine::Ref<MovableWidget>& window);
    void Unbind(const engine::Ref<WebFlexBrowserTabItem>& tab);
    void UpdateNewTabBtnTransform();
    void OnTabItemSelect(WebFlexBrowserTabItem& tab);
    void OnTabItemClose(WebFlexBrowserTabItem& tab);
    void AddNewTab();
    void AddNewIncognitoTab();

private:
    void SendNewTab(bool incognito);

    bool m_Inited = false;
    ITabUIEventListener* m_TabUIEventListener = nullptr;
    std::vector<engine::Ref<WebFlexBrowserTabItem>> m_ItemList;
};

// The waterfall's flexible view: the centre anchor where the selected tab's window stands, 3.5 m
// ahead of the wearer, and the tab strip beside it. Made inactive by the browser's mediator and
// active only in the waterfall state. Main thread.
class WebFlexBrowserView : public engine::Behaviour, public WebFlexBrowserTabUI::ITabUIEventListener {
public:
    static constexpr const char* TEMPLATE = "WebView/WebFlexBrowserView";
    static constexpr const char* OBJECT_NAME = "WebFlexBrowserView";
    static constexpr float Distance = 3.5f;
    static constexpr float BelowEyes = 0.4f;
    static constexpr float WaterfallScale = 1.4f;

    engine::Ref<engine::Transform> m_CenterAnchor;
    engine::Ref<WebFlexBrowserTabUI> m_BrowserTabUI;

    // Refreshed on every read.
    const BrowserMainInfo& MainInfo();

    void Init();
    void OnEnterWaterfall(const std::vector<engine::Ref<MovableWidget>>& widgetList);
    void OnExitWaterFall(const std::vector<engine::Ref<MovableWidget>>& widgetList);
    void OnWebOpenInWaterfall(const engine::Ref<MovableWidget>& window);
    void OnEventTabSelect(WebFlexBrowserTabItem& tab) override;
    void OnEventTabClose(WebFlexBrowserTabItem& tab) override;

    void Awake() override { Init(); }

private:
    BrowserMainInfo m_MainInfo;
    bool m_Inited = false;
};

}  // namespace dirudu
