/*
 * Takes the riding catalogue from a local server's reply to the ordered route list, the list's
 * title and the saved file of ridden routes, and checks a single route's texts and videos without
 * a server. A fixture test sets the answer, registers the proxy, which asks for the catalogue, and
 * runs frames until the result shows. The answer and the request count are shared with the
 * server's handler, so both sides reach them under one mutex. Delays are measured in engine time,
 * which moves only while frames run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/dirudu-services/ServicesServer.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleModule.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/HomePageWidget.h"
#include "apps/riding/RidingRegistrations.h"
#include "apps/riding/routes/BicyclePathItemMediator.h"
#include "apps/riding/routes/ContinentCommands.h"
#include "apps/riding/routes/SelectPathWidget.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollRect.h"
#include "ui/localization/Localization.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "phone/PhoneControl.h"

namespace dirudu {
namespace {

using engine::Ref;

std::string Route(const std::string& id, const std::string& continent, const std::string& extra = "") {
    return R"({"id":")" + id + R"(","resourceConfigName":")" + id + R"(","continent":")" + continent +
           R"(","resolutions":[{"name":"1080p","transcodeUrl":"http://127.0.0.1/)" + id + R"(.mp4"}])" + extra + "}";
}

// When "DataInitComplete" reaches the riding facade.
class ReadyListener : public mvc::Mediator {
public:
    ReadyListener() : mvc::Mediator("ReadyListener") {}
    std::vector<std::string> ListNotificationInterests() const override { return {"DataInitComplete"}; }
    void HandleNotification(const mvc::Notification& notification) override {
        Times.push_back(engine::Time::time());
        // The body holds a shared pointer to the proxy, and a body of another type gives null
        // here. Null is then recorded, so the two lists stay in step, one entry in each for every
        // notification.
        const auto* body = notification.BodyAs<std::shared_ptr<BicycleDataProxy>>();
        Bodies.push_back(body != nullptr ? body->get() : nullptr);
    }
    std::vector<float> Times;
    std::vector<const BicycleDataProxy*> Bodies;
};

// The catalogue proxy against the services' catalogue route on 127.0.0.1, whose answer the test
// sets, with the panel manager that shows the retry question.
class BicycleCatalogueTest : public testing::SettingsFixture {
protected:
    // The order matters: the server must be running before its base URL is stored as the domain,
    // and that must be there before a test registers the proxy, which sends the request. The
    // listener goes in here as well, so that it cannot miss the first "DataInitComplete".
    void SetUp() override {
        SettingsFixture::SetUp();
        // Status and body are read anew for each request, so a test can change the answer between
        // the first request and the retry.
        m_Server.AddRoute("GET", BicycleDataProxy::CatalogueRoute, [this](const ServiceRequest&, ServiceResponse& response) {
            std::lock_guard lock(m_Mutex);
            ++m_Requests;
            response.Status = m_Status;
            response.Body = m_Answer;
        });
        ASSERT_TRUE(m_Server.Start());
        Start(true);
        Phone().Control().SetCompanionSetting("Domain", m_Server.GetBaseUrl());
        DialogTemplates::Register();
        m_ManagerObject = engine::SceneObject::Create("BicycleParent");
        m_Manager = m_ManagerObject->AddComponent<BicycleUIManager>();
        m_Facade = BicycleFacade::GetInstance();
        m_Facade->RegisterMediator(m_Ready);
    }
    void TearDown() override {
        m_Proxy.reset();
        // The facade is fetched by GetInstance, not made by the fixture. Removing its core keeps
        // this test's proxy, mediators and commands from reaching the next one.
        mvc::Facade::RemoveCore(BicycleFacade::NAME);
        engine::Object::DestroyImmediate(m_ManagerObject);
        // The handler uses the mutex, the answer and the count, which are declared after the
        // server and so are destroyed before it. The server therefore has to be stopped here,
        // while they still exist.
        m_Server.Stop();
        SettingsFixture::TearDown();
    }
    void Answer(int status, std::string text) {
        std::lock_guard lock(m_Mutex);
        m_Status = status;
        m_Answer = std::move(text);
    }
    int Requests() {
        std::lock_guard lock(m_Mutex);
        return m_Requests;
    }
    // Registers the proxy as the first opening does: open, then the catalogue request.
    void Register() {
        m_Proxy = std::make_shared<BicycleDataProxy>();
        m_Proxy->Open();
        m_Facade->RegisterProxy(m_Proxy);
    }
    // Runs frames until the engine clock has moved on by this much. It stops on the first frame at
    // or past the end, so it can overshoot by a frame; the checks around a delay leave room for
    // that.
    void Seconds(float seconds) {
        const float end = engine::Time::time() + seconds;
        RunUntil([end] { return engine::Time::time() >= end; }, 1000);
    }
    // Looks the question up by the id the manager keeps, which is -1 while none is shown. Gives
    // null when there is no dialog container.
    Ref<QuestionDialog_Common> Question() {
        Ref<DialogContainer> dialogs = DialogContainer::Default();
        return dialogs ? dialogs->GetDialog<QuestionDialog_Common>(m_Manager->refreshDialogCommonId()) : nullptr;
    }
    // A running total for the whole test, so a later check expects the earlier warnings as well.
    int Warnings(const std::string& text) { return Log().Count(engine::LogType::Warning, text); }
    std::filesystem::path TraceFile() const { return BicycleDataProxy::LocalTraceBicyclePath(); }

    ServicesServer m_Server{std::filesystem::temp_directory_path().string()};
    std::mutex m_Mutex;
    int m_Status = 200;
    // A test that sets no answer gets an accepted reply without routes.
    std::string m_Answer = R"({"code":200,"data":{}})";
    int m_Requests = 0;
    Ref<engine::SceneObject> m_ManagerObject;
    Ref<BicycleUIManager> m_Manager;
    std::shared_ptr<BicycleFacade> m_Facade;
    std::shared_ptr<BicycleDataProxy> m_Proxy;
    std::shared_ptr<ReadyListener> m_Ready = std::make_shared<ReadyListener>();
};

// With a delay of 0.3 s, counted roughly from the first failure: the second failure comes at 0.2,
// the question opens at 0.3, and the second one falls due at 0.5, when it finds the question open
// and only logs a warning. Hence no warning when the question appears and one warning 0.25 s
// later.
TEST_F(BicycleCatalogueTest, AFailedRequestOffersTheRetryQuestionAfterAMomentOnceWhileItIsShown) {
    Answer(503, "");
    Register();
    // The count rises when the server handles the request, before the proxy has the reply; the
    // frames run next let the reply arrive.
    ASSERT_TRUE(RunUntil([&] { return Requests() == 1; }));
    Seconds(0.2f);
    m_Proxy->HandleHttpBicycleData(std::nullopt);  // a second failure while the first is pending
    ASSERT_TRUE(RunUntil([&] { return m_Manager->refreshDialogCommonId() != -1; }));
    Ref<QuestionDialog_Common> question = Question();
    ASSERT_TRUE(question);
    EXPECT_EQ(Warnings("[bicycle] no network, repeated pop-ups, no pop-ups"), 0);
    Seconds(0.25f);
    EXPECT_EQ(Warnings("[bicycle] no network, repeated pop-ups, no pop-ups"), 1) << "the second failure shows no second question";
    // The one on show: 0.3 s after its failure, not at once.
    m_Proxy->HandleHttpBicycleData(std::string());
    // 0.25 s is still short of the 0.3 s delay, and the further 0.1 s below goes past it. Together
    // they pin the delay from both sides.
    Seconds(0.25f);
    EXPECT_EQ(Warnings("[bicycle] no network, repeated pop-ups, no pop-ups"), 1);
    Seconds(0.1f);
    EXPECT_EQ(Warnings("[bicycle] no network, repeated pop-ups, no pop-ups"), 2);
    // Its button asks again; the question may come back for a new failure.
    Answer(200, "{\"code\":200,\"data\":{\"Asia\":[" + Route("a1", "Asia") + "]}}");
    Seconds(0.5f);
    // The good answer has to be set before this, since the button sends the new request. The
    // question is closed within the call: its id is -1 again without another frame.
    question->OnClickConfirmButton();
    EXPECT_EQ(m_Manager->refreshDialogCommonId(), -1);
    ASSERT_TRUE(RunUntil([&] { return m_Proxy->IsLoadedNetData(); }));
    // The first request and the button's. The failures handed straight to the proxy above never
    // went to the server.
    EXPECT_EQ(Requests(), 2);
    ASSERT_EQ(m_Proxy->BicycleDataList().size(), 1u);
}

// Follows one proxy through a refused reply, a good one and a late one. The refusal is in the JSON
// "code", here 500, while the HTTP status is still 200, so the status alone does not make a reply
// usable.
TEST_F(BicycleCatalogueTest, AnUnusableReplyIsOfferedAgainAndOnlyAGood200ReplyLoadsTheOrderedCatalogueOnce) {
    Answer(200, R"({"code":500,"data":{}})");
    Register();
    ASSERT_TRUE(RunUntil([&] { return Log().Count(engine::LogType::Error, "[bicycle] http 数据异常 code =500") == 1; }));
    EXPECT_FALSE(m_Proxy->IsLoadedNetData()) << "a refused reply leaves the catalogue to be asked again";
    ASSERT_TRUE(RunUntil([&] { return m_Manager->refreshDialogCommonId() != -1; }));
    // The keys of "data" out of alphabetical order: their routes are taken in the reply's order.
    const std::string catalogue = "{\"code\":200,\"data\":{\"zz\":[" + Route("as1", "Asia") + "," +
                                  Route("eu1", "Europe", R"(,"configTags":["lake","../../etc","alps_2"])") + "," +
                                  Route("at1", "Atlantis") + "],\"aa\":[" +
                                  Route("eu2", "Europe", R"(,"resolutions":[{"name":"480p","transcodeUrl":"file:///sdcard/x.mp4"}])") +
                                  "," + Route("as2", "Asia") + "]}}";
    Answer(200, catalogue);
    Seconds(0.5f);
    Question()->OnClickConfirmButton();
    ASSERT_TRUE(RunUntil([&] { return m_Proxy->IsLoadedNetData(); }));
    // Taken on the frame where the load is first seen. The notification is due 0.1 s after the
    // load, and the tolerance of 0.04 s below covers the length of frames.
    const float loadedAt = engine::Time::time();
    std::vector<std::string> order;
    for (const BicycleItemDataPtr& route : m_Proxy->BicycleDataList())
        order.push_back(route->id + ":" + std::to_string(route->indexContinent));
    EXPECT_EQ(order, (std::vector<std::string>{"eu1:0", "eu2:0", "as1:1", "as2:1"})) << "unknown continents are dropped";
    // The tag with dots and slashes is dropped by itself; the others stay, in order.
    EXPECT_EQ(*m_Proxy->GetBicycleItemData(0)->configTags, (std::vector<std::string>{"lake", "alps_2"}));
    EXPECT_TRUE(m_Proxy->GetBicycleItemData(1)->resolutions->empty()) << "only http(s) videos are kept";
    // Europe's two routes take indices 0 and 1, so Asia begins at 2.
    EXPECT_EQ(m_Proxy->GetFirstPathIndex(1), 2);
    EXPECT_EQ(m_Proxy->GetConitentIndex("Asia"), 1);
    ASSERT_TRUE(RunUntil([&] { return !m_Ready->Times.empty(); }));
    EXPECT_NEAR(m_Ready->Times.front() - loadedAt, 0.1f, 0.04f);
    EXPECT_EQ(m_Ready->Bodies.front(), m_Proxy.get()) << "the proxy itself is the body";
    // A late second reply changes nothing.
    m_Proxy->HandleHttpBicycleData("{\"code\":200,\"data\":{\"x\":[" + Route("eu9", "Europe") + "]}}");
    // Longer than the 0.1 s between a load and its notification, so a second "DataInitComplete"
    // would have arrived by now.
    Seconds(0.3f);
    EXPECT_EQ(m_Proxy->BicycleDataList().size(), 4u);
    EXPECT_EQ(m_Ready->Times.size(), 1u);
}

// The reply names Asia first, but Europe is continent 0, so the list holds Europe's five routes at
// 0 to 4 and Asia's seven at 5 to 11. The indices below all follow from this.
TEST_F(BicycleCatalogueTest, TheListsTitleNamesTheContinentThatTheGlobeOrTheScrolledRoutesMakeCurrent) {
    // The title is shown in the current language, so it is fixed here for the comparisons with
    // "Asia" and "Europe", and reset at the end because it is global.
    Localization::SetLanguage("en");
    RidingRegistrations::RegisterTemplates();
    m_Facade->RegisterCommand<ShowContinentPathCommand>("ShowContinentPath");
    m_Facade->RegisterCommand<RotateEarthCommand>("RotateEarth");
    m_Facade->RegisterMediator(std::make_shared<BicyclePathItemMediator>());
    std::string europe, asia;
    for (int i = 0; i < 5; ++i) europe += (i ? "," : "") + Route("eu" + std::to_string(i), "Europe");
    for (int i = 0; i < 7; ++i) asia += (i ? "," : "") + Route("as" + std::to_string(i), "Asia");
    Answer(200, "{\"code\":200,\"data\":{\"Asia\":[" + asia + "],\"Europe\":[" + europe + "]}}");
    Register();
    ASSERT_TRUE(RunUntil([&] { return m_Proxy->IsLoadedNetData(); }));
    // Made only after the catalogue has loaded, and under the manager's object; the two panels are
    // then fetched through the manager by their type.
    engine::Templates::Instantiate("BicyclePrefabs/HomePage", m_ManagerObject->transform());
    auto* page = dynamic_cast<HomePageWidget*>(m_Manager->GetWidgetPanel(EActionType::HomPageWidget).Get());
    auto* title = dynamic_cast<SelectPathWidget*>(m_Manager->GetWidgetPanel(EActionType::SelectPathWidget).Get());
    ASSERT_TRUE(page && title && page->m_SelectScrollViewOptimiztion);
    Ref<ScrollViewOptimizationTool> list = page->m_SelectScrollViewOptimiztion;
    // Five European and seven Asian routes.
    list->Init(12);
    const auto shown = [&] { return title->m_ContinentText->text(); };

    // The globe's choice: the list jumps to the continent's first route, without turning the globe back.
    m_Facade->SendNotification("ShowContinentPath", 1);
    EXPECT_EQ(m_Proxy->CurrentContinentIndex(), 1);
    // The index of the first Asian route.
    EXPECT_EQ(list->HeadIndex(), 5);
    EXPECT_EQ(shown(), "Asia");
    // A route's continent, as the list reports it.
    m_Facade->SendNotification("RotateEarth", 2);
    // This notification carries a route's index, where "ShowContinentPath" carries a continent's.
    // Route 2 is European, so the continent becomes 0.
    EXPECT_EQ(m_Proxy->CurrentContinentIndex(), 0);
    EXPECT_EQ(shown(), "Europe");
    // Past the twelve routes: an error is logged, and the continent and title stay as they were.
    m_Facade->SendNotification("RotateEarth", 40);
    EXPECT_EQ(m_Proxy->CurrentContinentIndex(), 0) << "no route there";
    EXPECT_EQ(Log().Count(engine::LogType::Error, "[bicycle] RotateEarthCommand ==>bicycleItemData==null!"), 1);

    // Scrolling: the first Asian route passing the top turns the list to Asia, and back again.
    list->Init(12);
    Ref<engine::RectTransform> content = list->Content();
    // With inertia the content could drift on after each step, and the offsets would no longer be
    // the ones set here.
    list->ScrollRect()->SetInertia(false);
    // Static, so it is put back to false at the end and does not carry over into the next test.
    BicycleModule::AnimationComplete = true;
    Seconds(0.2f);
    // Moves the content in steps of 20 and lets the list settle after each, so that routes pass
    // the top one after another instead of being jumped over. The step's sign also picks the
    // loop's end test, so it runs both ways and includes both ends: 0 to 500 visits 26 offsets.
    const auto scrollTo = [&](float from, float to) {
        const float step = to > from ? 20.0f : -20.0f;
        for (float y = from; step > 0 ? y <= to : y >= to; y += step) {
            content->SetAnchoredPosition({content->anchoredPosition().x, y});
            Settle(1);
        }
    };
    scrollTo(0, 500);
    EXPECT_EQ(shown(), "Europe") << "the Asian routes are not at the top yet";
    scrollTo(500, 700);
    EXPECT_EQ(shown(), "Asia");
    EXPECT_EQ(m_Proxy->CurrentContinentIndex(), 1);
    // Back the other way, starting where the last move ended. The European routes return to the
    // top, and both the title and the proxy's continent must follow.
    scrollTo(700, 200);
    EXPECT_EQ(shown(), "Europe");
    EXPECT_EQ(m_Proxy->CurrentContinentIndex(), 0);
    BicycleModule::AnimationComplete = false;
    Localization::Reset();
}

// Starts from a ridden file with two routes, of which the catalogue offers only eu1, and follows
// eu1 through the merge, a save and a save that fails.
TEST_F(BicycleCatalogueTest, TheRiddenFileKeepsTheRiddenPartTakesTheCataloguesDataAndLosesRoutesNoLongerOffered) {
    // Opening a file for writing does not create its folder.
    std::filesystem::create_directories(TraceFile().parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the proxy reads it.
    std::ofstream(TraceFile()) << R"([{"id":"eu1","resourceConfigName":"My ride","videoWidth":640,"videoHeight":360,)"
                                  R"("coverImage":"http://old/cover.png","isTrace":true,"progress":0.4,"m_CurrentPlayType":0},)"
                                  R"({"id":"gone","resourceConfigName":"Old","isTrace":true,"progress":1.0}])";
    Answer(200, "{\"code\":200,\"data\":{\"a\":[" + Route("eu1", "Europe", R"(,"coverImage":"http://new/cover.png","city":"Bern")") + "]}}");
    Register();
    ASSERT_TRUE(RunUntil([&] { return m_Proxy->IsLoadedNetData(); }));
    // "gone" is dropped although it was ridden to the end.
    ASSERT_EQ(m_Proxy->TraceBicycleDataList().size(), 1u);
    const BicycleItemDataPtr ridden = m_Proxy->GetCyclingPassportItemData(0);
    EXPECT_EQ(ridden->id, "eu1");
    // Name, video size, ridden mark and progress come from the file, although the catalogue calls
    // this route "eu1". The cover and the city below come from the catalogue.
    EXPECT_EQ(ridden->resourceConfigName, "My ride");
    EXPECT_EQ(ridden->videoWidth, 640);
    EXPECT_EQ(ridden->videoHeight, 360);
    EXPECT_TRUE(ridden->isTrace);
    EXPECT_FLOAT_EQ(ridden->progress, 0.4f);
    EXPECT_EQ(ridden->coverImage, "http://new/cover.png");
    EXPECT_EQ(ridden->city, "Bern");
    // The play type is not carried over: the file says 0, and the route ends up at 1080p, which
    // the save below writes as 2.
    EXPECT_EQ(ridden->m_CurrentPlayType, ResolutionType::Res1080P);
    // The merge works in both directions: the catalogue's own entry takes over the ridden mark and
    // the progress.
    EXPECT_TRUE(m_Proxy->GetBicycleItemData(0)->isTrace);
    EXPECT_FLOAT_EQ(m_Proxy->GetBicycleItemData(0)->progress, 0.4f);

    // Progress only grows; the file is one compact array of the nineteen fields in order.
    m_Proxy->AddTraceBicycleData(m_Proxy->GetBicycleItemData(0));
    m_Proxy->UpdateCurrentDataProgress(0.7f);
    m_Proxy->UpdateCurrentDataProgress(0.5f);
    ASSERT_TRUE(m_Proxy->SaveTraceBicycleData());
    std::ifstream in(TraceFile());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Compact means no line breaks and no space after a colon. The second check works because none
    // of the texts saved here contains a colon followed by a space.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find(": "), std::string::npos);
    // The ordered type keeps the keys as they stand in the file. The plain json type sorts them by
    // name, and the order could not be checked.
    const nlohmann::ordered_json saved = nlohmann::ordered_json::parse(text);
    ASSERT_TRUE(saved.is_array());
    ASSERT_EQ(saved.size(), 1u);
    std::vector<std::string> keys;
    for (const auto& item : saved[0].items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "resourceConfigName", "configTags", "continent", "country", "city", "duration",
                                              "coverImage", "videoOriginUrl", "videoWidth", "videoHeight", "videoDurationSecond",
                                              "resolutions", "languageList", "color", "indexContinent", "isTrace", "progress",
                                              "m_CurrentPlayType"}));
    // A value the catalogue did not give is written as null instead of being left out, so the set
    // of fields stays the same.
    EXPECT_TRUE(saved[0]["duration"].is_null());
    EXPECT_TRUE(saved[0]["videoDurationSecond"].is_null());
    // 0.4 from the file was raised to 0.7, and the later 0.5 did not lower it.
    EXPECT_FLOAT_EQ(saved[0]["progress"].get<float>(), 0.7f);
    EXPECT_EQ(saved[0]["m_CurrentPlayType"], 2);

    // A write that cannot finish leaves the last file whole.
    std::filesystem::create_directories(TraceFile().string() + ".tmp");
    // Changes the data in memory, so a save that did get through would show up as a different text
    // below.
    m_Proxy->UpdateCurrentDataProgress(0.9f);
    EXPECT_FALSE(m_Proxy->SaveTraceBicycleData());
    std::ifstream again(TraceFile());
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), text);
}

TEST_F(BicycleCatalogueTest, AnUnreadableRiddenFileIsMovedAsideAndThePassportStartsEmpty) {
    std::filesystem::create_directories(TraceFile().parent_path());
    // Valid JSON, but with a text where the progress should be a number: a wrong type makes the
    // whole file unreadable, not just that field.
    std::ofstream(TraceFile()) << R"([{"id":"eu1","progress":"half"}])";
    Register();
    // Checked with no wait for the server, so the file must be read by the time registering
    // returns.
    EXPECT_TRUE(m_Proxy->TraceBicycleDataList().empty());
    EXPECT_FALSE(std::filesystem::exists(TraceFile()));
    EXPECT_TRUE(std::filesystem::exists(TraceFile().string() + ".bad"));
    // Only the beginning is compared, because the reason for the failure follows it.
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Error, "[bicycle] ReadLoaclTraceBicycleData failed! reason:"), 1);
}

// The choice is made for each text by itself, so one route can mix languages: for "fr" the title
// and country are French while the continent and city are English. When the list has neither the
// current language nor English, as for "ja" with only a "de" entry, the route keeps its own texts.
TEST(BicycleItemDataTest, EachTextComesFromTheCurrentLanguageElseFromEnglish) {
    const std::vector<BicycleLanguageData> languages{{"en", "Lake ride", "Europe", "Swiss", "Bern"},
                                                     {"de", "", "Europa", "", "Bern"},
                                                     {"fr", "Lac", "", "Suisse", ""}};
    struct Case {
        const char* current;
        std::vector<BicycleLanguageData> list;
        std::vector<std::string> expected;  // title, continent, country, city
    };
    const Case cases[] = {
        {"de", languages, {"Lake ride", "Europa", "Swiss", "Bern"}},
        {"fr", languages, {"Lac", "Europe", "Suisse", "Bern"}},
        {"ja", languages, {"Lake ride", "Europe", "Swiss", "Bern"}},
        {"de", {{"de", "", "Europa", "", ""}}, {"own", "Europa", "own-country", "own-city"}},
        {"ja", {{"de", "T", "E", "C", "C"}}, {"own", "own-continent", "own-country", "own-city"}},
        {"ja", {{"en", "", "", "", ""}}, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        BicycleItemData route;
        // The route's own texts differ from those in the lists, so a result shows where it came
        // from.
        route.resourceConfigName = "own";
        route.continent = "own-continent";
        route.country = "own-country";
        route.city = "own-city";
        route.languageList = c.list;
        route.UpdateLanguageData(c.current, "en");
        EXPECT_EQ((std::vector<std::string>{route.resourceConfigName, route.continent, route.country, route.city}), c.expected)
            << c.current;
    }
}

// With 480p and 1080p on offer, asking for 720p finds 1080p, since the higher one is tried first.
// With 480p alone there is nothing higher, so 720p and 1080p both come down to 480p.
TEST(BicycleItemDataTest, AMissingResolutionFallsBackToTheNextHigherThenTheNextLower) {
    const std::vector<ResolutionVideo> both{{"480p", "http://v/480"}, {"1080p", "http://v/1080"}};
    const std::vector<ResolutionVideo> low{{"480p", "http://v/480"}};
    struct Case {
        std::vector<ResolutionVideo> videos;
        ResolutionType asked;
        const char* url;
        ResolutionType found;
    };
    const Case cases[] = {
        {both, ResolutionType::Res480P, "http://v/480", ResolutionType::Res480P},
        {both, ResolutionType::Res720P, "http://v/1080", ResolutionType::Res1080P},
        {both, ResolutionType::Res1080P, "http://v/1080", ResolutionType::Res1080P},
        {low, ResolutionType::Res720P, "http://v/480", ResolutionType::Res480P},
        {low, ResolutionType::Res1080P, "http://v/480", ResolutionType::Res480P},
    };
    for (const Case& c : cases) {
        BicycleItemData route;
        route.resolutions = c.videos;
        route.m_CurrentPlayType = ResolutionType::Res720P;
        // This type is static and the second call of the previous round has changed it, so both it
        // and the route's own type are set again before each case.
        BicycleItemData::ChangeGlobalCurrentResolutionType(ResolutionType::Res720P);
        EXPECT_EQ(route.GetResolutionsUrl(c.asked, false, false), std::optional<std::string>(c.url));
        EXPECT_EQ(route.m_CurrentPlayType, ResolutionType::Res720P) << "unchanged unless asked";
        // With both flags set the same address is returned, but the type found, not the one asked
        // for, becomes the route's current type and the global one. Asking for 720p from both
        // videos stores 1080p.
        EXPECT_EQ(route.GetResolutionsUrl(c.asked, true, true), std::optional<std::string>(c.url));
        EXPECT_EQ(route.m_CurrentPlayType, c.found);
        EXPECT_EQ(BicycleItemData::GetGlobalCurrentResolutionType(), c.found);
    }
    BicycleItemData none;
    // A route without videos gives no address at all, even with both flags set.
    EXPECT_FALSE(none.GetResolutionsUrl(ResolutionType::Res480P, true, true));

    BicycleItemData route;
    route.resolutions = both;
    route.m_CurrentPlayType = ResolutionType::Res1080P;
    // Starts as false, so the true expected below has to come from the call. At the top already,
    // raising returns the same type and reports the maximum.
    bool max = false;
    EXPECT_EQ(route.RaiseResolution(max), ResolutionType::Res1080P);
    EXPECT_TRUE(max);
    bool min = true;
    // From 1080p the step goes straight to 480p, because this route has no 720p video.
    EXPECT_EQ(route.DropResolution(min), ResolutionType::Res480P);
    EXPECT_TRUE(min) << "nothing below 480p";
    EXPECT_EQ(route.RaiseResolution(max), ResolutionType::Res1080P) << "720p is skipped";
    EXPECT_TRUE(max);
    EXPECT_STREQ(route.GetCurrentPlayingResolution(), "1080P");
    // The static type outlives this test, so it is left at a fixed value and not at whatever the
    // calls above made it.
    BicycleItemData::ChangeGlobalCurrentResolutionType(ResolutionType::Res1080P);
}

}  // namespace
}  // namespace dirudu
