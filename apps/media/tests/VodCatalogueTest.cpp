/*
 * Drives LiveInfoProxy against a local HTTP server and checks which requests it sends and where
 * the answers are stored. The category, film and recommendation handlers log each target and make
 * up JSON from the query, the proxy files the films in its dictionaries, and the tests compare
 * those once Quiet has seen the pending count reach zero. SetUp has to point the service domain at
 * the server before it makes the proxy, which sends requests of its own at creation. Handlers run
 * on server threads, so the log and the hold and failure sets are shared under m_Mutex. IsCatePre,
 * the page numbers and the persistence outlive a test and are reset in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "framework/events/CallbackUtil.h"
#include "mvc/Facade.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "phone/PhoneControl.h"

namespace dirudu {
namespace {

using nlohmann::json;

// A film of an answer: its id tells the classification, page and place it came from.
json Film(const std::string& id) { return {{"id", id}, {"videoName", "Film " + id}, {"channelType", "CONtv"}}; }

// The catalogue service on 127.0.0.1: category pages are made up from the query, and the test can
// hold a page's answer back, fail pages, or read what the history POST sent.
class VodCatalogueTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        auto& server = m_Server.server();
        // Logs the request before it can be held or failed, so a test can count a request that has
        // had no answer yet. The ids follow the query: the first film of page 2 is "p2-0".
        server.Get(LiveInfoProxy::CategoryQueryUrl, [this](const httplib::Request& request, httplib::Response& response) {
            const std::string page = request.get_param_value("pageNum");
            std::unique_lock lock(m_Mutex);
            m_Targets.push_back(request.target);
            m_Classifications.push_back(request.get_param_value("classification"));
            // Waiting gives up the mutex. That lets page 2 be answered while page 1 is held, and
            // lets the test call Requests or Release in the meantime.
            m_Held.wait(lock, [&] { return !m_Hold.contains(page); });
            if (m_Fail.contains(page)) {
                response.status = 500;
                return;
            }
            const int count = m_FilmsPerPage;
            json films = json::array();
            for (int i = 0; i < count; ++i) films.push_back(Film("p" + page + "-" + std::to_string(i)));
            response.set_content(json{{"code", 200}, {"success", true}, {"data", {{"total", 500}, {"data", films}}}}.dump(),
                                 "application/json");
        });
        for (const char* path : {LiveInfoProxy::RecommendUrl, LiveInfoProxy::FilmQueryUrl, LiveInfoProxy::Film2RecommendUrl})
            server.Get(path, [this](const httplib::Request& request, httplib::Response& response) {
                std::lock_guard lock(m_Mutex);
                m_Targets.push_back(request.target);
                // One film named after what was asked, so a test can tell answers apart.
                const std::string id = request.has_param("resourceConfigId") ? "rel-" + request.get_param_value("resourceConfigId")
                                                                             : "x-" + request.get_param_value("channelType");
                response.set_content(json{{"success", true}, {"data", json::array({Film(id)})}}.dump(), "application/json");
            });
        server.Post(LiveInfoProxy::FilmHistoryUrl, [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_Mutex);
            m_PostBody = request.body;
            m_PostHeaders = {request.get_header_value("Content-Type"), request.get_header_value("Accept"),
                             request.get_header_value("Transfer-Encoding")};
            json films = json::array();
            const json body = json::parse(request.body);
            for (const json& id : body["ids"]) films.push_back(Film(id.get<std::string>()));
            response.set_content(json{{"success", true}, {"data", films}}.dump(), "application/json");
        });
        // httplib calls this for answers with a status of 400 or more. An unknown path gets an
        // empty list, and a page in m_Fail keeps its 500 but also gets this body, whose "success"
        // is true; the proxy therefore has to go by the status to notice the failure.
        server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"success":true,"data":[]})", "application/json");
        });
        m_Server.Start();
        Start(true);
        Reopen();
        CallbackUtil::Init();
        // The domain must be set before the proxy is made below, or the requests it sends at
        // creation would go elsewhere. Quiet and Clear then wait those out and drop them, so
        // Requests starts at zero.
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        ASSERT_TRUE(SharedSettings::Instance());
        // With this off, a category list holds only films that were answered. Tests that want
        // placeholder entries turn it on themselves.
        VodViewManager::IsCatePre = false;
        m_Proxy = std::make_unique<LiveInfoProxy>();
        Quiet();
        Clear();
    }
    void TearDown() override {
        // Held handlers are let go first, since one still waiting on m_Held would keep its server
        // thread from finishing when the server stops.
        Release();
        m_Proxy.reset();
        m_Server.Stop();
        VodViewManager::IsCatePre = true;
        LiveInfoProxy::CategroryPageNumDic.clear();
        DataPersistence::SetPersistence(nullptr);
        SettingsFixture::TearDown();
    }
    // Puts a new persistence object over the same folder. Called in the middle of a test it stands
    // for a restart: what is read next must have been written to the store before.
    void Reopen() { DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string())); }
    // A failed assertion in a helper leaves only the helper, not the test that called it, so the
    // checks after a timed-out wait still run.
    void Quiet() { ASSERT_TRUE(RunUntil([&] { return m_Proxy->PendingRequestCount() == 0; }, 2000)); }
    void Clear() {
        std::lock_guard lock(m_Mutex);
        m_Targets.clear();
        m_Classifications.clear();
    }
    void Hold(const std::string& page) {
        std::lock_guard lock(m_Mutex);
        m_Hold.insert(page);
    }
    // An empty page name lets all held pages go. The lock is given up before the notify, so a
    // woken handler can take the mutex at once.
    void Release(const std::string& page = "") {
        {
            std::lock_guard lock(m_Mutex);
            if (page.empty()) m_Hold.clear(); else m_Hold.erase(page);
        }
        m_Held.notify_all();
    }
    std::size_t Requests() {
        std::lock_guard lock(m_Mutex);
        return m_Targets.size();
    }
    // Looking up with operator[] adds an empty list for an unknown classification. A check that a
    // classification is absent has to use contains, and before this is called for it.
    std::vector<std::string> Ids(VodChannelType type, const std::string& classification) {
        std::vector<std::string> ids;
        for (const VodInfoItem& film : m_Proxy->VodCategoryListDic[type][classification]) ids.push_back(film.id);
        return ids;
    }
    static std::vector<std::string> Expected(const std::vector<std::pair<int, int>>& pages) {
        std::vector<std::string> ids;
        for (const auto& [page, count] : pages)
            for (int i = 0; i < count; ++i) ids.push_back("p" + std::to_string(page) + "-" + std::to_string(i));
        return ids;
    }

    httptest::TestServer m_Server;
    std::mutex m_Mutex;
    std::condition_variable m_Held;
    std::set<std::string> m_Hold, m_Fail;
    int m_FilmsPerPage = 3;
    std::vector<std::string> m_Targets, m_Classifications;
    std::string m_PostBody;
    std::vector<std::string> m_PostHeaders;
    std::unique_ptr<LiveInfoProxy> m_Proxy;
};

TEST_F(VodCatalogueTest, APageIsAskedForOnceAndAClassificationIsSentEncodedButStoredAsWritten) {
    int calls = 0;
    const std::string classification = "Action & Adventure";
    m_Proxy->VodCategoryQueryFilms(VodChannelType::Bloody, classification, 1, 3, [&] { ++calls; });
    Quiet();
    ASSERT_EQ(calls, 1);
    m_Proxy->VodCategoryQueryFilms(VodChannelType::Bloody, classification, 1, 3, [&] { ++calls; });
    EXPECT_EQ(calls, 2) << "a page asked for again answers at once";
    // The callback has already run, so this second wait is for the request that should not exist:
    // had one been sent, it would have reached the log by now and the count would be 2.
    Quiet();
    ASSERT_EQ(Requests(), 1u);
    EXPECT_NE(m_Targets[0].find("classification=Action%20%26%20Adventure&pageNum=1&pageSize=3"), std::string::npos)
        << m_Targets[0];
    EXPECT_NE(m_Targets[0].find("?channelType=Bloody&"), std::string::npos) << m_Targets[0];
    EXPECT_EQ(m_Classifications[0], classification) << "one query value, '&' and all";
    EXPECT_EQ(Ids(VodChannelType::Bloody, classification), Expected({{1, 3}}));
    EXPECT_TRUE(m_Proxy->VodCategoryQueryDic[VodChannelType::Bloody][classification][1].success);
    // The page number is kept by classification alone, without the channel type, and in a static
    // member that other tests see as well.
    EXPECT_EQ(LiveInfoProxy::CategroryPageNumDic[classification], 1);
}

TEST_F(VodCatalogueTest, WithPreloadAnswersFillTheirOwnPlaceholdersAndTheRestStay) {
    VodViewManager::IsCatePre = true;
    m_FilmsPerPage = 48;
    m_Proxy->VodCategoryQueryFilms(VodChannelType::CONtv, "Action", 1, 48, {});
    // The list is filled inside the call, before an answer can arrive, and its 100 entries do not
    // depend on the page size of 48.
    ASSERT_EQ(m_Proxy->VodCategoryListDic[VodChannelType::CONtv]["Action"].size(), 100u) << "placeholders while it loads";
    EXPECT_EQ(m_Proxy->VodCategoryListDic[VodChannelType::CONtv]["Action"][0].videoName, "Film Name");
    Quiet();
    const std::vector<std::string> ids = Ids(VodChannelType::CONtv, "Action");
    ASSERT_EQ(ids.size(), 100u);
    // Page 1 overwrites places 0 to 47. Places 48 to 99 keep their placeholders, recognisable by
    // the empty id.
    EXPECT_EQ(std::vector<std::string>(ids.begin(), ids.begin() + 48), Expected({{1, 48}}));
    for (std::size_t i = 48; i < 100; ++i) EXPECT_TRUE(ids[i].empty()) << i;
}

TEST_F(VodCatalogueTest, PagesAnsweredOutOfOrderEachFillTheirOwnPage) {
    for (const bool preload : {false, true}) {
        SCOPED_TRACE(preload);
        VodViewManager::IsCatePre = preload;
        // Each round uses its own classification, since a page answered in the first round would
        // not be requested again in the second.
        const std::string classification = preload ? "Horror" : "Comedy";
        Hold("1");
        int calls = 0;
        m_Proxy->VodCategoryQueryFilms(VodChannelType::CONtv, classification, 1, 3, [&] { ++calls; });
        m_Proxy->VodCategoryQueryFilms(VodChannelType::CONtv, classification, 2, 3, [&] { ++calls; });
        ASSERT_TRUE(RunUntil([&] { return calls == 1; }, 2000)) << "page 2 answers first";
        Release("1");
        Quiet();
        EXPECT_EQ(calls, 2);
        auto& pages = m_Proxy->VodCategoryQueryDic[VodChannelType::CONtv][classification];
        ASSERT_TRUE(pages[1].success && pages[2].success);
        EXPECT_EQ(pages[1].data->data[0].id, "p1-0");
        EXPECT_EQ(pages[2].data->data[0].id, "p2-0");
        std::vector<std::string> ids = Ids(VodChannelType::CONtv, classification);
        // With preload the list stays 100 long, so it is cut to the two pages of three films.
        // Without it the late page 1 has to be put in front of page 2, not appended.
        if (preload) ids.resize(6);
        EXPECT_EQ(ids, Expected({{1, 3}, {2, 3}})) << "the list keeps page order";
    }
}

TEST_F(VodCatalogueTest, AnAnswerStaysUnderItsRequestsChannelTypeAfterTheViewsSwitchChannel) {
    Hold("1");
    VodViewManager::CurrentVodChannelType = VodChannelType::CONtv;
    m_Proxy->VodCategoryQueryFilms(VodChannelType::CONtv, "Action", 1, 3, {});
    // The handler logs before it waits, so a count of one means the request is in flight and held.
    // Only then does switching the channel test anything.
    ASSERT_TRUE(RunUntil([&] { return Requests() == 1; }, 2000));
    VodViewManager::CurrentVodChannelType = VodChannelType::Bloody;
    Release();
    Quiet();
    EXPECT_EQ(Ids(VodChannelType::CONtv, "Action"), Expected({{1, 3}}));
    EXPECT_FALSE(m_Proxy->VodCategoryListDic[VodChannelType::Bloody].contains("Action"));
    VodViewManager::CurrentVodChannelType = VodChannelType::CONtv;

    int trends = 0;
    VodChannelType told = VodChannelType::Max;
    m_Proxy->GetRequestTrendsData(VodChannelType::Bloody, [&](VodChannelType type) {
        ++trends;
        told = type;
    });
    Quiet();
    ASSERT_EQ(trends, 1);
    EXPECT_EQ(told, VodChannelType::Bloody);
    ASSERT_EQ(m_Proxy->VodTrendsDic[VodChannelType::Bloody].data.size(), 1u);
    EXPECT_EQ(m_Proxy->VodTrendsDic[VodChannelType::Bloody].data[0].id, "x-Bloody");
    EXPECT_FALSE(m_Proxy->VodTrendsDic.contains(VodChannelType::CONtv));
}

TEST_F(VodCatalogueTest, AFailedPageIsAskedForAgainWithANewRequestAndLeavesNoPlaceholders) {
    VodViewManager::IsCatePre = true;
    m_Fail.insert("1");
    int calls = 0;
    m_Proxy->VodCategoryQueryFilms(VodChannelType::CONtv, "Action", 1, 3, [&] { ++calls; });
    Quiet();
    EXPECT_EQ(calls, 0) << "a failure raises no callback";
    EXPECT_TRUE(Ids(VodChannelType::CONtv, "Action").empty());
    // The page's record has to go with the failure. If it stayed, the next call would take the
    // page as already asked for and send nothing.
    EXPECT_FALSE(m_Proxy->VodCategoryQueryDic[VodChannelType::CONtv]["Action"].contains(1));
    m_Fail.clear();
    m_Proxy->VodCategoryQueryFilms(VodChannelType::CONtv, "Action", 1, 3, [&] { ++calls; });
    Quiet();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Requests(), 2u);
    std::vector<std::string> ids = Ids(VodChannelType::CONtv, "Action");
    ASSERT_EQ(ids.size(), 100u);
    ids.resize(3);
    EXPECT_EQ(ids, Expected({{1, 3}}));
}

TEST_F(VodCatalogueTest, ASearchIsEncodedAndARelatedAnswerForAReplacedFilmChangesNothing) {
    int searched = 0;
    m_Proxy->VodQueryFilms(VodChannelType::CONtv, "star&x=1", [&](VodChannelType) { ++searched; });
    Quiet();
    EXPECT_EQ(searched, 1);
    EXPECT_NE(m_Targets.back().find("search=star%26x%3D1"), std::string::npos) << m_Targets.back();

    int related = 0;
    m_Proxy->RequestRelatedFilm(VodChannelType::CONtv, "first", [&] { ++related; });
    // Both requests go out, but asking for the second film makes the first one's answer stale,
    // whichever of the two arrives first.
    m_Proxy->RequestRelatedFilm(VodChannelType::CONtv, "second", [&] { ++related; });
    Quiet();
    EXPECT_EQ(related, 1) << "only the latest film's answer";
    ASSERT_EQ(m_Proxy->VodRelatedDic[VodChannelType::CONtv].data.size(), 1u);
    EXPECT_EQ(m_Proxy->VodRelatedDic[VodChannelType::CONtv].data[0].id, "rel-second");
}

std::vector<std::string> HistoryIds(const LiveInfoProxy& proxy) {
    std::vector<std::string> ids;
    for (const VodHistoryItem& item : proxy.GetVodHistoryItems().value_or(std::vector<VodHistoryItem>{})) ids.push_back(item.id);
    return ids;
}

TEST_F(VodCatalogueTest, TheWatchHistoryKeepsTwentyFilmsMostRecentFirst) {
    LiveInfoProxy& proxy = *m_Proxy;
    EXPECT_FALSE(proxy.GetVodHistoryItems()) << "nothing stored";
    proxy.SetVodHistoryQueryJson("a", 100000, 5000, false);
    ASSERT_EQ(HistoryIds(proxy), std::vector<std::string>{"a"});

    // Filled to twenty, f19 the most recent and f0 the oldest.
    DataPersistence::Delete(LiveInfoProxy::VodHistoryInfoKey);
    for (int i = 0; i < 20; ++i) proxy.SetVodHistoryQueryJson("f" + std::to_string(i), 60000, 1000.0f * i, false);
    std::vector<std::string> ids = HistoryIds(proxy);
    ASSERT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.front(), "f19");
    EXPECT_EQ(ids.back(), "f0");

    // The film at position 20 moves to the front and nothing is lost.
    proxy.SetVodHistoryQueryJson("f0", 50000, 42000, false);
    ids = HistoryIds(proxy);
    ASSERT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.front(), "f0");
    EXPECT_EQ(ids.back(), "f1");
    const VodHistoryItem moved = proxy.GetVodHistoryItems()->front();
    EXPECT_EQ(moved.timeTicks, 60000) << "the larger duration stays";
    EXPECT_FLOAT_EQ(moved.currentTime, 42000);

    // Deleting a film that is not there loses none.
    proxy.SetVodHistoryQueryJson("absent", 0, 0, true);
    EXPECT_EQ(HistoryIds(proxy).size(), 20u);
    // A 21st film drops the oldest.
    proxy.SetVodHistoryQueryJson("new", 90000, 10, false);
    ids = HistoryIds(proxy);
    ASSERT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.front(), "new");
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "f1"), 0);
    // A delete removes only its film, and the history survives a restart.
    proxy.SetVodHistoryQueryJson("f5", 0, 0, true);
    Reopen();
    ids = HistoryIds(proxy);
    EXPECT_EQ(ids.size(), 19u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "f5"), 0);

    // An unreadable store starts afresh instead of refusing every later save.
    DataPersistence::Set<std::string>(LiveInfoProxy::VodHistoryInfoKey, "{not json");
    EXPECT_FALSE(proxy.GetVodHistoryItems());
    proxy.SetVodHistoryQueryJson("b", 1, 2, false);
    EXPECT_EQ(HistoryIds(proxy), std::vector<std::string>{"b"});
}

TEST_F(VodCatalogueTest, TheHistoryFilmsArePostedByIdOnlyWhenThereIsAHistory) {
    int calls = 0;
    m_Proxy->VodHistoryQueryFilms([&] { ++calls; });
    Settle(30);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(m_PostBody.empty()) << "an empty history sends nothing";

    // Saved in the order c, b, a, the most recent film is "a", so the body lists the ids as a, b,
    // c.
    for (const char* id : {"c", "b", "a"}) m_Proxy->SetVodHistoryQueryJson(id, 1000, 10, false);
    m_Proxy->VodHistoryQueryFilms([&] { ++calls; });
    ASSERT_TRUE(RunUntil([&] { return calls == 1; }, 2000));
    EXPECT_EQ(m_PostBody, R"({"ids":["a","b","c"]})");
    // The empty third value means the body was sent without a Transfer-Encoding header, that is,
    // not in chunks.
    EXPECT_EQ(m_PostHeaders, (std::vector<std::string>{"application/json", "application/json", ""}));
    ASSERT_EQ(m_Proxy->VodHistoryItems.size(), 3u);
    EXPECT_EQ(m_Proxy->VodHistoryQueryDic.size(), 3u);
    EXPECT_EQ(m_Proxy->VodHistoryQueryDic["b"].videoName, "Film b");

    // The blocking form answers the text of the same service.
    const std::string text = m_Proxy->PostUrl(m_Server.Url(LiveInfoProxy::FilmHistoryUrl), R"({"ids":["z"]})");
    EXPECT_EQ(json::parse(text)["data"][0]["id"], "z");
}

TEST_F(VodCatalogueTest, TheSharedFilmHelpersNameChannelsPickPicturesAndTellWhenToLoadMore) {
    EXPECT_EQ(VodViewManager::GetChannelName(VodChannelType::Bloody), "Bloody Disgusting ");
    EXPECT_EQ(VodViewManager::GetChannelName(VodChannelType::CONtv), "CONtv");
    EXPECT_EQ(VodViewManager::GetChannelName(VodChannelType::RealMadrid), "RealMadrid");

    VodInfoItem film;
    film.image = "poster";
    film.recommendedPositionPic1080.url = "wide";
    // The film has both pictures but no id yet, and the missing id alone marks it as a
    // placeholder.
    EXPECT_EQ(VodViewManager::GetImageUrl(film, false), "") << "a placeholder has no picture";
    film.id = "f";
    EXPECT_EQ(VodViewManager::GetImageUrl(film, false), "poster");
    EXPECT_EQ(VodViewManager::GetImageUrl(film, true), "wide");
    film.image.clear();
    EXPECT_EQ(VodViewManager::GetImageUrl(film, false), "wide");

    EXPECT_FALSE(VodViewManager::PreLoadCategoryFilms(VodChannelType::CONtv, "Action", 0)) << "no data service";
    auto proxy = std::make_shared<LiveInfoProxy>();
    LiveFacade::GetInstance()->RegisterProxy(proxy);
    ASSERT_TRUE(RunUntil([&] { return proxy->PendingRequestCount() == 0; }, 2000));
    // Both results fit four films to a row and ten rows of lookahead: row 1 needs (1 + 10) * 4 =
    // 44 films, which are there, and row 2 needs 48, which are not. A category without a list
    // gives false whatever the row.
    proxy->VodCategoryListDic[VodChannelType::CONtv]["Action"].resize(44);
    EXPECT_FALSE(VodViewManager::PreLoadCategoryFilms(VodChannelType::CONtv, "Action", 1)) << "44 of 44";
    EXPECT_TRUE(VodViewManager::PreLoadCategoryFilms(VodChannelType::CONtv, "Action", 2)) << "44 of 48";
    EXPECT_FALSE(VodViewManager::PreLoadCategoryFilms(VodChannelType::CONtv, "Horror", 9));
    EXPECT_FALSE(VodViewManager::PreLoadCategoryFilms(VodChannelType::Bloody, "Action", 9));
    // The core is kept in a registry outside the fixture, so without this the registered proxy
    // would still be found by later tests.
    mvc::Facade::RemoveCore(LiveFacade::NAME);
}

TEST_F(VodCatalogueTest, TheTrendsRoutineAsksFivePagesHalfASecondApartAndStopsWhenTheServiceGoes) {
    m_Proxy->CategoryQuery();
    ASSERT_TRUE(RunUntil([&] { return Requests() == 5; }, 600));
    // Each page once. Two requests can be in flight at once, and a loaded machine may deliver the
    // later one first, so the order they reach the service in is not theirs.
    for (int page = 1; page <= 5; ++page) {
        const std::string asked = "classification=Trends&pageNum=" + std::to_string(page) + "&pageSize=5";
        EXPECT_EQ(std::count_if(m_Targets.begin(), m_Targets.end(),
                                [&](const std::string& target) { return target.find(asked) != std::string::npos; }),
                  1)
            << asked;
    }
    Quiet();
    // Each request asks for five films, but the handler answers with m_FilmsPerPage, so five pages
    // of three make 15.
    EXPECT_EQ(Ids(VodChannelType::CONtv, "Trends").size(), 15u);

    Clear();
    m_Proxy->SetVodHistoryQueryJson("a", 1000, 10, false);
    m_Proxy->VodHistoryQueryFilms([] { FAIL() << "no service to answer"; });
    // The proxy is destroyed right after this call, with the history request open and the routine
    // just started. Neither may run its callback or go on using the proxy afterwards.
    m_Proxy->CategoryQuery();
    m_Proxy.reset();
    Settle(120);
    // The history handler does not write to m_Targets, so this counts category pages only. All
    // five are already stored and need no new request.
    EXPECT_EQ(Requests(), 0u) << "every page was asked before";
}

}  // namespace
}  // namespace dirudu
