/*
 * Runs the waterfall state, in which one browser window shows at a time and a strip of tabs
 * switches between them. The view places itself before the wearer, lets each window's content
 * adapt, and the strip then binds one pooled tab per window. Binding hides the window; selecting a
 * tab shows its own and makes the strip deselect the others. A close click goes from the tab
 * through the strip to the view, which presses the close button in the window's bar. The pool is
 * one static shared by all strips, and its Init must come before tabs are spawned.
 */
#include "apps/browser/layout/WebFlexBrowserView.h"

#include <optional>

#include "apps/browser/VODodIvor.h"
#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "apps/browser/window/WebViewWidgetBarUI.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/shell/WidgetManager.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/shell/window/MovableWidget.h"
#include "mvc/Facade.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/views/state/Pool.h"

namespace dirudu {

namespace {

// The pointer is borrowed from the window, which owns the content. Null for no window and for a
// window whose content is of another kind.
VODodIvorWidgetContent* WebContentOf(const engine::Ref<MovableWidget>& window) {
    return window ? dynamic_cast<VODodIvorWidgetContent*>(window->widgetContent.get()) : nullptr;
}

// Reads the texture without a check, so callers test it for null first.
std::string Size(const engine::Ref<engine::Texture>& texture) {
    return std::to_string(texture->GetInstanceID()) + ", " + std::to_string(texture->width()) + "x" + std::to_string(texture->height());
}

// --- The pool ----------------------------------------------------------------------------------

struct TabPool {
    std::string itemTemplate;
    engine::Ref<engine::Transform> defaultRoot;
    // Empty until Init; the other pool functions take that as not set up and do nothing or return
    // nothing.
    std::optional<Pool<engine::Ref<WebFlexBrowserTabItem>>> pool;
    // Counts tabs made since the last Reset, including those made outside the queue. It does not
    // fall when a tab is destroyed.
    int created = 0;
};

TabPool& Tabs() {
    static TabPool tabs;
    return tabs;
}

// Tabs are made inactive under the default root and stay so until a strip binds them. An unknown
// template, or one without the tab component, is logged and gives an empty reference, which
// callers have to expect.
engine::Ref<WebFlexBrowserTabItem> CreateTab() {
    TabPool& tabs = Tabs();
    engine::Ref<engine::SceneObject> object =
        engine::Templates::Exists(tabs.itemTemplate) ? engine::Templates::Instantiate(tabs.itemTemplate, tabs.defaultRoot) : nullptr;
    engine::Ref<WebFlexBrowserTabItem> tab = object ? object->GetComponent<WebFlexBrowserTabItem>() : nullptr;
    if (!tab) {
        ZVLogger::Error("Item prefab is null !!");
        if (object) engine::Object::Destroy(object);
        return {};
    }
    tab->transform()->SetLocalPosition(engine::Vector3::zero);
    tab->transform()->SetLocalRotation(engine::Quaternion::identity);
    object->SetActive(false);
    ++tabs.created;
    return tab;
}

void DestroyTab(engine::Ref<WebFlexBrowserTabItem>& tab) {
    if (!tab) return;
    // Unbinding comes first, so the content's events no longer hold handlers that point at this
    // tab when its object goes.
    tab->UnBind();
    engine::Object::Destroy(tab->sceneObject());
}

}  // namespace

void BrowserTabItemPool::Init(const std::string& itemTemplate, const engine::Ref<engine::Transform>& defaultRoot, int initCount) {
    TabPool& tabs = Tabs();
    // The first call wins: another template or root is ignored until Reset.
    if (tabs.pool) return;
    tabs.itemTemplate = itemTemplate;
    tabs.defaultRoot = defaultRoot;
    // CreateTab reads the template and root from the shared struct, so both are set before the
    // pool that calls it exists.
    tabs.pool.emplace(&CreateTab, &DestroyTab, Capacity, initCount);
}

engine::Ref<WebFlexBrowserTabItem> BrowserTabItemPool::SpawnTabItem() {
    TabPool& tabs = Tabs();
    if (!tabs.pool) return {};
    // A tab that went with its scene is dropped; the queue then makes a new one.
    engine::Ref<WebFlexBrowserTabItem> tab;
    do {
        tab = tabs.pool->GetObject();
    } while (!tab && tabs.pool->Count() > 0);
    // A last attempt outside the queue, for when the queue ended on a dead tab. If this fails as
    // well, the caller gets an empty reference.
    if (!tab) tab = CreateTab();
    if (tab) {
        // Handed out inactive, so no old content is seen before the strip binds the tab and
        // switches it on.
        tab->sceneObject()->SetActive(false);
        tab->transform()->SetParent(tabs.defaultRoot, false);
    }
    return tab;
}

void BrowserTabItemPool::UnSpawnTabItem(const engine::Ref<WebFlexBrowserTabItem>& tab) {
    TabPool& tabs = Tabs();
    if (!tab || !tabs.pool) return;
    // The callbacks below capture the strip and the tab, so they are cleared with the content; a
    // waiting tab must not report to a strip it has left.
    tab->UnBind();
    tab->OnItemSelect = nullptr;
    tab->OnItemClose = nullptr;
    tab->transform()->SetParent(tabs.defaultRoot, false);
    tab->sceneObject()->SetActive(false);
    tabs.pool->PutObject(tab);
}

int BrowserTabItemPool::CreatedCount() { return Tabs().created; }
int BrowserTabItemPool::WaitingCount() { return Tabs().pool ? Tabs().pool->Count() : 0; }

void BrowserTabItemPool::Reset() {
    TabPool& tabs = Tabs();
    tabs.pool.reset();
    tabs.defaultRoot = {};
    tabs.created = 0;
}

// --- A tab -------------------------------------------------------------------------------------

void WebFlexBrowserTabItem::Start() {
    // m_Bound concerns the click handlers, not the content. They are subscribed once for the tab's
    // life and look up OnItemClose and OnItemSelect at the click, so a reused tab needs no new
    // subscription.
    if (m_Bound) return;
    m_Bound = true;
    if (m_CloseBtn) m_CloseBtn->OnClick.Subscribe([this] {
        if (OnItemClose) OnItemClose();
    });
    if (m_InteractiveItem) m_InteractiveItem->OnClick.Subscribe([this] { OnSelect(); });
}

void WebFlexBrowserTabItem::OnDestroy() { Follow(false); }

// Subscribes to the content's title, icon and snapshot events, or ends that. A second subscribing
// call would overwrite the tokens of the first, so a tab must go through UnBind before its next
// Bind, as the pool sees to.
void WebFlexBrowserTabItem::Follow(bool follow) {
    // The content goes with its window.
    const bool alive = m_Content && m_Window && m_Window->widgetContent.get() == m_Content;
    if (!alive) {
        m_TitleToken = m_IconToken = m_SnapshotToken = {};
        return;
    }
    if (follow) {
        m_TitleToken = m_Content->OnUIEvent_TitleChange.Subscribe([this](const std::string& title) {
            if (m_ItemTitleTxt) m_ItemTitleTxt->SetText(title);
        });
        m_IconToken = m_Content->OnUIEvent_IconChange.Subscribe([this](const engine::Ref<engine::Sprite>& sprite) {
            if (m_ItemIconImg) m_ItemIconImg->SetTexture(sprite ? engine::Ref<engine::Texture>(sprite->texture().Get()) : nullptr);
        });
        m_SnapshotToken = m_Content->OnUIEvent_SnapshotChange.Subscribe([this](const engine::Ref<engine::Texture2D>& texture) {
            if (texture) {
                ZVLogger::Info("[WebFlexBrowserTabItem] OnUIEvent_SnapshotChange: texId=" + Size(engine::Ref<engine::Texture>(texture.Get())));
                if (m_ItemMainImg) m_ItemMainImg->SetTexture(engine::Ref<engine::Texture>(texture.Get()));
            } else {
                ZVLogger::Info("[WebFlexBrowserTabItem] OnUIEvent_SnapshotChange texture is null");
                if (m_ItemMainImg) m_ItemMainImg->SetTexture(engine::Ref<engine::Texture>(m_DefaultMainTexture.Get()));
            }
        });
    } else {
        m_Content->OnUIEvent_TitleChange.Unsubscribe(m_TitleToken);
        m_Content->OnUIEvent_IconChange.Unsubscribe(m_IconToken);
        m_Content->OnUIEvent_SnapshotChange.Unsubscribe(m_SnapshotToken);
        m_TitleToken = m_IconToken = m_SnapshotToken = {};
    }
}

// The window is stored before Follow, whose check needs it. FillData supplies the present values,
// since the events bring only later changes. The forced deselect is needed because a fresh tab
// already counts as not selected; without it the mark and the window would stay as they were.
void WebFlexBrowserTabItem::Bind(VODodIvorWidgetContent* content) {
    m_Content = content;
    m_Window = content ? content->RelatedWidget : nullptr;
    if (m_Content) Follow(true);
    FillData();
    OnDeselect(true);
}

// Deselecting and unfollowing both need m_Content and m_Window, so these are cleared last. If the
// tab was selected, its window is hidden here.
void WebFlexBrowserTabItem::UnBind() {
    OnDeselect(false);
    Follow(false);
    m_Content = nullptr;
    m_Window = {};
    m_IsSelected = false;
}

void WebFlexBrowserTabItem::ShowMain(const engine::Ref<engine::Texture>& texture, const char* logPrefix) {
    if (!m_ItemMainImg) return;
    m_ItemMainImg->SetTexture(texture);
    // Null is a valid texture here and empties the picture, but it has no size to log.
    if (texture) ZVLogger::Info(std::string(logPrefix) + Size(texture));
}

void WebFlexBrowserTabItem::FillData() {
    if (!m_Content) return;
    if (m_ItemTitleTxt) m_ItemTitleTxt->SetText(m_Content->voDodIvor() ? m_Content->voDodIvor()->GetTitle() : std::string());
    if (m_IncognitoIconObj) m_IncognitoIconObj->SetActive(m_Content->CurrentBrowseMode == WebViewBrowseMode::Incognito);
    // A page without a snapshot gets the default texture, the same choice as in the snapshot
    // handler.
    const engine::Ref<engine::Texture2D>& snapshot = m_Content->LastSnapshotTexture ? m_Content->LastSnapshotTexture : m_DefaultMainTexture;
    ShowMain(engine::Ref<engine::Texture>(snapshot.Get()), "[WebFlexBrowserTabItem] FillData: texId=");
    if (m_ItemIconImg) {
        engine::Ref<WebViewWidgetBarUI> bar = m_Content->Bar();
        engine::Ref<engine::Sprite> icon = bar ? bar->GetWidgetIcon() : nullptr;
        m_ItemIconImg->SetTexture(icon ? engine::Ref<engine::Texture>(icon->texture().Get()) : nullptr);
    }
}

void WebFlexBrowserTabItem::ShowWindow(bool shown) {
    // Same test as in Follow: a window that is gone or has changed its content is left alone.
    if (m_Content && m_Window && m_Window->widgetContent.get() == m_Content) m_Window->sceneObject()->SetActive(shown);
}

// A tab already selected ignores the click, so OnItemSelect runs once per change. The flag is set
// and the window shown before the callback, in which the strip hides the previous window.
void WebFlexBrowserTabItem::OnSelect() {
    if (m_IsSelected) return;
    m_IsSelected = true;
    if (m_SelectedMarkUI) m_SelectedMarkUI->SetActive(true);
    ShowWindow(true);
    if (OnItemSelect) OnItemSelect();
}

// Without force, a tab that is not selected does nothing, so the strip can call this on all other
// tabs and only the previous one hides its window.
void WebFlexBrowserTabItem::OnDeselect(bool forceExcute) {
    if (!forceExcute && !m_IsSelected) return;
    m_IsSelected = false;
    if (m_SelectedMarkUI) m_SelectedMarkUI->SetActive(false);
    ShowWindow(false);
}

// --- The strip ---------------------------------------------------------------------------------

void WebFlexBrowserTabUI::Init(ITabUIEventListener* listener) {
    // Later calls change nothing, not even the listener; a second round would subscribe the
    // buttons twice and add two tabs per click.
    if (m_Inited) return;
    m_Inited = true;
    m_TabUIEventListener = listener;
    if (m_NewTabBtn) m_NewTabBtn->OnClick.Subscribe([this] { AddNewTab(); });
    if (m_IncognitoTabBtn) m_IncognitoTabBtn->OnClick.Subscribe([this] { AddNewIncognitoTab(); });
    // Waiting tabs stay in the strip's own container, inactive. The initial count is the largest
    // number of open windows, so a full strip can be served from the queue.
    BrowserTabItemPool::Init(m_TabItemPrefab, m_ItemsContainer, WidgetManager::Instance().MaxOpenedWidgetNumber());
}

void WebFlexBrowserTabUI::OnEnterWaterfall(const std::vector<engine::Ref<MovableWidget>>& widgetList) {
    // Checked before the old tabs are released, so an empty list leaves the strip as it is.
    if (widgetList.empty()) {
        ZVLogger::Error("WidgetList should not be null or empty !!");
        return;
    }
    // Tabs left from an earlier entry go back first, so the loop below can use them again.
    for (const auto& tab : m_ItemList) BrowserTabItemPool::UnSpawnTabItem(tab);
    m_ItemList.clear();
    for (const engine::Ref<MovableWidget>& window : widgetList) {
        engine::Ref<WebFlexBrowserTabItem> tab = BrowserTabItemPool::SpawnTabItem();
        Bind(tab, window);
        if (!tab) continue;
        // A pooled tab may sit anywhere among the container's children; moving each to the end in
        // turn makes the visible order that of m_ItemList.
        tab->transform()->SetAsLastSibling();
        m_ItemList.push_back(tab);
    }
    // Bind updated the add object before its tab had joined the list. With a maximum of 5, binding
    // the fifth tab still counts 4 and shows the object; this call counts 5 and hides it.
    UpdateNewTabBtnTransform();
    // Binding has hidden the windows, so this selection brings the first one into view.
    if (!m_ItemList.empty()) m_ItemList.front()->OnSelect();
}

void WebFlexBrowserTabUI::OnExitWaterfall() {
    for (const auto& tab : m_ItemList) Unbind(tab);
    m_ItemList.clear();
}

void WebFlexBrowserTabUI::OnTabAdded(const engine::Ref<MovableWidget>& window) {
    VODodIvorWidgetContent* content = WebContentOf(window);
    if (!content) return;
    for (const auto& tab : m_ItemList)
        if (tab && tab->BindedWidgetContent() == content) return;
    engine::Ref<WebFlexBrowserTabItem> tab = BrowserTabItemPool::SpawnTabItem();
    Bind(tab, window);
    if (!tab) return;
    m_ItemList.push_back(tab);
    tab->transform()->SetAsLastSibling();
    UpdateNewTabBtnTransform();
    // Selecting comes after binding, which hid the new window; the callback then deselects the tab
    // that was selected before.
    tab->OnSelect();
}

void WebFlexBrowserTabUI::Bind(const engine::Ref<WebFlexBrowserTabItem>& tab, const engine::Ref<MovableWidget>& window) {
    if (!tab) {
        ZVLogger::Error("Bind failed, tabItem is null !!");
        return;
    }
    tab->Bind(WebContentOf(window));
    WebFlexBrowserTabItem* raw = tab.Get();
    // Both callbacks use the raw pointer, which holds as long as the tab is bound; UnSpawnTabItem
    // clears them when it goes back to the pool.
    tab->OnItemSelect = [this, raw] { OnTabItemSelect(*raw); };
    tab->OnItemClose = [this, raw] { OnTabItemClose(*raw); };
    tab->sceneObject()->SetActive(true);
    UpdateNewTabBtnTransform();
}

void WebFlexBrowserTabUI::Unbind(const engine::Ref<WebFlexBrowserTabItem>& tab) {
    if (!tab) {
        ZVLogger::Error("Bind failed, tabItem is null !!");
        return;
    }
    BrowserTabItemPool::UnSpawnTabItem(tab);
}

void WebFlexBrowserTabUI::UpdateNewTabBtnTransform() {
    if (!m_AddNewTabBtnGo) return;
    m_AddNewTabBtnGo->SetActive(static_cast<int>(m_ItemList.size()) < WidgetManager::Instance().MaxOpenedWidgetNumber());
    m_AddNewTabBtnGo->transform()->SetAsLastSibling();
}

void WebFlexBrowserTabUI::OnTabItemSelect(WebFlexBrowserTabItem& tab) {
    for (const auto& other : m_ItemList)
        if (other && other.Get() != &tab) other->OnDeselect(false);
    if (m_TabUIEventListener) m_TabUIEventListener->OnEventTabSelect(tab);
}

void WebFlexBrowserTabUI::OnTabItemClose(WebFlexBrowserTabItem& tab) {
    // The listener comes first because it finds the window through the tab's content, which Unbind
    // clears.
    if (m_TabUIEventListener) m_TabUIEventListener->OnEventTabClose(tab);
    std::size_t index = 0;
    while (index < m_ItemList.size() && m_ItemList[index].Get() != &tab) ++index;
    // The search runs after the listener's call, so it sees a list that this call may have
    // changed; a tab no longer in it has nothing left to release.
    if (index == m_ItemList.size()) return;
    // Read now, since Unbind resets the flag.
    const bool wasSelected = tab.IsSelected();
    // Keeps a reference to release after erase has dropped the list's own.
    engine::Ref<WebFlexBrowserTabItem> closed = m_ItemList[index];
    m_ItemList.erase(m_ItemList.begin() + static_cast<std::ptrdiff_t>(index));
    Unbind(closed);
    UpdateNewTabBtnTransform();
    // With the last tab gone the waterfall has nothing to show, so the browser is sent to its free
    // state, if its module is running, and the main menu opens.
    if (m_ItemList.empty()) {
        if (mvc::Facade::HasCore(WebViewModule::NAME))
            FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_EnterFreeBrowserState);
        HomeShellCalls::Get().ShowMainMenu();
        return;
    }
    // The left neighbour takes over: closing index 2 selects 1, and closing index 0 selects the
    // tab that moved into its place. Closing a tab that was not selected leaves the selection
    // alone.
    if (wasSelected) m_ItemList[index > 0 ? index - 1 : 0]->OnSelect();
}

// Only asks the module for a window and makes no tab itself; a tab appears when the view is told
// of the new window through OnWebOpenInWaterfall. Without the module's core the click has no
// effect.
void WebFlexBrowserTabUI::SendNewTab(bool incognito) {
    if (!mvc::Facade::HasCore(WebViewModule::NAME)) return;
    FacadeRefer::WebViewFacade()->SendNotification(
        Constant::Event_WebViewModule_AddNewTab,
        WebViewMediator::NewTabBody{incognito ? WebViewBrowseMode::Incognito : WebViewBrowseMode::Normal, transform()->position(),
                                    engine::Vector3::one});
}

void WebFlexBrowserTabUI::AddNewTab() { SendNewTab(false); }
void WebFlexBrowserTabUI::AddNewIncognitoTab() { SendNewTab(true); }

// --- The view ----------------------------------------------------------------------------------

void WebFlexBrowserView::Init() {
    // The enter, exit, open and tab event methods each begin with Init, so callers need not do it
    // themselves.
    if (m_Inited) return;
    m_Inited = true;
    if (m_BrowserTabUI) m_BrowserTabUI->Init(this);
}

// Filled anew on each call, with the browser state the mediator holds at that moment; the mediator
// has to switch its state before it calls the view. The result refers to a member that the next
// call overwrites.
const BrowserMainInfo& WebFlexBrowserView::MainInfo() {
    m_MainInfo.browserState = WebViewMediator::CurrentWebBrowserState;
    m_MainInfo.centerAnchor = m_CenterAnchor;
    m_MainInfo.widgetScaleInWaterfall = engine::Vector3::one * (AppSettings::DefaultScreenScale() * WaterfallScale);
    return m_MainInfo;
}

void WebFlexBrowserView::OnEnterWaterfall(const std::vector<engine::Ref<MovableWidget>>& widgetList) {
    Init();
    if (engine::Ref<engine::Transform> head = CacheTransform::headCenter()) {
        // Only the horizontal part of the gaze counts, so the view stands upright however the head
        // is pitched. Looking straight up or down leaves almost no length, below 0.0001, and
        // normalising that would give no usable direction; world forward is taken instead.
        engine::Vector3 forward = engine::Vector3::ProjectOnPlane(head->forward(), engine::Vector3::up);
        forward = forward.SqrMagnitude() > 1e-8f ? forward.Normalized() : engine::Vector3::forward;
        transform()->SetPosition(head->position() + forward * Distance + engine::Vector3(0, -BelowEyes, 0));
        transform()->SetRotation(engine::Quaternion::LookRotation(forward, engine::Vector3::up));
    }
    sceneObject()->SetActive(true);
    for (const engine::Ref<MovableWidget>& window : widgetList) {
        if (!window) continue;
        // A tween still running on the window is ended before its content adapts to the waterfall.
        window->KillAnimTween(false);
        if (VODodIvorWidgetContent* content = WebContentOf(window)) content->OnAdaptToWebBrowser(MainInfo());
    }
    // Last, because binding hides the windows and the first tab's selection then shows one, after
    // all contents have adapted.
    if (m_BrowserTabUI) m_BrowserTabUI->OnEnterWaterfall(widgetList);
}

void WebFlexBrowserView::OnExitWaterFall(const std::vector<engine::Ref<MovableWidget>>& widgetList) {
    Init();
    // Tabs are released before the contents adapt, so they no longer follow or hide windows that
    // leave the waterfall.
    if (m_BrowserTabUI) m_BrowserTabUI->OnExitWaterfall();
    for (const engine::Ref<MovableWidget>& window : widgetList)
        if (VODodIvorWidgetContent* content = WebContentOf(window)) content->OnAdaptToWebBrowser(MainInfo());
    sceneObject()->SetActive(false);
}

void WebFlexBrowserView::OnWebOpenInWaterfall(const engine::Ref<MovableWidget>& window) {
    Init();
    if (!window) return;
    if (VODodIvorWidgetContent* content = WebContentOf(window)) content->OnAdaptToWebBrowser(MainInfo());
    if (m_BrowserTabUI) m_BrowserTabUI->OnTabAdded(window);
}

// Nothing more to do on a selection: the tab has shown its window and the strip has deselected the
// others.
void WebFlexBrowserView::OnEventTabSelect(WebFlexBrowserTabItem&) { Init(); }

void WebFlexBrowserView::OnEventTabClose(WebFlexBrowserTabItem& tab) {
    Init();
    VODodIvorWidgetContent* content = tab.BindedWidgetContent();
    if (!content || !content->RelatedWidget) return;
    // Closing goes through the bar's own button, so a tab's close takes the same path as a click
    // on the window. A window without this kind of bar is not closed from here.
    if (auto bar = content->RelatedWidget->GetWidgetComponent(MovableWidget::ComponentEnum::BarUI).As<WebViewWidgetBarUI>())
        bar->TriggerCloseButtonClick();
}

}  // namespace dirudu
