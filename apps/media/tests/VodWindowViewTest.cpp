/*
 * Runs the film window of the media app end to end in a headless engine rig: each test opens a
 * window through VodViewManager, steps frames, calls the view's handlers and reads back widgets,
 * history and analytics. The fixture shares one local services server, which answers for film
 * streams, advert clips and the advert exchange, and one LiveInfoProxy, which holds history,
 * related films and advert cue points. Time runs on two clocks: Step and Frames advance the
 * engine, while the players decode in real time, so anything that depends on a stream is polled
 * with RunFor. A window has to be ready, with its duration known, before its position or history
 * means anything, and OpenPlaying brings it there. Opening another film closes or reuses the
 * window in place, which several tests rely on to trigger the history write.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/dirudu-services/ServicesServer.h"
#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "app/dirudu-services/AdvertRoute.h"
#include "app/dirudu-services/MediaRoute.h"
#include "apps/media/vod/AdvertHandle.h"
#include "apps/media/vod/DoubleSpeedHandle.h"
#include "apps/media/vod/EpisodesViewHandle.h"
#include "apps/media/vod/FilmDetailInfoView.h"
#include "apps/media/vod/QueryResultItem.h"
#include "apps/media/vod/RelatedView.h"
#include "apps/media/vod/VodMoveWidgetBarUIView.h"
#include "apps/media/vod/VodWindowView.h"
#include "apps/media/windows/HandleViews.h"
#include "apps/media/windows/LiveWindowViewManager.h"
#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/events/EventCenter.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/DialogTemplates.h"
#include "home/shell/tests/features/FeatureFixture.h"
#include "mvc/Facade.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/sliders/CustomSlider.h"

namespace dirudu {
namespace {

using engine::Ref;

// A word is left alone when it is all capitals, as "NASA" is; otherwise its first letter goes up
// and the rest go down, so "hARBOUR" becomes "Harbour" because it starts small. Words that start
// with a digit or a sign pass through, and runs of blanks keep their length.
TEST(VodViewManagerTest, HandleFirstCharTitleCasesEachWordAndLeavesCapitalWordsAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"star harbour", "Star Harbour"},
        {"sTAR hARBOUR", "Star Harbour"},
        {"NASA mission", "NASA Mission"},
        {"comet & co.", "Comet & Co."},
        {"  two  blanks ", "  Two  Blanks "},
        {"2049 nights", "2049 Nights"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(VodViewManager::HandleFirstChar(text), expected) << text;
}

// The names of the analytics events, in order.
class FilmAnalytics : public DataAnalysisSystem {
public:
    // Both overloads record the name alone, so a test can count an event whichever way the code
    // under test logs it; the bundle's contents are dropped.
    void LogEvent(const std::string& name, const Bundle*) override { Names->push_back(name); }
    void LogEvent(const std::string& name) override { Names->push_back(name); }
    using DataAnalysisSystem::LogEvent;
    // Shared, because the system itself is moved into DataAnalysisManager while the fixture goes
    // on reading the list.
    std::shared_ptr<std::vector<std::string>> Names = std::make_shared<std::vector<std::string>>();
};

// Film windows in the window rig, with the data service registered and the fixture films served
// on 127.0.0.1.
class VodWindowViewTest : public testing::FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        DialogTemplates::Register();
        auto analytics = std::make_unique<FilmAnalytics>();
        // Taken before the move below, after which this pointer to the system is empty.
        m_Events = analytics->Names;
        DataAnalysisManager::Install(std::move(analytics));
        m_Proxy = std::make_shared<LiveInfoProxy>();
        // The window code finds the proxy through this facade, so it has to be registered before a
        // window opens; the fixture keeps its own pointer to feed and read the same data.
        LiveFacade::GetInstance()->RegisterProxy(m_Proxy);
        // The history lives in DataPersistence and not in the proxy alone, so it is reset here:
        // the tests count its entries from none.
        DataPersistence::Set<std::string>(LiveInfoProxy::VodHistoryInfoKey, "");
        LiveWindowViewManager::CreatLiveWindowRoot();
        std::string error;
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that did not load or start.
        ASSERT_TRUE(m_Server.LoadRoutes(&error)) << error;
        ASSERT_TRUE(m_Server.Start());
        // The films' bids go to the exchange of these services.
        m_Exchange = AppSettings::AdExchangeUrl();
        // Network state is global to the application; one test switches it off, so the value from
        // before is kept for TearDown.
        m_Reachability = engine::Application::internetReachability();
        AppSettings::AdExchangeUrl() = m_Server.GetBaseUrl() + AdvertRoute::kPath;
    }
    // The windows are deleted while the proxy and the facade core still exist, since closing a
    // window can write film history. The frame stepped after that lets the deletions run before
    // the base fixture takes the rig down, and the core goes last.
    void TearDown() override {
        AppSettings::AdExchangeUrl() = m_Exchange;
        engine::Application::SetInternetReachability(m_Reachability);
        m_Server.Stop();
        VodViewManager::DeleteVodWindowView();
        LiveWindowViewManager::DeleteAllView();
        LiveWindowViewManager::DestroyParentOffSetObj();
        Step(1);
        CustomiseControllerExtendHandler::ResetSwitches();
        DataAnalysisManager::Reset();
        FeatureFixture::TearDown();
        mvc::Facade::RemoveCore(LiveFacade::NAME);
    }
    // Each playable film gets the same harbour stream whatever its id, so each lasts 40 s. With
    // playable false the address stays unset: the window and its panels come up but the duration
    // stays unknown, which suits tests that look at widgets and keeps such a window from writing
    // history when it closes.
    VodInfoItem Film(const std::string& id, const std::string& channel, const std::string& name, bool playable = true) {
        VodInfoItem item;
        item.id = id;
        item.channelType = channel;
        item.videoName = name;
        if (playable) item.videoHls = m_Server.GetBaseUrl() + "/media/films/harbour/index.m3u8";
        return item;
    }
    // "Star Harbour" of CONtv with an advert at its start.
    VodInfoItem AdvertFilm() {
        VodInfoItem film = Film("vod-contv-001", "CONtv", "Star Harbour");
        // Cue points are in seconds of film time, so 0 asks for an advert before the first
        // picture.
        film.cuepoints = {0};
        return film;
    }
    // The film window opened on the film before the head.
    static Ref<VodWindowView> OpenWindow(const VodInfoItem& film) {
        VodViewManager::CreateVodWindowView(film);
        return VodViewManager::VodView();
    }
    // The players decode on their own threads, on the wall clock.
    bool RunFor(const std::function<bool()>& done, int milliseconds = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done() && std::chrono::steady_clock::now() < end) {
            Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Other events may be logged in between, so only those carrying the window's name event are
    // counted.
    int NameEvents() const {
        int count = 0;
        for (const std::string& name : *m_Events) count += name == VodWindowView::NameEvent ? 1 : 0;
        return count;
    }
    // Having no history stored reads as an empty list, which lets tests compare sizes without a
    // separate check.
    std::vector<VodHistoryItem> History() const { return m_Proxy->GetVodHistoryItems().value_or(std::vector<VodHistoryItem>{}); }
    // The film's window ready, its player's position past what the ready's seek asked for.
    Ref<VodWindowView> OpenPlaying(const VodInfoItem& item) {
        Ref<VodWindowView> window = OpenWindow(item);
        EXPECT_TRUE(window);
        if (!window) return window;
        // A known duration alone is not enough: the film starts playing only when the ready
        // handling is through.
        EXPECT_TRUE(RunFor([&] { return window->Player()->DurationMs() > 0.0 && window->Player()->IsPlaying(); }));
        SettleSeek(window);
        return window;
    }
    // The frame before the wait gives a seek that was just asked for the chance to begin; polled
    // at once, isSeeking could still be false and the wait would end too early. The two frames
    // after it let the views take in the new position.
    void SettleSeek(const Ref<VodWindowView>& window) {
        Step(1);
        EXPECT_TRUE(RunFor([&] { return !window->Player()->Player()->isSeeking(); }));
        Step(2);
    }

    // One server plays all remote parts: film streams, advert clips and the bids of the advert
    // exchange.
    ServicesServer m_Server;
    std::shared_ptr<LiveInfoProxy> m_Proxy;
    // The same list the installed analytics system appends to.
    std::shared_ptr<std::vector<std::string>> m_Events;
    // The exchange address from before the test, put back in TearDown because the setting is
    // global.
    std::string m_Exchange;
    engine::NetworkReachability m_Reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
};

TEST_F(VodWindowViewTest, TheTitleNamesTheChannelAndTheNameEventComesAtOpenAndEvery300Seconds) {
    const std::pair<const char*, const char*> cases[] = {
        {"Bloody", "Bloody Disgusting : Night Shift"},
        {"CONtv", "CONtv: Night Shift"},
        // A type no channel has keeps its text, and nothing throws.
        {"Cinema9", "Cinema9: Night Shift"},
    };
    // Each round opens a film while the window of the round before is still there, so the title is
    // also checked after a replacement. The comparison is exact, including the blank before the
    // colon in the Bloody title.
    for (const auto& [channel, title] : cases) {
        VodViewManager::CreateVodWindowView(Film("f", channel, "Night Shift", false));
        ASSERT_TRUE(VodViewManager::VodView());
        EXPECT_EQ(VodViewManager::VodView()->m_MoveBarUIView->WidgetTitle(), title) << channel;
    }
    // The windows opened in the loop logged name events of their own; the count below starts from
    // the next window.
    m_Events->clear();
    VodViewManager::CreateVodWindowView(Film("f", "CONtv", "Night Shift", false));
    Ref<VodWindowView> window = VodViewManager::VodView();
    Step(1);
    EXPECT_EQ(NameEvents(), 1);
    for (int round = 0; round < 2; ++round) {
        // Puts the timer 1 ms short of its interval, so the next frame crosses it without stepping
        // through the whole wait. One event at open and one for each of the two rounds make 3.
        window->m_NameFreshOffSetTime = window->m_NameFreshTime - 0.001f;
        Step(1);
    }
    EXPECT_EQ(NameEvents(), 3);
}

TEST_F(VodWindowViewTest, AFilmResumesThreeSecondsBeforeItsHistoryAndNeverBeforeItsStart) {
    // Pairs of the stored position and the expected start, in milliseconds: 20000 - 3000 = 17000,
    // while 2000 - 3000 would be -1000 and is held at 0.
    const std::pair<float, double> cases[] = {{20000.0f, 17000.0}, {2000.0f, 0.0}};
    for (const auto& [stored, expected] : cases) {
        // Closing the window of the round before writes its own position first.
        VodViewManager::DeleteVodWindowView();
        // The second argument is the film's duration and the third the position reached, both in
        // milliseconds.
        m_Proxy->SetVodHistoryQueryJson("vod-contv-001", 40000, stored, false);
        Ref<VodWindowView> window = OpenPlaying(Film("vod-contv-001", "CONtv", "Star Harbour"));
        ASSERT_TRUE(window);
        // The film keeps playing while the seek settles, so the position may be up to a second
        // past the exact value.
        EXPECT_NEAR(window->Player()->PositionMs(), expected, 1000.0) << stored;
        // 15 s back from near the start stops at the start.
        if (expected == 0.0) {
            window->OnBackOff();
            SettleSeek(window);
            EXPECT_LT(window->Player()->PositionMs(), 1000.0);
        }
    }
}

TEST_F(VodWindowViewTest, ClosingWritesTheHistoryOnceTheDurationIsKnownAndANewFilmClosesTheOld) {
    // Closed before its duration is known: nothing is written.
    VodViewManager::CreateVodWindowView(Film("vod-contv-001", "CONtv", "Star Harbour"));
    // No frame has been stepped since the window was created, so the stream cannot have reported
    // its duration yet.
    VodViewManager::DeleteVodWindowView();
    Step(1);
    EXPECT_TRUE(History().empty());

    // Playing with a known duration, this window has something to write when it is closed.
    Ref<VodWindowView> first = OpenPlaying(Film("vod-contv-001", "CONtv", "Star Harbour"));
    ASSERT_TRUE(first);
    // This film has no stream, so when its own window is replaced further down it adds no history
    // entry and the sizes stay predictable.
    VodViewManager::CreateVodWindowView(Film("vod-contv-002", "CONtv", "Comet & Co.", false));
    Step(1);
    // A Ref turns false once its object is destroyed, so holding on to the old window tells
    // whether it is really gone and not just hidden.
    EXPECT_FALSE(first) << "the first window is gone";
    ASSERT_TRUE(VodViewManager::VodView());
    EXPECT_EQ(VodViewManager::VodView()->Item().id, "vod-contv-002");
    const std::vector<VodHistoryItem> history = History();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].id, "vod-contv-001");
    // Despite its name, timeTicks carries the film's length in milliseconds; the position reached
    // is in currentTime.
    EXPECT_NEAR(static_cast<double>(history[0].timeTicks), 40000.0, 1000.0) << "the duration";
    EXPECT_GT(history[0].currentTime, 0.0f);

    // The quit signal writes the open film's history too.
    Ref<VodWindowView> second = OpenPlaying(Film("vod-contv-002", "CONtv", "Comet & Co."));
    ASSERT_TRUE(second);
    // The history is read right after the dispatch with no frame between, so the write has to
    // happen inside the event's handler: an application that is quitting may not run another
    // frame.
    EventCenter::Instance()->DispatchEvent(Constant::Event_Application_ReadyToQuit);
    ASSERT_EQ(History().size(), 2u);
    // The newest entry comes first, which puts the second film ahead of the first.
    EXPECT_EQ(History()[0].id, "vod-contv-002");
}

TEST_F(VodWindowViewTest, AFinishedFilmPausesAtItsEndAndOffersReplay) {
    Ref<VodWindowView> window = OpenPlaying(Film("vod-contv-001", "CONtv", "Star Harbour"));
    ASSERT_TRUE(window);
    // Three skips reach past the 40 s film's end, which stops them there.
    for (int skip = 0; skip < 3 && !window->IsFinishPlaying(); ++skip) {
        window->OnBackForward();
        SettleSeek(window);
    }
    // A skip that lands just short of the end leaves a little film to play, hence the wait on the
    // real clock.
    ASSERT_TRUE(RunFor([&] { return window->IsFinishPlaying(); }));
    Step(2);
    EXPECT_FALSE(window->Player()->IsPlaying());
    ASSERT_TRUE(window->m_ReplayBtn);
    EXPECT_TRUE(window->m_ReplayBtn->sceneObject()->activeSelf());
    // Replay swaps the two buttons within the call itself; no frame is stepped before the checks.
    window->OnReplay();
    EXPECT_FALSE(window->m_ReplayBtn->sceneObject()->activeSelf());
    EXPECT_TRUE(window->m_PauseBtn->sceneObject()->activeSelf());
}

// A missing text counts as hidden. Only the line's own active flag is read, not the state of the
// panel around it.
bool Shown(const Ref<engine::Text>& text) { return text && text->sceneObject()->activeSelf(); }

TEST_F(VodWindowViewTest, TheDetailsPanelShowsTheLinesAFilmHasAndHidesTheOthers) {
    VodViewManager::CreateVodWindowView(Film("f", "CONtv", "Night Shift", false));
    ASSERT_TRUE(VodViewManager::VodView());
    Ref<FilmDetailInfoView> panel = VodViewManager::VodView()->m_FilmDetailInfoView;
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->m_FilmName->text(), "Night Shift") << "the window hands its film to the panel";

    // One film and what the panel should show for it. A null expected text means the line is
    // hidden, which differs from an empty or nearly empty text on a visible line.
    struct Case {
        const char* name;
        std::vector<std::string> genres;
        std::vector<RatingItem> rating;
        const char* year;
        const char* country;
        // No value and 0 are told apart from a real length: neither adds a time, and with no year
        // or country either the whole date line goes away.
        std::optional<int> seconds;
        std::vector<std::string> cast;
        const char* category;  // nullptr: hidden
        const char* date;      // nullptr: hidden
        bool firstRating, secondRating;
        const char* castLine;  // nullptr: hidden
    };
    // The time is cut to whole hours and minutes, and a part that is 0 is left out: 7500 s is 7200
    // + 300, so "2h 5m ", and 3600 s gives "1h " alone. 59 s has neither part, yet the line stays
    // visible with empty colour tags. A length of 0 adds no tags at all, so the last case ends
    // after "2001 ".
    const Case cases[] = {
        {"two genres, two ratings, hours and minutes", {"comedy", "science fiction"}, {{"MPAA", "PG"}, {"BBFC", "12"}}, "2019", "US", 7500,
         {"Mara Quill", "Ode Brant"}, "Comedy   Science Fiction", "2019 (US) <color=\"A7A7A7\">2h 5m </color>", true, true,
         "Cast: <color=\"A7A7A7\">Mara Quill, Ode Brant</color>"},
        // The film before had two ratings and a cast: none of it stays.
        {"no ratings, whole hour", {}, {}, "", "", 3600, {}, nullptr, "<color=\"A7A7A7\">1h </color>", false, false, nullptr},
        {"an empty first code, under a minute", {"horror"}, {{"MPAA", ""}, {"BBFC", "18"}}, "", "", 59, {"Eda Voss"}, "Horror",
         "<color=\"A7A7A7\"></color>", false, true, "Cast: <color=\"A7A7A7\">Eda Voss</color>"},
        {"nothing for the date line", {}, {}, "", "", std::nullopt, {}, nullptr, nullptr, false, false, nullptr},
        {"a duration of 0 with a year", {}, {}, "2001", "", 0, {}, nullptr, "2001 ", false, false, nullptr},
    };
    // The same panel takes all the cases in turn, so a line left over from the film before shows
    // up as a failure. The order of the cases matters for that.
    for (const Case& c : cases) {
        VodInfoItem item = Film("f", "CONtv", c.name, false);
        item.genres = c.genres;
        item.rating = c.rating;
        item.pubYear = c.year;
        item.countryOfOrigin = c.country;
        item.videoDurationSecond = c.seconds;
        item.cast = c.cast;
        panel->SetInfoItem(item);
        EXPECT_EQ(Shown(panel->m_FilmCategory), c.category != nullptr) << c.name;
        // The text is compared only when one is expected: the expected pointer is null for a
        // hidden line, and a string cannot be compared with null.
        if (c.category) {
            EXPECT_EQ(panel->m_FilmCategory->text(), c.category) << c.name;
        }
        EXPECT_EQ(Shown(panel->m_FilmDate), c.date != nullptr) << c.name;
        if (c.date) {
            EXPECT_EQ(panel->m_FilmDate->text(), c.date) << c.name;
        }
        // Each rating badge depends on its own code: with {"MPAA", ""} and {"BBFC", "18"} the
        // first is hidden while the second still shows.
        EXPECT_EQ(panel->m_FilmRatingObjFirst->activeSelf(), c.firstRating) << c.name;
        EXPECT_EQ(panel->m_FilmRatingObjSecond->activeSelf(), c.secondRating) << c.name;
        if (c.secondRating) {
            EXPECT_EQ(panel->m_FilmRatingSecond->text(), c.rating[1].code) << c.name;
        }
        EXPECT_EQ(Shown(panel->m_FilmCast), c.castLine != nullptr) << c.name;
        if (c.castLine) {
            EXPECT_EQ(panel->m_FilmCast->text(), c.castLine) << c.name;
        }
        // The films here carry no director and no description, so both lines stay hidden in each
        // case.
        EXPECT_FALSE(Shown(panel->m_FilmDirector)) << c.name;
        EXPECT_FALSE(Shown(panel->m_FilmDescribe)) << c.name;
    }
}

// The speed panel starts at 1x; a speed button selects itself alone and sets the film's rate,
// and without the player's control only the selection moves. The speeds pop out while the
// laser rests on the speed button.
TEST_F(VodWindowViewTest, TheSpeedPanelStartsAtOneTimesAndAButtonSelectsItsRateAlone) {
    VodViewManager::CreateVodWindowView(Film("vod-contv-001", "CONtv", "Star Harbour", false));
    Ref<VodWindowView> window = VodViewManager::VodView();
    ASSERT_TRUE(window);
    Step(2);
    Ref<DoubleSpeedHandle> speeds = window->m_DoubleSpeedHandle;
    ASSERT_TRUE(speeds);
    ASSERT_EQ(speeds->m_BtnHandleViewList.size(), 5u);
    // Collects the index of each selected button, so comparing with a list of one also proves that
    // the others are not selected.
    const auto selected = [&] {
        std::vector<int> chosen;
        for (std::size_t i = 0; i < speeds->m_BtnHandleViewList.size(); ++i)
            if (speeds->m_BtnHandleViewList[i]->IsSelected()) chosen.push_back(static_cast<int>(i));
        return chosen;
    };
    const Ref<engine::VideoPlayer>& player = window->Player()->Player();
    // Index 2 is the 1x button. The tests below tie index 4 to 2x and index 1 to 0.75x.
    EXPECT_EQ(selected(), std::vector<int>{2});
    EXPECT_FLOAT_EQ(player->playbackSpeed(), 1.0f);

    // Goes through the button's own event, which checks the wiring as well as the handler; the
    // next click calls the handler directly.
    speeds->m_BtnHandleViewList[4]->m_Btn->OnClick.Invoke();
    EXPECT_EQ(selected(), std::vector<int>{4});
    EXPECT_FLOAT_EQ(player->playbackSpeed(), 2.0f);
    speeds->Click1Btn();
    EXPECT_FLOAT_EQ(player->playbackSpeed(), 0.75f);

    // Kept so that the panel gets its player back after the check without one.
    const Ref<LiveMediaPlayer> own = speeds->m_MediaPlayer;
    speeds->m_MediaPlayer = nullptr;
    EXPECT_FALSE(speeds->GetMediaPlayState());
    speeds->Click0Btn();
    EXPECT_EQ(selected(), std::vector<int>{0});
    EXPECT_FLOAT_EQ(player->playbackSpeed(), 0.75f) << "no control, no new rate";
    speeds->m_MediaPlayer = own;

    Ref<DoubleSpeedBtnView> pop = window->sceneObject()->GetComponentInChildren<DoubleSpeedBtnView>(true);
    ASSERT_TRUE(pop);
    const Ref<engine::Transform> root = pop->m_DoubleSpeedItemRootObj->transform();
    EXPECT_FLOAT_EQ(root->localScale().x, 0.0f);
    EXPECT_FALSE(pop->m_BgObj->activeSelf());
    pop->m_Inter->OnHover.Invoke();
    // 40 frames of 0.01 s make 0.4 s, enough for the scaling to end exactly at its target; the
    // background follows the same hover.
    Frames(40, 0.01f);
    EXPECT_FLOAT_EQ(root->localScale().x, 1.0f);
    EXPECT_TRUE(pop->m_BgObj->activeSelf());
    pop->m_Inter->OnOut.Invoke();
    Frames(40, 0.01f);
    EXPECT_FLOAT_EQ(root->localScale().x, 0.0f);
    EXPECT_FALSE(pop->m_BgObj->activeSelf());
}

// The details' episode selector groups the episodes by nine: a tab a group labelled with its first
// and last episode, nine buttons for the chosen group (the last group too), one marked as playing.
// The details panel keeps it hidden.
TEST_F(VodWindowViewTest, TheEpisodeSelectorGroupsEpisodesByNineAndStaysHidden) {
    VodViewManager::CreateVodWindowView(Film("vod-contv-001", "CONtv", "Star Harbour", false));
    Ref<VodWindowView> window = VodViewManager::VodView();
    ASSERT_TRUE(window);
    Step(2);
    // The field holds the scene object, not the component of that name, which is fetched from it
    // below.
    const Ref<engine::SceneObject> selectorObject = window->m_FilmDetailInfoView->m_EpisodesViewHandle;
    ASSERT_TRUE(selectorObject);
    EXPECT_FALSE(selectorObject->activeSelf());
    // Switched on by hand, because the panel keeps it off and the test needs a working selector.
    // The last check shows that setting a film turns it off again.
    selectorObject->SetActive(true);
    const Ref<EpisodesViewHandle> selector = selectorObject->GetComponent<EpisodesViewHandle>();
    ASSERT_TRUE(selector);
    const auto labels = [&] {
        std::vector<std::string> texts;
        for (const Ref<EpiItemHandle>& tab : selector->Tabs()) texts.push_back(tab->m_UnSeletedText->text());
        return texts;
    };
    const auto numbers = [&] {
        std::vector<int> shown;
        for (const Ref<EpisodesItem>& episode : selector->Episodes()) shown.push_back(episode->GetIndex());
        return shown;
    };
    // 20 episodes give two full groups and one of two: 1~9, 10~18 and 19~20.
    selector->CreateEpisodesItems(20);
    Step(1);
    EXPECT_EQ(labels(), (std::vector<std::string>{"1~9", "10~18", "19~20"}));
    EXPECT_TRUE(selector->Tabs()[0]->IsSelected());
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    selector->Tabs()[2]->m_Btn->OnClick.Invoke();
    Step(1);
    EXPECT_TRUE(selector->Tabs()[2]->IsSelected());
    EXPECT_FALSE(selector->Tabs()[0]->IsSelected());
    EXPECT_EQ(numbers(), (std::vector<int>{19, 20, 21, 22, 23, 24, 25, 26, 27})) << "the last group lists nine too";
    // The group starts at 19, so its second button is episode 20, and the mark must sit on that
    // one alone.
    selector->Episodes()[1]->m_ClickBtn->OnClick.Invoke();
    for (const Ref<EpisodesItem>& episode : selector->Episodes())
        EXPECT_EQ(episode->m_LivingObj->activeSelf(), episode->GetIndex() == 20) << episode->GetIndex();

    // A second selector built by hand, borrowing the first one's item objects and using its own
    // transform as parent for both tabs and episodes.
    Ref<EpisodesViewHandle> other = engine::SceneObject::Create("Other")->AddComponent<EpisodesViewHandle>();
    other->m_EpiItemObj = selector->m_EpiItemObj;
    other->m_EpiInfoItemObj = selector->m_EpiInfoItemObj;
    other->m_EpisodesContent = other->transform();
    other->m_EpiInfoContent = other->transform();
    // An exact multiple of nine must not leave an empty group behind: 18 / 9 gives two tabs, not
    // three. The labels are read from the selected text this time, so both texts of a tab are
    // covered.
    other->CreateEpisodesItems(18);
    std::vector<std::string> eighteen;
    for (const Ref<EpiItemHandle>& tab : other->Tabs()) eighteen.push_back(tab->m_SeletedText->text());
    EXPECT_EQ(eighteen, (std::vector<std::string>{"1~9", "10~18"}));
    engine::Object::Destroy(other->sceneObject());

    // The details of a film keep the selector hidden.
    VodInfoItem film = Film("vod-contv-002", "CONtv", "Comet & Co.", false);
    film.type = "film";
    window->m_FilmDetailInfoView->SetInfoItem(film);
    EXPECT_FALSE(selectorObject->activeSelf());
}

// A window closed while its related films are still being listed leaves no item behind.
TEST_F(VodWindowViewTest, AWindowClosedWhileItsRelatedFilmsAreListedLeavesNoItemBehind) {
    // This shared setting picks which channel's entry of VodRelatedDic the related list reads, so
    // it is set before the window opens.
    VodViewManager::CurrentVodChannelType = VodChannelType::CONtv;
    VodViewManager::CreateVodWindowView(Film("vod-contv-001", "CONtv", "Star Harbour", false));
    Ref<VodWindowView> window = VodViewManager::VodView();
    ASSERT_TRUE(window);
    Step(2);
    // The window asks for related films by itself; its answer has to be in before the test adds
    // its own, or the two would mix.
    ASSERT_TRUE(RunFor([&] { return m_Proxy->PendingRequestCount() == 0; }));
    // The list builds one film a frame, so with six films added the two frames stepped below leave
    // the build unfinished.
    for (int i = 0; i < 6; ++i) m_Proxy->VodRelatedDic[VodChannelType::CONtv].data.push_back(Film("r" + std::to_string(i), "CONtv", "R"));
    window->m_RelatedView->CreateResultItems(QueryType::Relate);
    Step(2);
    // Proves that items exist before the close; without it the empty list at the end would show
    // nothing.
    ASSERT_FALSE(engine::Object::FindObjectsOfType<QueryResultItem>().empty());
    window->OnCloseUI();
    // Ten frames are more than the rest of the build needs, so a build that outlived its window
    // would have made items by now.
    Step(10);
    EXPECT_TRUE(engine::Object::FindObjectsOfType<QueryResultItem>().empty());
}

TEST_F(VodWindowViewTest, TheRelatedListBuildsOneFilmAFrameAndAPressReplacesTheFilmInTheSameWindow) {
    VodViewManager::CurrentVodChannelType = VodChannelType::CONtv;
    Ref<VodWindowView> window = OpenPlaying(Film("vod-contv-001", "CONtv", "Star Harbour"));
    ASSERT_TRUE(window);
    // The window's own request is over: its answer cannot rebuild the list below.
    ASSERT_TRUE(RunFor([&] { return m_Proxy->PendingRequestCount() == 0; }));
    VodInfoRoot answer;
    answer.data = {Film("vod-contv-002", "CONtv", "Comet & Co."), Film("vod-contv-003", "CONtv", "Low Tide")};
    m_Proxy->VodRelatedDic[VodChannelType::CONtv] = answer;
    // Another channel's answer is not this list's.
    m_Proxy->VodRelatedDic[VodChannelType::Bloody].data = {Film("vod-bloody-001", "Bloody", "The Cellar Door")};
    Ref<RelatedView> related = window->m_RelatedView;
    ASSERT_TRUE(related);
    related->CreateResultItems(QueryType::Relate);
    // The call only starts the build; the first item appears with the next frame.
    EXPECT_TRUE(related->ResultItems().empty());
    Step(1);
    EXPECT_EQ(related->ResultItems().size(), 1u);
    Step(1);
    ASSERT_EQ(related->ResultItems().size(), 2u);
    // Further frames must not add to a finished list.
    Step(2);
    ASSERT_EQ(related->ResultItems().size(), 2u);
    Ref<QueryResultItem> item = related->ResultItems()[0];
    EXPECT_EQ(item->InfoItem().id, "vod-contv-002");
    EXPECT_EQ(item->GetQueryType(), QueryType::Relate);
    EXPECT_FALSE(item->m_Slider->sceneObject()->activeSelf()) << "only the history shows the watched share";

    // A rebuild while one is running starts over instead of adding to it.
    related->CreateResultItems(QueryType::Relate);
    Step(1);
    // One item of the first build already exists at this point. Four frames later there must be
    // two items, not three or four.
    related->CreateResultItems(QueryType::Relate);
    Step(4);
    ASSERT_EQ(related->ResultItems().size(), 2u);
    // The rebuild replaced the items, so the one held from before can no longer be used.
    item = related->ResultItems()[0];

    item->OnClick();
    // Compares the objects themselves: a related film is swapped into the open window, unlike
    // CreateVodWindowView, which makes a new one.
    EXPECT_EQ(VodViewManager::VodView().Get(), window.Get()) << "the same window plays the related film";
    EXPECT_EQ(window->Item().id, "vod-contv-002");
    EXPECT_EQ(window->m_FilmDetailInfoView->m_FilmName->text(), "Comet & Co.");
    EXPECT_EQ(window->m_MoveBarUIView->WidgetTitle(), "CONtv: Comet & Co.");
    const std::vector<VodHistoryItem> history = History();
    ASSERT_EQ(history.size(), 1u) << "the replaced film's history is written once";
    EXPECT_EQ(history[0].id, "vod-contv-001");
    EXPECT_TRUE(RunFor([&] { return window->Player()->IsPlaying() && window->Player()->DurationMs() > 0.0; })) << "the new film plays";
}

TEST_F(VodWindowViewTest, ATriggerPressIntoEmptySpaceTogglesTheSidePanelsAndAPressOnAnObjectDoesNot) {
    VodViewManager::CreateVodWindowView(Film("f", "CONtv", "Night Shift", false));
    Ref<VodWindowView> window = VodViewManager::VodView();
    ASSERT_TRUE(window);
    Step(2);
    // The two side panels must agree at each look, so one answer stands for both.
    auto panelsShown = [&] {
        const bool related = window->m_RelatedView->sceneObject()->activeSelf();
        EXPECT_EQ(related, window->m_FilmDetailInfoView->sceneObject()->activeSelf());
        return related;
    };
    // The trigger is held for one frame and released for another, since input is sampled per frame
    // and both changes have to be seen.
    auto press = [&] {
        Trigger(true);
        Step(1);
        Trigger(false);
        Step(1);
    };
    ASSERT_TRUE(panelsShown());
    auto aim = [&](const engine::Vector3& direction) {
        // Turns the gaze and both hands, so it does not matter which of them is the current
        // pointer.
        for (const Ref<ZVPointerRaycaster>& raycaster : {Rig.gaze, Rig.right, Rig.left})
            raycaster->transform()->SetRotation(engine::Quaternion::LookRotation(direction));
        Step(2);
    };
    // Away from the window, which stands before the head.
    aim(engine::Vector3(0, 0, -1));
    press();
    EXPECT_FALSE(panelsShown());
    press();
    EXPECT_TRUE(panelsShown());
    // Stands in the direction the lasers already point, so the object under the laser is the one
    // thing that differs from the presses before.
    Ref<engine::SceneObject> box = Box("Table", {0, 0, -2});
    Step(2);
    // Without a hit on the table the next press would go into empty space and the test would check
    // the wrong case.
    ASSERT_TRUE(ZVEventCenter::GetCurrentRaycastTarget()) << "the laser is on the table";
    press();
    EXPECT_TRUE(panelsShown());
    engine::Object::Destroy(box);
}

TEST_F(VodWindowViewTest, TheRelatedHintShowsOnTheFirstHoverEverAndFadesAwayAfterSevenSeconds) {
    // The flag works the other way round from its name: false means the hint has not been shown
    // yet, and the first hover sets it to true.
    DataPersistence::Set<bool>(Constant::IsFirstVodRelateTip, false);
    VodViewManager::CreateVodWindowView(Film("f", "CONtv", "Night Shift", false));
    Ref<VodWindowView> window = VodViewManager::VodView();
    ASSERT_TRUE(window);
    Step(1);
    Ref<engine::SceneObject> group = window->m_RelateTipGroup->sceneObject();
    ASSERT_FALSE(group->activeSelf());
    // Each of the two hover handlers picks its own text in the shared group; this one shows the
    // film tip and leaves the related tip hidden.
    window->FilmTipHover();
    EXPECT_TRUE(group->activeSelf());
    EXPECT_TRUE(window->m_FilmTipObj->activeSelf());
    EXPECT_FALSE(window->m_RelateTipObj->activeSelf());
    EXPECT_TRUE(DataPersistence::Get<bool>(Constant::IsFirstVodRelateTip, false));
    // 150 / 60 is 2.5 s, past the fade but well inside the time the hint stays.
    Frames(150, 1.0f / 60.0f);  // the 2 s fade
    EXPECT_NEAR(window->m_RelateTipGroup->alpha(), 1.0f, 0.01f);
    EXPECT_TRUE(group->activeSelf());
    // Another 5.5 s brings the total to 8 s, past the 7 s after which the group is hidden.
    Frames(330, 1.0f / 60.0f);  // and the 5 s after it
    EXPECT_FALSE(group->activeSelf());

    // Never again: not in this window, nor in one opened after a restart.
    window->RelateHover();
    EXPECT_FALSE(group->activeSelf());
    // A new window has no memory of the old one, so the stored flag alone keeps the hint away
    // here.
    VodViewManager::CreateVodWindowView(Film("g", "CONtv", "Night Shift", false));
    ASSERT_TRUE(VodViewManager::VodView());
    Step(1);
    VodViewManager::VodView()->RelateHover();
    EXPECT_FALSE(VodViewManager::VodView()->m_RelateTipGroup->sceneObject()->activeSelf());
}

TEST_F(VodWindowViewTest, AHistoryItemShowsTheWatchedShareAndAMovedTouchOpensNothing) {
    // 30 of 120 minutes watched, in milliseconds: the slider should stand at 30 / 120 = 0.25.
    m_Proxy->SetVodHistoryQueryJson("vod-contv-002", 120 * 60000, 30 * 60000.0f, false);
    // The item is made on its own from its template, without a list or a window around it.
    Ref<engine::SceneObject> object = engine::Templates::Instantiate(QueryResultItem::Template);
    ASSERT_TRUE(object);
    Ref<QueryResultItem> item = object->GetComponent<QueryResultItem>();
    item->SetQueryType(QueryType::History, Film("vod-contv-002", "CONtv", "Comet & Co."));
    Step(1);
    EXPECT_TRUE(item->m_Slider->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(item->m_Slider->value(), 0.25f);

    // The touch pad moved 0.2 while the trigger was held: a scroll, not a press.
    Scripted->Touching[0] = true;
    Scripted->Touch[0] = engine::Vector2(0, 0);
    Trigger(true);
    Step(1);
    Scripted->Touch[0] = engine::Vector2(0.2f, 0);
    Step(1);
    Trigger(false);
    Step(1);
    // The press is over when the click arrives, so the item has to remember that the touch moved
    // during the last hold.
    item->OnClick();
    EXPECT_FALSE(VodViewManager::VodView());
    // The touch starts at 0.2 this time and stays there. Movement is measured from where the
    // finger was when the trigger went down, not from the centre of the pad.
    Scripted->Touch[0] = engine::Vector2(0.2f, 0);
    Trigger(true);
    Step(1);
    Trigger(false);
    Step(1);
    item->OnClick();
    ASSERT_TRUE(VodViewManager::VodView()) << "a press without a move opens the film";
    EXPECT_EQ(VodViewManager::VodView()->Item().id, "vod-contv-002");
    engine::Object::Destroy(object);
}

// Builds the address in the form the exchange's clips are served under, for comparison with what
// the cue points receive.
std::string Clip(const ServicesServer& server, const char* name) {
    return server.GetBaseUrl() + MediaRoute::kAdvertPath + name + "/index.m3u8";
}

TEST_F(VodWindowViewTest, CuePointsGetTheAdvertsInTurnLoadAMinuteAheadAndPlayOnceAtTheirExactSecond) {
    // A film that never gets ready, so no advert starts on its own.
    VodInfoItem film = Film("vod-contv-001", "CONtv", "Star Harbour", false);
    // A path with no film behind it: the window has an address to open, but its duration never
    // arrives.
    film.videoHls = m_Server.GetBaseUrl() + "/media/films/missing/index.m3u8";
    film.cuepoints = {0, 300, 900};
    Ref<VodWindowView> window = OpenWindow(film);
    ASSERT_TRUE(window);
    // The exchange's own answer is in; the schedule starts afresh with two adverts.
    ASSERT_TRUE(RunFor([&] { return m_Proxy->PendingRequestCount() == 0 && !m_Proxy->AdvertAdUrls.empty(); }));
    window->InitAdvertInfo();
    const std::string a = Clip(m_Server, "spring"), b = Clip(m_Server, "bolt");
    m_Proxy->AdvertAdUrls = {AdUrl{"a", a}, AdUrl{"b", b}};
    // The adverts are dealt out in order and start over when they run out: three cue points and
    // two adverts give a, b, a. The id says which film the answer is for.
    window->SetAdInfo("vod-contv-001");
    // A reference into the proxy, so the checks below see each change the calls make.
    std::vector<AdvertInfo>& cues = m_Proxy->AdvertCuePoints;
    ASSERT_EQ(cues.size(), 3u);
    EXPECT_EQ(cues[0].Url, a);
    EXPECT_EQ(cues[1].Url, b);
    EXPECT_EQ(cues[2].Url, a);
    EXPECT_TRUE(cues[0].IsPreLoading) << "the advert at the start loads with the answer";
    EXPECT_EQ(window->m_AdvertHandle->Url(), a);
    // Loading starts 60 s ahead of the cue point: 300 - 60 = 240.
    EXPECT_EQ(cues[1].PreTimePoint, 240);

    // Asking for the address also marks the cue point as loading, so the order of the seconds
    // matters: 240 hands out b and 241 gives nothing more. The third cue point follows the same
    // rule with 900 - 60 = 840.
    const std::pair<int, std::string> loading[] = {{239, ""}, {240, b}, {241, ""}, {839, ""}, {840, a}};
    for (const auto& [second, url] : loading) EXPECT_EQ(VodViewManager::GetLoadingAdvertUrl(film, second), url) << second;
    // The exact second only; the other loaded cue points give up their load (one advert player).
    EXPECT_FALSE(VodViewManager::IsPlayAdvert(film, 299));
    // Asking is also what starts the advert: a true answer marks this cue point as playing and
    // clears the load marks of the others.
    EXPECT_TRUE(VodViewManager::IsPlayAdvert(film, 300));
    EXPECT_TRUE(cues[1].IsAdPlaying);
    EXPECT_FALSE(cues[0].IsPreLoading);
    EXPECT_FALSE(cues[2].IsPreLoading);
    EXPECT_FALSE(VodViewManager::IsPlayAdvert(film, 300)) << "a played cue point never plays again";
    EXPECT_FALSE(VodViewManager::IsPlayAdvert(film, 0)) << "unloaded again";
    EXPECT_EQ(VodViewManager::GetLoadingAdvertUrl(film, 900), a) << "loaded again, first in order";

    // An answer meant for a film the window no longer shows changes nothing.
    m_Proxy->AdvertAdUrls = {AdUrl{"c", "http://127.0.0.1:1/c.m3u8"}};
    // The id does not match the film in the window, so the answer is dropped and the cue points
    // keep their adverts.
    window->SetAdInfo("another-film");
    EXPECT_EQ(cues[1].Url, b);
}

TEST_F(VodWindowViewTest, TheAdvertAtTheStartPlaysOverTheFilmAndIsSkippableAfterFiveSecondsOfPlayback) {
    VodInfoItem film = AdvertFilm();
    Ref<VodWindowView> window = OpenWindow(film);
    ASSERT_TRUE(window);
    Ref<AdvertHandle> advert = window->m_AdvertHandle;
    ASSERT_TRUE(advert);
    // The bid at the services' exchange answers; the advert loads and starts at 0 s.
    ASSERT_TRUE(RunFor([&] { return window->IsPlayingAd(); }));
    EXPECT_EQ(window->m_FilmRoot->transform()->localScale(), engine::Vector3::zero) << "the film is hidden";
    EXPECT_FALSE(window->Player()->IsPlaying());
    // The window counts as playing an advert before the clip itself runs, hence the second wait.
    ASSERT_TRUE(RunFor([&] { return advert->GetIsPlaying(); }));
    EXPECT_FALSE(advert->m_SkipBtn->sceneObject()->activeSelf());

    // Paused, the countdown waits.
    advert->OnPause();
    const float left = advert->CountDown();
    // The value must be exactly the same after 180 frames, not merely close: a paused advert takes
    // no time off the countdown.
    Step(180);
    EXPECT_EQ(advert->CountDown(), left);
    advert->OnPlay();
    int frames = 0;
    // Frames are stepped without sleeping, so the count times the frame length is the engine time
    // waited. The limit of 600 ends the loop if the button does not appear, and the advert's state
    // ends it if the clip is over first.
    while (!advert->m_SkipBtn->sceneObject()->activeSelf() && frames < 600 && window->IsPlayingAd()) {
        Step(1);
        ++frames;
    }
    ASSERT_TRUE(advert->m_SkipBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(advert->m_FilmRootObj->activeSelf()) << "the countdown box gives way";
    // Five seconds of advert playback, not counting the pause.
    EXPECT_NEAR(frames * k_Frame, AdvertHandle::CountDownSeconds, 1.0f);

    // Skipping takes effect within the call: the advert is over and the film has its size back
    // before another frame runs.
    advert->m_SkipBtn->OnClick.Invoke();
    EXPECT_FALSE(window->IsPlayingAd());
    EXPECT_NE(window->m_FilmRoot->transform()->localScale(), engine::Vector3::zero);
    EXPECT_TRUE(RunFor([&] { return window->Player()->IsPlaying(); })) << "the film plays on";
    EXPECT_FALSE(VodViewManager::IsPlayAdvert(film, 0)) << "played once";

    // Without network, a paused film stays paused even with the advert player at its end.
    window->OnPause();
    advert->m_MediaPlayer->Seek(advert->m_MediaPlayer->DurationMs());
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    Step(30);
    EXPECT_FALSE(window->Player()->IsPlaying());
}

TEST_F(VodWindowViewTest, AnAdvertThatFinishesByItselfHandsBackToTheFilm) {
    VodInfoItem film = AdvertFilm();
    Ref<VodWindowView> window = OpenWindow(film);
    ASSERT_TRUE(window);
    Ref<AdvertHandle> advert = window->m_AdvertHandle;
    ASSERT_TRUE(RunFor([&] { return window->IsPlayingAd() && advert->GetIsPlaying(); }));
    // 300 ms before the end, so the clip runs out by playing and its own end is what hands over,
    // not the skip button.
    advert->m_MediaPlayer->Seek(advert->m_MediaPlayer->DurationMs() - 300.0);
    ASSERT_TRUE(RunFor([&] { return !window->IsPlayingAd(); }));
    EXPECT_TRUE(RunFor([&] { return window->Player()->IsPlaying(); }));
}

TEST_F(VodWindowViewTest, ARelatedFilmPressedDuringAnAdvertEndsItWritesTheHistoryAndSwitchesTheFilm) {
    VodInfoItem film = AdvertFilm();
    Ref<VodWindowView> window = OpenWindow(film);
    ASSERT_TRUE(window);
    // The film under the advert must have reported its duration, since without it no history would
    // be written on the switch.
    ASSERT_TRUE(RunFor([&] { return window->IsPlayingAd() && window->Player()->DurationMs() > 0.0; }));
    Ref<engine::SceneObject> object = engine::Templates::Instantiate(QueryResultItem::Template);
    ASSERT_TRUE(object);
    Ref<QueryResultItem> item = object->GetComponent<QueryResultItem>();
    // This film has no cue points, so it should start without an advert of its own.
    item->SetQueryType(QueryType::Relate, Film("vod-contv-002", "CONtv", "Comet & Co."));
    Step(1);
    item->OnClick();
    EXPECT_FALSE(window->IsPlayingAd());
    EXPECT_EQ(window->Item().id, "vod-contv-002");
    // One entry, for the film that was replaced, written during the click itself.
    ASSERT_EQ(History().size(), 1u);
    EXPECT_EQ(History()[0].id, "vod-contv-001");
    EXPECT_TRUE(RunFor([&] { return window->Player()->IsPlaying(); })) << "the related film plays, it has no advert";
    engine::Object::Destroy(object);
}

TEST_F(VodWindowViewTest, AFilmResumedFromItsHistorySkipsTheAdvertAtTheStart) {
    // Stored at 20 s, the film resumes at 17 s, which is beyond the cue point at 0.
    m_Proxy->SetVodHistoryQueryJson("vod-contv-001", 40000, 20000.0f, false);
    VodInfoItem film = AdvertFilm();
    Ref<VodWindowView> window = OpenWindow(film);
    ASSERT_TRUE(window);
    // A position past 15 s shows that the resume seek has landed and the film did not simply start
    // from the beginning.
    ASSERT_TRUE(RunFor([&] { return window->Player()->IsPlaying() && window->Player()->PositionMs() > 15000.0; }));
    // Gives an advert some frames to start, so its absence below is not just a matter of looking
    // too early.
    Step(20);
    EXPECT_FALSE(window->IsPlayingAd());
    ASSERT_EQ(m_Proxy->AdvertCuePoints.size(), 1u);
    EXPECT_TRUE(m_Proxy->AdvertCuePoints[0].IsPreLoading) << "the advert was there to play";
    // Loaded but not played: a cue point fires at its exact second, and the resumed film is
    // already past second 0.
    EXPECT_FALSE(m_Proxy->AdvertCuePoints[0].IsAdPlaying);
}

}  // namespace
}  // namespace dirudu
