#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/media/data/LiveRecords.h"
#include "apps/media/windows/LiveWindowViewBase.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class BtnHandleView;
class LivePreview;
class PublicityView;
class QueryHandleView;
class TVCategoryItem;

// The media centre's main view with its five tabs (watch now, live TV, TV shows, movies,
// online video) and the no-network panel. Its objects come from "Prefab/LiveProgramMainView".
class LiveProgramMainView : public LiveWindowViewBase {
public:
    static constexpr const char* Template = "Prefab/LiveProgramMainView";
    static constexpr float DISTANCE = 2.5f;

    // The template under parent (its local placement kept), scale 1, shown.
    static engine::Ref<LiveProgramMainView> Create(const engine::Ref<engine::Transform>& parent);

    // Shows or hides the view; showing with a parent first places it 2.5 along the parent's
    // forward from the world origin, turned like the parent.
    void SetObjState(bool isShow, const engine::Ref<engine::Transform>& parent);

    void OnClickWatchNowBtn() { ChooseTab(ClickTVType::WathchNow); }
    void OnClickTVProgramBtn() { ChooseTab(ClickTVType::LiveTV); }
    void OnClickTVShowBtn() { ChooseTab(ClickTVType::TVShow); }
    void OnClickMoviesBtn() { ChooseTab(ClickTVType::Movies); }
    void OnClickYoutubeBtn() { ChooseTab(ClickTVType::Youtube); }

    // Chooses the video-on-demand channel of the TV-show and movie tabs.
    void OnClickContvBtn() { ChooseChannel(VodChannelType::CONtv); }
    void OnClickBloodyBtn() { ChooseChannel(VodChannelType::Bloody); }
    // A category of the bar was chosen: the trends objects show for "Trends" only.
    void OnClickCategoryBtn(VodChannelType type, const std::string& categoryName);
    // The featured films of a channel arrived: the strip shows them.
    void OnTrendsClick(VodChannelType type);
    // Reloads "Continue to watch" while online on the TV-show or movie tab.
    void HistoryHandle();

    // Fills the live-TV tab's cards with the known channels, in their order; with none known
    // every card waits.
    void CreateLivePreviewItmes(CreateLivingWindow livingWindow);

    void CloseUI() override;

    ClickTVType CurrentTab() const { return m_ClickTVType; }
    // The normal bar's title of the current tab.
    const std::string& BarTitle() const { return m_BarTitle; }

    engine::Ref<engine::SceneObject> m_ChannelObj;
    engine::Ref<engine::SceneObject> m_YoutubeChannelObj;
    engine::Ref<engine::SceneObject> m_TvRootView;
    engine::Ref<engine::SceneObject> m_LivingRootView;
    engine::Ref<engine::SceneObject> m_YoutubeRootView;
    engine::Ref<engine::SceneObject> m_WatchnowView;
    engine::Ref<engine::SceneObject> m_CategoryItemRoot;
    engine::Ref<engine::SceneObject> m_TrandCategoryItemRoot;
    engine::Ref<engine::SceneObject> m_ProgramRoot;
    engine::Ref<engine::SceneObject> m_CategoryMaskObj;
    engine::Ref<engine::SceneObject> m_VodProgramRoot;
    engine::Ref<engine::SceneObject> m_CateScrollBarObj;
    engine::Ref<engine::SceneObject> m_NoNetObj;
    engine::Ref<engine::SceneObject> m_MoveBarUIView;
    engine::Ref<engine::SceneObject> m_WatchNowMoveBarUIView;
    std::vector<engine::Ref<LivePreview>> m_LivePreviewList;
    engine::Ref<BtnHandleView> m_WathchNowBtn, m_TVProgramBtn, m_TVShowBtn, m_MoviesBtn, m_YoutubeBtn;
    engine::Ref<BtnHandleView> m_ContvBtn, m_BloodyBtn;
    engine::Ref<QueryHandleView> m_QueryHandleView;
    engine::Ref<PublicityView> m_PublicityView;
    engine::Ref<TVCategoryItem> m_TVCategoryItem;
    std::vector<engine::Ref<BtnHandleView>> m_ChanenlBtns;
    std::vector<engine::Ref<BtnHandleView>> m_TVBtns;
    int index = 0;

protected:
    void Start() override;

private:
    void ChooseTab(ClickTVType tab);
    void ChooseChannel(VodChannelType type);
    // Panels back to their first look: the no-network panel shown, everything else hidden.
    void SetObjState();
    std::function<void()> ContentStep(ClickTVType tab);

    ClickTVType m_ClickTVType = ClickTVType::Max;
    std::string m_BarTitle;
};

}  // namespace dirudu
