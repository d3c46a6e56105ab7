/*
 * Drives the media centre's main view: it turns presses of the tab buttons into visible panels and
 * loads a tab's content once the category names are known. Start wires the buttons and opens the
 * first tab. After that ChooseTab records the tab, puts the panels back to the no-network look,
 * and runs the tab's ContentStep at once or leaves it with LiveInfoProxy until the names arrive.
 * The TV-show and movie steps go on through ChooseChannel, which rebuilds the category bar, and
 * choices made there come back to OnClickCategoryBtn. The current tab is held both here and in
 * VodViewManager, so the two must change together.
 */
#include "apps/media/windows/LiveProgramMainView.h"

#include <memory>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeManager.h"
#include "apps/media/vod/PublicityView.h"
#include "apps/media/vod/QueryHandleView.h"
#include "apps/media/vod/VodMoveWidgetBarUIView.h"
#include "apps/media/vod/WatchNowViewHandle.h"
#include "apps/media/windows/HandleViews.h"
#include "apps/media/windows/LivePreview.h"
#include "apps/media/windows/TVCategoryItem.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"

namespace dirudu {

namespace {

// An unset reference is skipped, so callers can pass parts that a template may lack.
void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

// A fading panel: shown and faded in, or faded out.
void Fade(const engine::Ref<engine::SceneObject>& panel, bool show) {
    if (!panel) return;
    engine::Ref<ShowHandleView> fade = panel->GetComponent<ShowHandleView>();
    // The panel is activated before its fade starts. Without a ShowHandleView it is simply
    // switched on or off; with one, hiding is left to OnHide and nothing here deactivates the
    // object.
    if (show) panel->SetActive(true);
    if (!fade) {
        panel->SetActive(show);
        return;
    }
    if (show)
        fade->OnShow();
    else
        fade->OnHide();
}

}  // namespace

// Gives null when the template yields no object, so callers must check the result.
engine::Ref<LiveProgramMainView> LiveProgramMainView::Create(const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(Template, parent, false);
    if (!object) return nullptr;
    object->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    object->SetActive(true);
    return object->GetComponent<LiveProgramMainView>();
}

void LiveProgramMainView::SetObjState(bool isShow, const engine::Ref<engine::Transform>& parent) {
    // Only the parent's direction and rotation count, not its position: a parent at (4, 0, 0)
    // facing (0, 0, 1) puts the view at (0, 0, 2.5). The move comes before the activation, so the
    // view does not appear in its old place first.
    if (isShow && parent)
        transform()->SetPositionAndRotation(parent->forward() * DISTANCE, parent->rotation());
    sceneObject()->SetActive(isShow);
}

void LiveProgramMainView::Start() {
    // The order matters twice: it must match the handlers below, and each index is compared with
    // the numeric value of ClickTVType in ChooseTab. m_TVBtns is matched with VodChannelType in
    // the same way.
    m_ChanenlBtns = {m_WathchNowBtn, m_TVProgramBtn, m_TVShowBtn, m_MoviesBtn, m_YoutubeBtn};
    m_TVBtns = {m_ContvBtn, m_BloodyBtn};
    engine::Ref<LiveProgramMainView> self(this);
    const std::vector<void (LiveProgramMainView::*)()> handlers = {
        &LiveProgramMainView::OnClickWatchNowBtn, &LiveProgramMainView::OnClickTVProgramBtn, &LiveProgramMainView::OnClickTVShowBtn,
        &LiveProgramMainView::OnClickMoviesBtn, &LiveProgramMainView::OnClickYoutubeBtn};
    // Each action takes its own copy of the member pointer, because the handler list is gone once
    // Start returns. The view is tested again at the press, as it may have been closed by then.
    for (std::size_t i = 0; i < m_ChanenlBtns.size(); ++i)
        if (m_ChanenlBtns[i])
            m_ChanenlBtns[i]->m_Action = [self, handler = handlers[i]] {
                if (self) (self.Get()->*handler)();
            };
    if (m_ContvBtn)
        m_ContvBtn->m_Action = [self] {
            if (self) self->OnClickContvBtn();
        };
    if (m_BloodyBtn)
        m_BloodyBtn->m_Action = [self] {
            if (self) self->OnClickBloodyBtn();
        };
    for (const engine::Ref<BtnHandleView>& button : m_TVBtns)
        if (button) button->SetTextObjState(false);
    for (const engine::Ref<BtnHandleView>& button : m_ChanenlBtns)
        if (button) button->SetTextObjState(false);
    SetObjState();
    const bool us = YoutubeManager::Region == "US";
    Show(m_ChannelObj, us);
    Show(m_YoutubeChannelObj, !us);
    // The current tab starts as Max, so this first choice is never mistaken for a repeat.
    ChooseTab(us ? ClickTVType::WathchNow : ClickTVType::Youtube);
}

void LiveProgramMainView::SetObjState() {
    Show(m_NoNetObj, true);
    for (const engine::Ref<engine::SceneObject>& hidden :
         {m_ProgramRoot, m_WatchnowView, m_CategoryItemRoot, m_TrandCategoryItemRoot, m_CategoryMaskObj,
          m_CateScrollBarObj, m_VodProgramRoot})
        Show(hidden, false);
    for (const engine::Ref<engine::SceneObject>& panel : {m_TvRootView, m_LivingRootView, m_YoutubeRootView}) Fade(panel, false);
}

void LiveProgramMainView::ChooseTab(ClickTVType tab) {
    // Choosing the current tab again does nothing; its content is not reloaded.
    if (tab == m_ClickTVType) return;
    m_ClickTVType = tab;
    VodViewManager::CurrentClickTVType = tab;
    switch (tab) {
    case ClickTVType::LiveTV: m_BarTitle = "Live TV"; break;
    case ClickTVType::TVShow: m_BarTitle = "TVShow"; break;
    case ClickTVType::Movies: m_BarTitle = "Film"; break;
    case ClickTVType::Youtube: m_BarTitle.clear(); break;
    // Watch now lands here and leaves the previous title in m_BarTitle. That title is not shown,
    // since this tab uses its own bar.
    default: break;
    }
    if (tab != ClickTVType::WathchNow && m_MoveBarUIView)
        if (engine::Ref<VodMoveWidgetBarUIView> bar = m_MoveBarUIView->GetComponent<VodMoveWidgetBarUIView>())
            bar->SetWidgetTitle(m_BarTitle);
    Show(m_WatchNowMoveBarUIView, tab == ClickTVType::WathchNow);
    Show(m_MoveBarUIView, tab != ClickTVType::WathchNow);
    // The reset comes before the network test, so an offline tab keeps the no-network panel as its
    // whole content.
    SetObjState();
    for (std::size_t i = 0; i < m_ChanenlBtns.size(); ++i)
        if (m_ChanenlBtns[i]) m_ChanenlBtns[i]->SetTextObjState(static_cast<int>(i) == static_cast<int>(tab));
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return;
    std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance();
    std::shared_ptr<LiveInfoProxy> proxy = facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
    if (!proxy) return;
    // Filled category names mean the request has already been answered, so the step can run right
    // away.
    if (!proxy->CategroryUriDic.empty()) {
        ContentStep(tab)();
        return;
    }
    // Only one step waits for the category names: the last tab chosen before they arrive.
    proxy->m_ClassificationUrlAction = ContentStep(tab);
    // Called after the step is stored, so that the step is in place whenever the names arrive.
    proxy->InitTVCategoryNameDic();
}

std::function<void()> LiveProgramMainView::ContentStep(ClickTVType tab) {
    engine::Ref<LiveProgramMainView> self(this);
    switch (tab) {
    case ClickTVType::WathchNow:
        return [self] {
            // The tab is tested here and again in the callback below, because the user may have
            // moved on during either wait. Without the second test a late answer would show the
            // watch-now panel over another tab.
            if (!self || self->m_ClickTVType != ClickTVType::WathchNow || !self->m_WatchnowView) return;
            const engine::Ref<WatchNowViewHandle> handle = self->m_WatchnowView->GetComponent<WatchNowViewHandle>();
            if (!handle) return;
            handle->InitHandle(VodChannelType::CONtv, [self] {
                if (!self || self->m_ClickTVType != ClickTVType::WathchNow) return;
                Show(self->m_NoNetObj, false);
                Show(self->m_WatchnowView, true);
            });
        };
    case ClickTVType::LiveTV:
        return [self] {
            if (!self) return;
            Fade(self->m_LivingRootView, true);
            Show(self->m_NoNetObj, false);
            self->CreateLivePreviewItmes(CreateLivingWindow::MainView);
        };
    case ClickTVType::TVShow:
    case ClickTVType::Movies:
        return [self] {
            if (!self) return;
            // Both tabs start on the CONtv channel, whichever channel was chosen before. The
            // no-network panel stays up here; OnClickCategoryBtn hides it when a category is
            // chosen.
            self->OnClickContvBtn();
            Fade(self->m_TvRootView, true);
            Show(self->m_VodProgramRoot, true);
        };
    case ClickTVType::Youtube:
        return [self] {
            if (!self) return;
            Fade(self->m_YoutubeRootView, true);
            Show(self->m_NoNetObj, false);
        };
    case ClickTVType::Max: break;
    }
    // An empty function rather than a null one, so ChooseTab can call the result without testing
    // it.
    return [] {};
}

void LiveProgramMainView::CreateLivePreviewItmes(CreateLivingWindow livingWindow) {
    index = 0;
    std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance();
    std::shared_ptr<LiveInfoProxy> proxy = facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
    if (!proxy) return;
    // With no channels known, each card gets this view first and is then put in its waiting state.
    if (proxy->ChannelInfoDic.empty()) {
        for (const engine::Ref<LivePreview>& card : m_LivePreviewList) {
            if (!card) continue;
            card->m_LiveWindowView = this;
            card->NoHaveNet(livingWindow);
        }
        return;
    }
    for (const auto& [name, channel] : proxy->ChannelInfoDic) {
        // A channel beyond the last card has no card to show it.
        if (index >= static_cast<int>(m_LivePreviewList.size())) break;
        // An unset card still uses up its channel, because index moves on regardless. With three
        // channels and five cards, the first three are filled, the last two are left as they were,
        // and index ends at 3.
        if (const engine::Ref<LivePreview>& card = m_LivePreviewList[static_cast<std::size_t>(index)]) {
            card->SetChannelInfo(channel, livingWindow);
            card->m_LiveWindowView = this;
        }
        ++index;
    }
}

void LiveProgramMainView::ChooseChannel(VodChannelType type) {
    VodViewManager::CurrentVodChannelType = type;
    for (std::size_t i = 0; i < m_TVBtns.size(); ++i)
        if (m_TVBtns[i]) m_TVBtns[i]->SetTextObjState(static_cast<int>(i) == static_cast<int>(type));
    // The page counts belong to the previous channel's categories, so they are dropped before the
    // new bar is built.
    LiveInfoProxy::CategroryPageNumDic.clear();
    if (m_TVCategoryItem) {
        engine::Ref<LiveProgramMainView> self(this);
        m_TVCategoryItem->CreateItem(type, [self](VodChannelType channel, const std::string& name) {
            if (self) self->OnClickCategoryBtn(channel, name);
        });
    }
    if (m_QueryHandleView) m_QueryHandleView->OnInitHistory();
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        // Any type other than Bloody is logged under the CONtv name. Opening the TV-show or movie
        // tab logs an event too, since their step comes through here.
        const Bundle bundle(std::string("name"), std::string(type == VodChannelType::Bloody ? "Bloody Disgusting" : "CONtv"));
        analytics->LogEvent("vezaruvuzer_tv_movies_open_channel", &bundle);
    }
}

void LiveProgramMainView::OnTrendsClick(VodChannelType type) {
    if (!m_PublicityView) return;
    // The type is set before the refresh that uses it.
    m_PublicityView->SetType(type);
    m_PublicityView->Refresh(type);
}

void LiveProgramMainView::OnClickCategoryBtn(VodChannelType type, const std::string& categoryName) {
    std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance();
    std::shared_ptr<LiveInfoProxy> proxy = facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
    if (!proxy) return;
    if (m_TVCategoryItem) m_TVCategoryItem->SetBtnSelectedState(categoryName);
    const bool trends = categoryName == LiveInfoProxy::TrendsStr;
    for (const engine::Ref<engine::SceneObject>& object : {m_ProgramRoot, m_CategoryMaskObj, m_CateScrollBarObj}) Show(object, trends);
    // Trends alone sends a request from here; its answer reaches the strip through OnTrendsClick.
    // For other categories this method changes just the selection and what is visible.
    if (trends) {
        engine::Ref<LiveProgramMainView> self(this);
        proxy->GetRequestTrendsData(type, [self](VodChannelType channel) {
            if (self) self->OnTrendsClick(channel);
        });
    }
    Show(m_NoNetObj, false);
}

void LiveProgramMainView::HistoryHandle() {
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) return;
    // Reads the shared tab rather than m_ClickTVType; ChooseTab sets both to the same value.
    if (VodViewManager::CurrentClickTVType != ClickTVType::TVShow && VodViewManager::CurrentClickTVType != ClickTVType::Movies) return;
    if (m_QueryHandleView) m_QueryHandleView->OnInitHistory();
}

// Destroys the whole object, which is why the stored callbacks test their reference to the view
// before using it.
void LiveProgramMainView::CloseUI() { engine::Object::Destroy(sceneObject()); }

}  // namespace dirudu
