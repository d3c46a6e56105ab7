/*
 * Tests the search panel of the media centre's main view: searching, the continue-to-watch list,
 * and what reloads it. Instead of waiting for a server, a test writes films into the proxy's
 * caches and calls the panel's finish handler, after which the result list fills over the
 * following frames. The proxy's pending-action fields show whether a request went out, so tests
 * clear them before an action and look at them after it. The order is therefore cache first,
 * handler next, then frames, then the list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/QueryHandleView.h"
#include "apps/media/vod/QueryResultItem.h"
#include "apps/media/vod/QueryResultView.h"
#include "apps/media/vod/VodWindowView.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/AppFeature.h"
#include "framework/settings/AppSettings.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "ui/sliders/CustomSlider.h"

namespace dirudu {
namespace {

using engine::Ref;

// Sets just the fields the tests depend on: the id to recognise an item, the channel it is
// filtered by, and its name. The rest keeps its defaults.
VodInfoItem Film(const std::string& id, const std::string& channel, const std::string& name) {
    VodInfoItem item;
    item.id = id;
    item.channelType = channel;
    item.videoName = name;
    return item;
}

// The media centre's main view with its search panel, the data service registered. The answers
// are put into the service's caches as its requests would.
class QueryHandleViewTest : public testing::FeatureFixture {
protected:
    // The proxy, the stored history and the channel are set before the main view is created, so
    // that it starts with them. A failed ASSERT here makes GoogleTest skip the test body but still
    // run TearDown.
    void SetUp() override {
        FeatureFixture::SetUp();
        DialogTemplates::Register();
        m_Proxy = std::make_shared<LiveInfoProxy>();
        LiveFacade::GetInstance()->RegisterProxy(m_Proxy);
        // Replaces whatever watch history was persisted, so films stored by an earlier test do not
        // turn up in this one.
        DataPersistence::Set<std::string>(LiveInfoProxy::VodHistoryInfoKey, "");
        VodViewManager::CurrentVodChannelType = VodChannelType::CONtv;
        LiveWindowViewManager::CreateMainView();
        ASSERT_TRUE(VodViewManager::LiveMainView());
        // Gives the view two frames to start before its panel and list are read.
        Step(2);
        m_Panel = VodViewManager::LiveMainView()->m_QueryHandleView;
        ASSERT_TRUE(m_Panel);
        m_List = m_Panel->m_QueryResultView;
        ASSERT_TRUE(m_List);
    }
    // The film window goes before the main view, and a frame passes before the static tab is
    // reset. The facade core is removed last, so the views can still reach the proxy while they
    // close.
    void TearDown() override {
        VodViewManager::DeleteVodWindowView();
        LiveWindowViewManager::DeleteAllView();
        LiveWindowViewManager::DestroyParentOffSetObj();
        Step(1);
        VodViewManager::CurrentClickTVType = ClickTVType::Max;
        FeatureFixture::TearDown();
        mvc::Facade::RemoveCore(LiveFacade::NAME);
    }
    // Returns the ids in display order, so one comparison covers content, order and duplicates.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const Ref<QueryResultItem>& item : m_List->ResultItems()) ids.push_back(item->InfoItem().id);
        return ids;
    }
    bool NoResultShown() const { return m_Panel->m_NoResultText->sceneObject()->activeSelf(); }
    // Turns seconds into frames of 0.01 s. Adding 0.5 rounds to the nearest count before the cast
    // cuts off the fraction: 0.15 s gives 15.5 and so 15 frames, even if the float product falls
    // just short of 15.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 100.0f + 0.5f), 0.01f); }
    // Five watched films, most recent first, and the films answer for them.
    void StoreFiveWatchedFilms() {
        // The two channels alternate, so the list has to both filter by channel and keep the
        // history order.
        const std::vector<VodInfoItem> films = {Film("b3", "Bloody", "B3"), Film("c2", "CONtv", "C2"), Film("b2", "Bloody", "B2"),
                                                Film("c1", "CONtv", "C1"), Film("b1", "Bloody", "B1")};
        // The last stored comes first.
        for (auto film = films.rbegin(); film != films.rend(); ++film) {
            // 30 of 120 minutes watched.
            m_Proxy->SetVodHistoryQueryJson(film->id, 120 * 60000, 30 * 60000.0f, false);
            // Caches the film under its id, so the history entry can be matched to a film without
            // a request.
            m_Proxy->VodHistoryQueryDic[film->id] = *film;
        }
        // Loads the proxy's list back from the stored history, as the entries were written there
        // one by one; no stored history becomes an empty list.
        m_Proxy->VodHistoryItems = m_Proxy->GetVodHistoryItems().value_or(std::vector<VodHistoryItem>{});
    }

    // The tests use the proxy to plant answers and watch requests, the panel to press buttons, and
    // the list to read results.
    std::shared_ptr<LiveInfoProxy> m_Proxy;
    Ref<QueryHandleView> m_Panel;
    Ref<QueryResultView> m_List;
};

// The search starts with an empty list and its message, then the answer brings three films. The
// Bloody film is cached beside them and must stay out, since the answer is for CONtv.
TEST_F(QueryHandleViewTest, SearchResultsOfTheChannelArriveOneAFrameAndAReloadStartsTheListOver) {
    m_Panel->OnQueryBtn("no such film");
    EXPECT_EQ(m_Panel->m_HistoryTitle->text(), QueryHandleView::SearchTitle);
    EXPECT_TRUE(NoResultShown());
    EXPECT_EQ(m_Panel->m_NoResultText->text(), QueryHandleView::NoSearchResult);
    EXPECT_TRUE(m_Proxy->m_QueryAction) << "the search went out";

    m_Proxy->VodQueryFilmsDic[VodChannelType::CONtv].data = {Film("1", "CONtv", "A"), Film("2", "CONtv", "B"), Film("3", "CONtv", "C")};
    m_Proxy->VodQueryFilmsDic[VodChannelType::Bloody].data = {Film("9", "Bloody", "Z")};
    // The answer, as the service hands it over; whatever else answers that address is not heard.
    m_Proxy->m_QueryAction = nullptr;
    m_Panel->OnFinishQuery(VodChannelType::CONtv);
    // One item is added per frame, so after 1, 2 and 3 frames the list holds 1, 2 and 3 items.
    for (std::size_t expected = 1; expected <= 3; ++expected) {
        Step(1);
        EXPECT_EQ(m_List->ResultItems().size(), expected);
    }
    EXPECT_EQ(Ids(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_FALSE(NoResultShown());
    EXPECT_EQ(m_List->ResultItems()[0]->GetQueryType(), QueryType::Query);
    // The first item stands at the top of the list, under the title, not halfway down it.
    Step(2);
    // GetWorldCorners fills the array from the bottom left clockwise: 0 is bottom left and 1 is
    // top left. The y of corner 1 is therefore the top edge, and corner 1 minus corner 0 is the
    // height.
    engine::Vector3 list[4], first[4], title[4];
    m_List->sceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(list);
    m_List->ResultItems()[0]->sceneObject()->GetComponent<engine::RectTransform>()->GetWorldCorners(first);
    m_Panel->m_HistoryTitle->rectTransform()->GetWorldCorners(title);
    const float listHeight = list[1].y - list[0].y;
    // The tolerance scales with the list: for a height of 2 units the item's top may be 0.1 off.
    EXPECT_NEAR(first[1].y, list[1].y, listHeight * 0.05f) << "item top " << first[1].y << ", list top " << list[1].y;
    // The item's top must lie below the title's bottom edge, give or take one percent of the list
    // height, so the two do not overlap.
    EXPECT_LT(first[1].y, title[0].y + listHeight * 0.01f);

    // Two answers in quick succession: the second list replaces the first, nothing is added twice.
    m_Panel->OnFinishQuery(VodChannelType::CONtv);
    // One frame lets the first list add an item before the second answer arrives. If the reload
    // did not clear it, the ids would begin with a second "1".
    Step(1);
    m_Panel->OnFinishQuery(VodChannelType::CONtv);
    // Six frames are twice what three films need, so late additions from the first answer would
    // show as well.
    Step(6);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(QueryHandleViewTest, AnEmptySearchTextDoesNothing) {
    // Cleared first, so that a pending action found afterwards could only come from this call.
    m_Proxy->m_QueryAction = nullptr;
    m_Panel->OnQueryBtn("");
    EXPECT_FALSE(m_Proxy->m_QueryAction) << "nothing is asked for";
    // Three frames would be enough for items to appear if a list had been started.
    Step(3);
    EXPECT_TRUE(m_List->ResultItems().empty());
}

TEST_F(QueryHandleViewTest, ContinueToWatchListsTheChannelsFilmsInHistoryOrderATenthOfASecondPerEntry) {
    StoreFiveWatchedFilms();
    m_Panel->OnHistoryDatas();
    // Entries 1 to 5 come due at 0.1 s to 0.5 s; the CONtv films are the second and the fourth.
    Seconds(0.15f);
    // At 0.15 s only entry 1 has come due, and "b3" belongs to the other channel.
    EXPECT_TRUE(m_List->ResultItems().empty());
    // The clock reaches 0.25 s, past entry 2 at 0.2 s, which is "c2". The checks fall midway
    // between due times, so a frame of rounding does not matter.
    Seconds(0.1f);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"c2"}));
    // At 0.45 s entry 3 has been passed over and entry 4, "c1", has been added.
    Seconds(0.2f);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"c2", "c1"}));
    // At 0.65 s the last entry is past too; "b1" adds nothing, but the routine has run to its end.
    Seconds(0.2f);
    ASSERT_EQ(Ids(), (std::vector<std::string>{"c2", "c1"}));
    const Ref<QueryResultItem>& item = m_List->ResultItems()[0];
    EXPECT_EQ(item->GetQueryType(), QueryType::History);
    EXPECT_TRUE(item->m_Slider->sceneObject()->activeSelf());
    // 30 of 120 minutes watched is 1,800,000 / 7,200,000 ms = 0.25.
    EXPECT_FLOAT_EQ(item->m_Slider->value(), 0.25f);
    EXPECT_FALSE(NoResultShown());
    EXPECT_TRUE(m_List->GetIsClick());
}

TEST_F(QueryHandleViewTest, TheHistoryButtonWaitsForItsListAndWorksAgainAfterAnEmptyHistory) {
    // Nothing watched yet: the button is free again once the routine finds nothing to ask for.
    m_Panel->OnHistoryBtn();
    EXPECT_EQ(m_Panel->m_HistoryTitle->text(), QueryHandleView::HistoryTitle);
    EXPECT_EQ(m_Panel->m_NoResultText->text(), QueryHandleView::NoHistory);
    // The button is blocked from the press on, before it is known whether there is anything to
    // list.
    EXPECT_FALSE(m_List->GetIsClick());
    Seconds(0.3f);
    EXPECT_TRUE(m_List->GetIsClick());

    StoreFiveWatchedFilms();
    m_Proxy->m_HistoryQueryAction = nullptr;
    m_Panel->OnHistoryBtn();
    Seconds(0.1f);
    // A second press while the first list is on its way is ignored: it would delay the request.
    m_Panel->OnHistoryBtn();
    // The clock stands at 0.25 s after the first press. Had the second press restarted the wait,
    // its request would be due at 0.3 s and the action would still be empty.
    Seconds(0.15f);
    ASSERT_TRUE(m_Proxy->m_HistoryQueryAction) << "the first press's request went out at 0.2 s";
    // Sending the request does not free the button; that comes with the finished list, checked at
    // the end.
    EXPECT_FALSE(m_List->GetIsClick());
    // The answer, as the service hands it over; whatever else answers that address is not heard.
    m_Proxy->m_HistoryQueryAction = nullptr;
    m_Panel->OnHistoryDatas();
    // Covers all five entries, the last of which comes due at 0.5 s.
    Seconds(0.6f);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"c2", "c1"}));
    EXPECT_TRUE(m_List->GetIsClick());
}

TEST_F(QueryHandleViewTest, ClosingAFilmWindowReloadsContinueToWatchOnTheMovieTabsOnly) {
    const std::pair<ClickTVType, bool> cases[] = {
        {ClickTVType::Movies, true}, {ClickTVType::TVShow, true}, {ClickTVType::LiveTV, false}, {ClickTVType::WathchNow, false}};
    for (const auto& [tab, reloads] : cases) {
        VodViewManager::CurrentClickTVType = tab;
        // Cleared in each round, so finding the history title afterwards means this close reloaded
        // the list.
        m_Panel->m_HistoryTitle->SetText("");
        VodViewManager::CreateVodWindowView(Film("f", "CONtv", "Night Shift"));
        ASSERT_TRUE(VodViewManager::VodView());
        Step(1);
        VodViewManager::VodView()->OnCloseUI();
        Step(1);
        // Compares two booleans, so the test also fails when a tab that should not reload does.
        // The tab's number is printed to tell which round failed.
        EXPECT_EQ(m_Panel->m_HistoryTitle->text() == QueryHandleView::HistoryTitle, reloads) << static_cast<int>(tab);
        EXPECT_TRUE(VodViewManager::LiveMainView()->sceneObject()->activeSelf()) << "the main view is back";
    }
}

TEST_F(QueryHandleViewTest, TheTextInputSearchesWithItsTextAndIsGoneWithoutTheWebViewFeature) {
    // A copy, not a reference, because the loop edits the application's own set and the last line
    // puts this one back.
    const std::set<AppFeature> features = AppSettings::enabledFeatures();
    for (const bool webView : {true, false}) {
        if (webView)
            AppSettings::enabledFeatures().insert(AppFeature::WebView);
        else
            AppSettings::enabledFeatures().erase(AppFeature::WebView);
        // The view made by SetUp was built before the feature was changed, so it is thrown away
        // and built again for each setting.
        LiveWindowViewManager::DeleteAllView();
        LiveWindowViewManager::DestroyParentOffSetObj();
        Step(1);
        LiveWindowViewManager::CreateMainView();
        Step(2);
        Ref<QueryHandleView> panel = VodViewManager::LiveMainView()->m_QueryHandleView;
        // The argument true includes inactive children, so an empty result means the input is
        // absent, not merely hidden.
        Ref<QueryInputHanle> input = panel->sceneObject()->GetComponentInChildren<QueryInputHanle>(true);
        if (!webView) {
            EXPECT_FALSE(input) << "no text can be entered";
            continue;
        }
        ASSERT_TRUE(input);
        m_Proxy->m_QueryAction = nullptr;
        input->InputField_OnSubmit("");
        EXPECT_FALSE(m_Proxy->m_QueryAction) << "an empty text asks nothing";
        // An empty submit must also leave the panel's title alone, not just send nothing.
        EXPECT_NE(panel->m_HistoryTitle->text(), QueryHandleView::SearchTitle);
        // Puts the text into the field without raising its change event, so that the submit is the
        // one thing that can start the search and there is text to be cleared.
        input->m_InputField->SetTextWithoutNotify("comet");
        input->InputField_OnSubmit("comet");
        EXPECT_TRUE(m_Proxy->m_QueryAction);
        m_Proxy->m_QueryAction = nullptr;
        EXPECT_EQ(panel->m_HistoryTitle->text(), QueryHandleView::SearchTitle);
        EXPECT_EQ(input->m_InputField->text(), "") << "the input is cleared";
    }
    AppSettings::enabledFeatures() = features;
}

}  // namespace
}  // namespace dirudu
