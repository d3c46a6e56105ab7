/*
 * Tests the pet frame from the service's answer to what the wearer sees, and back to the edits it
 * sends. Small tests first settle its time counting, its record format and its sky colours. The
 * fixture then runs the real frame template against a local HTTP server and a clock that stands
 * still. Server threads record requests under a lock, while the test steps frames until the log
 * shows that enough answers have arrived. The usual order is to sign in, set the detail, show the
 * frame, wait for it to be served, and then look at the egg, the dragon or the requests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Fracture.h"
#include "engine/render/Material.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "framework/account/AccountManager.h"
#include "framework/tests/http/HttpTestServer.h"
#include "home/frame/model/FrameType.h"
#include "home/frame/pet/DragonElement.h"
#include "home/frame/pet/EggElement.h"
#include "home/frame/pet/FrameViewSysDigitalPet.h"
#include "home/frame/pet/PetInfo.h"
#include "home/frame/pet/SkyElement.h"
#include "home/frame/views/FrameViewFactory.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"
#include "home/shell/tests/statusbar/StatusBarTestSupport.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/tests/support/ScriptedControllerProvider.h"
#include "ui/audio/SEManager.h"
#include "ui/localization/Localization.h"

namespace dirudu {
namespace {

using engine::Ref;

std::tm Local(int year, int month, int day, int hour, int minute = 0) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so March 2027 is stored as 127 and 2.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    // A negative value means unknown, so mktime works out for itself whether daylight saving
    // applies on that date.
    t.tm_isdst = -1;
    return t;
}

// The frames' clock stands at a moment the test chooses.
class PetClock {
public:
    PetClock() : m_Saved(HomeStatusBarV2::Clock()) {
        // The clock is a replaceable function shared by the whole program. The lambda points at
        // this object, so the object must stay in place until its destructor puts the old function
        // back.
        HomeStatusBarV2::Clock() = [this] { return Now; };
    }
    ~PetClock() { HomeStatusBarV2::Clock() = m_Saved; }
    // Can be changed in the middle of a test; the next reading of the clock returns the new value.
    std::tm Now = Local(2027, 3, 10, 12);

private:
    std::function<std::tm()> m_Saved;
};

TEST(PetTimeTest, DayCountsAreLocalMidnightsAndFileTimesRoundTrip) {
    PetClock clock;
    // Calendar days count, not spans of 24 hours: 23:59 on the 9th is one day before noon on the
    // 10th, though only about 12 hours have passed. The last row crosses a year: 31 + 28 + 10 =
    // 69.
    const struct {
        std::tm stored;
        int days;
    } cases[] = {
        {Local(2027, 3, 10, 0, 1), 0}, {Local(2027, 3, 9, 23, 59), 1}, {Local(2027, 3, 8, 0, 0), 2},
        {Local(2027, 3, 7, 13, 0), 3}, {Local(2027, 2, 28, 12, 0), 10}, {Local(2026, 12, 31, 12, 0), 69},
    };
    for (const auto& c : cases) EXPECT_EQ(PetTime::DayCount(PetTime::ToFileTime(c.stored)), c.days) << c.stored.tm_mday;
    // 100 ns steps since 1601: 1970-01-01 UTC is 116444736000000000.
    const std::tm back = PetTime::ToLocal(PetTime::ToFileTime(clock.Now));
    // The same local hour and day come back, so the time zone offset applied on the way in is
    // undone on the way out.
    EXPECT_EQ(back.tm_hour, 12);
    EXPECT_EQ(back.tm_mday, 10);
    EXPECT_GT(PetTime::Now(), 116444736000000000LL);
    // Parsing is stricter than std::stoll, which would take the digits of "12a" and skip the blank
    // of " 12".
    for (const char* bad : {"", "x", "12a", " 12"}) EXPECT_THROW(PetTime::Parse(bad), std::invalid_argument) << bad;
}

TEST(PetInfoTest, RecordsSendNullsForMissingFieldsAndRefuseOtherValues) {
    PetInfo info;
    info.petCode = "7";
    info.petType = "0";
    const nlohmann::json sent = nlohmann::json::parse(info.ToJson());
    EXPECT_EQ(sent["petCode"], "7");
    // The key must be there with a null value; leaving it out would not do.
    EXPECT_TRUE(sent.contains("id") && sent["id"].is_null());
    EXPECT_TRUE(sent["petDragonInit"].is_null());
    // An unknown key is passed over and a null reads as an unset field, while a number where text
    // belongs, or a document that is no object, is refused with an exception.
    const PetInfo read = PetInfo::FromJson(R"({"id":"p1","petCode":"7","petName":null,"other":3})");
    EXPECT_EQ(read.id, "p1");
    EXPECT_FALSE(read.petName);
    EXPECT_THROW(PetInfo::FromJson(R"({"petCode":7})"), std::runtime_error);
    EXPECT_THROW(PetInfo::FromJson("[]"), std::runtime_error);
}

TEST(SkyElementTest, TheSkyFollowsTheHour) {
    engine::Host host;
    Ref<SkyElement> sky = engine::SceneObject::Create("Sky")->AddComponent<SkyElement>();
    // Each pair gets colours of its own, so a result taken from the wrong part of the day cannot
    // match by accident.
    sky->whiteBeginColor = engine::Color(1, 1, 1, 1);
    sky->whiteEndColor = engine::Color(0, 0, 0, 1);
    sky->orangeBeginColor = engine::Color(1, 0, 0, 1);
    sky->orangeEndColor = engine::Color(1, 0.5f, 0, 1);
    sky->blueBeginColor = engine::Color(0, 0, 1, 1);
    sky->blueEndColor = engine::Color(0, 0, 0.2f, 1);
    // Hours 6 to 15 use the white pair, 16 and 17 the orange one, and 23, 0 and 5 the blue one.
    // Hour 10 is halfway, (10 - 6) / 8, and 15 has reached the end colour. Blue starts afresh at
    // midnight: 23 gives 1 - 0.375 * 0.8 = 0.7, 0 gives 1, and 5 gives 0.5.
    const struct {
        int hour;
        engine::Color colour;
    } cases[] = {
        {6, {1, 1, 1, 1}},    {10, {0.5f, 0.5f, 0.5f, 1}}, {15, {0, 0, 0, 1}},        {16, {1, 0.5f, 0, 1}},
        {17, {1, 0.5f, 0, 1}}, {0, {0, 0, 1, 1}},          {23, {0, 0, 0.7f, 1}},      {5, {0, 0, 0.5f, 1}},
    };
    for (const auto& c : cases) {
        const engine::Color got = sky->GetLerpColor(c.hour);
        EXPECT_NEAR(got.r, c.colour.r, 1e-5f) << c.hour;
        EXPECT_NEAR(got.g, c.colour.g, 1e-5f) << c.hour;
        EXPECT_NEAR(got.b, c.colour.b, 1e-5f) << c.hour;
    }
    EXPECT_FALSE(sky->IsProcessInput());
}

// The pet frame of the shipped template against a user-profile service of the test's own on
// 127.0.0.1, which answers the detail the test sets and records every request.
class PetFrameTest : public testing::StatusBarFixture {
protected:
    struct Request {
        std::string method, path, body;
        // Unset when the header was not sent at all, which differs from a header with an empty
        // value.
        std::optional<std::string> authorization;
    };

    void SetUp() override {
        StatusBarFixture::SetUp();
        // Runs on the server's own threads while the test reads the list, so it takes m_Lock.
        const auto record = [this](const httplib::Request& request) {
            std::lock_guard lock(m_Lock);
            Request seen{request.method, request.path, request.body, std::nullopt};
            if (request.has_header("Authorization")) seen.authorization = request.get_header_value("Authorization");
            m_Requests.push_back(seen);
        };
        m_Server.server().Get(FrameViewSysDigitalPet::m_Api_PetQuery,
                              [this, record](const httplib::Request& request, httplib::Response& response) {
                                  // Recorded before the lock is taken: record() locks the same
                                  // mutex, and std::mutex cannot be locked twice by one thread.
                                  record(request);
                                  std::lock_guard lock(m_Lock);
                                  // The status and the detail are read anew for each request, so a
                                  // test can change the answer between two frames.
                                  response.status = m_Status;
                                  response.set_content(m_Detail, "application/json");
                              });
        for (const char* path : {FrameViewSysDigitalPet::m_Api_PetAdd, FrameViewSysDigitalPet::m_Api_PetEdit})
            m_Server.server().Post(path, [record](const httplib::Request& request, httplib::Response& response) {
                record(request);
                // Adding and editing succeed whatever the body holds; the tests judge the recorded
                // body instead.
                response.set_content(R"({"code":200,"msg":"ok","data":null})", "application/json");
            });
        m_Server.Start();
        // The account manager is shared by the whole program, so each test begins without an
        // account.
        SignOut();
        // Served() counts lines logged at this level; TearDown sets the level back to Warning.
        ZVDebugger::SetLogLevel(LogLevel::Info);
    }
    void TearDown() override {
        ZVDebugger::SetLogLevel(LogLevel::Warning);
        SignOut();
        AccountManager::Instance().SetUserIdSource(nullptr, nullptr);
        // The log capture and the server are finished before the base fixture is taken down.
        m_Answers.reset();
        m_Server.Stop();
        Localization::Reset();
        StatusBarFixture::TearDown();
    }

    static void SignOut() {
        // An empty user id stands for nobody signed in. OnUserChanged then makes the manager take
        // up the new source.
        AccountManager::Instance().SetUserIdSource([] { return std::string(); }, [] {});
        AccountManager::Instance().OnUserChanged();
    }
    // Signed in with a token already delivered.
    static void SignIn(const std::string& token) {
        AccountManager::Instance().SetUserIdSource([] { return std::string("zv-10001"); }, [] {});
        // Hands the token over directly through the manager's success callback, so it is there
        // before the frame is shown.
        AccountManager::Instance().onSuccess(token);
    }
    void Detail(const std::string& data, int code = 200) {
        std::lock_guard lock(m_Lock);
        // The data goes into the text as it is, so it must already be valid JSON, such as null or
        // the result of Record(). The code is the one inside the answer; the HTTP status is set
        // apart from it.
        m_Detail = R"({"code":)" + std::to_string(code) + R"(,"msg":"ok","data":)" + data + "}";
    }
    static std::string Record(const std::string& type, const std::string& code, const std::optional<std::string>& name,
                              const std::string& eggInit, const std::string& dragonInit) {
        // An unset name becomes a JSON null rather than an empty text. The two times are plain
        // strings, which lets a test pass one that is no number.
        return nlohmann::json{{"id", "pet-1"},
                              {"petCode", code},
                              {"petName", name ? nlohmann::json(*name) : nlohmann::json()},
                              {"petType", type},
                              {"petEggInit", eggInit},
                              {"petDragonInit", dragonInit}}
            .dump();
    }
    static std::string FileTime(const std::tm& local) { return std::to_string(PetTime::ToFileTime(local)); }

    std::vector<Request> Requests() {
        // Returns a copy made under the lock, so callers can walk through it while the server goes
        // on recording.
        std::lock_guard lock(m_Lock);
        return m_Requests;
    }
    std::vector<Request> Sent(const char* path) {
        std::vector<Request> sent;
        for (const Request& request : Requests())
            if (request.path == path) sent.push_back(request);
        return sent;
    }
    // Waits until `count` answers of the service have come back to the frame (each is logged once).
    bool Served(std::size_t count) {
        // Adds up the lines of all three request kinds since the current capture began. The count
        // is a running total: a test that waited for 1 and then sends an edit must wait for 2.
        const auto answered = [this] {
            std::size_t n = 0;
            for (const auto& entry : m_Answers->entries())
                for (const char* line : {"PetInfoQueryRequest , url=", "PetInfoAddRequest  result=", "PetInfoEditRequest  result="})
                    n += entry.message.find(line) != std::string::npos ? 1 : 0;
            return n;
        };
        // The 600 bounds the wait, so an answer that never comes shows up as false instead of a
        // hang.
        const bool done = RunUntil([&] { return answered() >= count; }, 600);
        // A few more frames, so that what an answer sets off is done before the test looks.
        Frames(3);
        return done;
    }

    void Begin() {
        // The host, the settings and the templates are set up once per test, however many frames
        // it shows.
        if (m_Started) return;
        m_Started = true;
        StartWithSettings();
        Localization::SetLanguage("en");
        // The frame takes the address of its service from this setting, so it must point to the
        // local server before a frame is made.
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        Frames(2);
        FrameViewTemplates::Register();
    }
    // A new frame, on the host started for the first one; the answers counted from here.
    Ref<FrameViewSysDigitalPet> Show() {
        Begin();
        ZVDebugger::SetLogLevel(LogLevel::Info);
        // Replacing the capture starts the count of Served() at zero for the new frame.
        m_Answers = std::make_unique<engine::testing::LogCapture>();
        Ref<engine::SceneObject> root =
            engine::Templates::Instantiate(FrameViewFactory::TypedPath(FrameType::SysDigitalPet));
        // Gives an empty reference when the template cannot be made or lacks the component;
        // callers check for that.
        Ref<FrameViewSysDigitalPet> view = root ? root->GetComponent<FrameViewSysDigitalPet>() : nullptr;
        Frames(1);
        return view;
    }
    // Taps the egg on successive frames this far apart.
    void Tap(const Ref<EggElement>& egg, int times, float apart) {
        for (int i = 0; i < times; ++i) {
            // A press that both clicks the model's item and meets its "Collider" counts once.
            ASSERT_TRUE(egg->petARItem);
            egg->petARItem->Click();
            egg->OnEggClick();
            // The step after each tap is the time until the next one, which decides whether the
            // taps still belong to one run.
            Frames(1, apart);
        }
    }
    static bool Shown(const Ref<engine::Component>& element) {
        // Asks about the whole chain of parents, because an element can be active itself under a
        // parent that is switched off.
        return element && element->sceneObject()->activeInHierarchy();
    }
    static bool PanelShown(const Ref<engine::InputField>& field) {
        // The panel is the parent of the input field, and its own switch is what the frame turns
        // on and off.
        return field && field->transform()->parent()->sceneObject()->activeSelf();
    }

    PetClock m_Clock;
    bool m_Started = false;
    std::unique_ptr<engine::testing::LogCapture> m_Answers;
    httptest::TestServer m_Server;
    // Guards m_Requests, m_Status and m_Detail, which the server's threads share with the test.
    std::mutex m_Lock;
    std::vector<Request> m_Requests;
    int m_Status = 200;
    // A successful answer without data: the account has no pet yet, and the frame lays an egg for
    // it.
    std::string m_Detail = R"({"code":200,"msg":"ok","data":null})";
};

TEST_F(PetFrameTest, TheRecordDecidesWhatTheFrameShows) {
    const std::string today = FileTime(Local(2027, 3, 10, 8));
    // An egg waits three calendar days. With n days gone it shows "Day" 3 - n and a bar filled to
    // (3 - n) / 3, so two days give "Day 1" and one third, and three days give the ready text and
    // an empty bar. Kinds run from 0 to 32, so 33 is the first refused, for eggs and dragons
    // alike.
    const struct {
        const char* name;
        std::string data;
        int code;
        bool egg, dragon, naming;
        std::string awakeText;
        float fill;
        // The start of a line that must appear in the log, or null where none is asked for.
        const char* logged;
    } cases[] = {
        {"no pet", "null", 200, true, false, false, "Day 3", 1.0f, nullptr},
        {"egg laid today", Record("0", "5", std::nullopt, today, ""), 200, true, false, false, "Day 3", 1.0f, nullptr},
        {"egg laid the day before yesterday", Record("0", "5", std::nullopt, FileTime(Local(2027, 3, 8, 23)), ""), 200,
         true, false, false, "Day 1", 1.0f / 3.0f, nullptr},
        {"egg laid three days ago", Record("0", "5", std::nullopt, FileTime(Local(2027, 3, 7, 1)), ""), 200, true, false,
         false, "widget_pet_ready_to_born", 0.0f, nullptr},
        {"dragon never named", Record("1", "5", std::nullopt, today, today), 200, false, true, true, "", 0, nullptr},
        {"named dragon", Record("1", "5", "Rex", today, today), 200, false, true, false, "", 0, nullptr},
        {"another type", Record("2", "5", "Rex", today, today), 200, false, false, false, "", 0, nullptr},
        {"kind outside the models", Record("0", "40", std::nullopt, today, ""), 200, false, false, false, "", 0,
         "PetInfoQueryRequest faield,  result={\"code\":200"},
        {"egg of the kind one past the last model", Record("0", "33", std::nullopt, today, ""), 200, false, false, false,
         "", 0, "PetInfoQueryRequest faield,  result={\"code\":200"},
        {"dragon of the kind one past the last model", Record("1", "33", "Rex", today, today), 200, false, false, false,
         "", 0, "PetInfoQueryRequest faield,  result={\"code\":200"},
        {"dragon of the last model's kind", Record("1", "32", "Rex", today, today), 200, false, true, false, "", 0, nullptr},
        {"kind no number", Record("0", "x", std::nullopt, today, ""), 200, false, false, false, "", 0,
         ",message=the pet's kind 'x' is no number"},
        {"time no number", Record("0", "5", std::nullopt, "soon", ""), 200, false, false, false, "", 0, ",message="},
        {"not JSON", "<html>", 200, false, false, false, "", 0, ",message="},
        {"service error", "null", 500, false, false, false, "", 0, "PetInfoQueryRequest faield,  result={\"code\":500"},
    };
    SignIn("tok-load");
    Begin();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set directly, because Detail() would wrap the text in a JSON answer.
        if (std::string(c.data) == "<html>") {
            std::lock_guard lock(m_Lock);
            m_Detail = "<html>";
        } else {
            Detail(c.data, c.code);
        }
        {
            std::lock_guard lock(m_Lock);
            // Requests of earlier cases would otherwise be counted as this one's.
            m_Requests.clear();
        }
        engine::testing::LogCapture log;
        Ref<FrameViewSysDigitalPet> view = Show();
        ASSERT_TRUE(view);
        // Without a pet there are two answers, one to the query and one to the adding of the new
        // egg; otherwise just the query is answered.
        ASSERT_TRUE(Served(std::string(c.name) == "no pet" ? 2 : 1));
        EXPECT_EQ(Shown(view->m_Egg), c.egg);
        EXPECT_EQ(Shown(view->m_Dragon), c.dragon);
        EXPECT_EQ(PanelShown(view->namedInput), c.naming);
        if (c.egg) {
            // A text starting with "widget_" is a localization key and is looked up; the others
            // are compared as they stand.
            const std::string awake = c.awakeText.starts_with("widget_") ? Localization::GetText(c.awakeText) : c.awakeText;
            EXPECT_FALSE(awake.empty());
            EXPECT_EQ(view->m_Egg->aWakeTimeTxt->text(), awake);
            EXPECT_NEAR(view->m_Egg->aWakeProcessImg->fillAmount(), c.fill, 1e-5f);
        }
        if (c.dragon && !c.naming) {
            EXPECT_EQ(view->m_Dragon->nameInputField->text(), "Rex");
        }
        if (c.logged) {
            EXPECT_TRUE(log.Contains(engine::LogType::Log, c.logged));
        }
        EXPECT_TRUE(log.Contains(engine::LogType::Log, "PetInfoQueryRequest , url="));
        // A new account's egg is added with a kind and a laying time, nothing else.
        const auto added = Sent(FrameViewSysDigitalPet::m_Api_PetAdd);
        ASSERT_EQ(added.size(), std::string(c.name) == "no pet" ? 1u : 0u);
        if (!added.empty()) {
            const nlohmann::json body = nlohmann::json::parse(added[0].body);
            EXPECT_EQ(body["petType"], "0");
            // Which kind is picked is left open; it only has to lie within the range the frame
            // accepts on loading.
            const int kind = std::stoi(body["petCode"].get<std::string>());
            EXPECT_GE(kind, 0);
            EXPECT_LE(kind, 32);
            // The clock stands still, so the laying time can be compared exactly.
            EXPECT_EQ(body["petEggInit"], FileTime(m_Clock.Now));
            EXPECT_TRUE(body["id"].is_null() && body["petName"].is_null() && body["petDragonInit"].is_null());
            EXPECT_EQ(added[0].authorization, "tok-load");
        }
        // Destroyed at once, so that the next case works with a frame of its own.
        engine::Object::DestroyImmediate(view->sceneObject());
    }
}

TEST_F(PetFrameTest, TheRawTokenGoesOnlyInTheHeaderAndAFailedDeliveryIsRetriedWithTheNextToken) {
    {
        SignIn("tok-secret-7");
        engine::testing::LogCapture log;
        Ref<FrameViewSysDigitalPet> view = Show();
        // The default detail holds no pet, so the query is followed by the adding of an egg.
        ASSERT_TRUE(Served(2));
        const auto queries = Sent(FrameViewSysDigitalPet::m_Api_PetQuery);
        ASSERT_EQ(queries.size(), 1u);
        EXPECT_EQ(queries[0].authorization, "tok-secret-7");
        // Goes through the whole log of the run, since the token must not turn up in any message,
        // whatever its level.
        for (const auto& entry : log.entries()) EXPECT_EQ(entry.message.find("tok-secret-7"), std::string::npos) << entry.message;
        engine::Object::DestroyImmediate(view->sceneObject());
    }
    {
        std::lock_guard lock(m_Lock);
        m_Requests.clear();
    }
    // From here nobody is signed in. The frame that follows has no token and waits for a delivery
    // before it asks.
    SignOut();
    const Ref<FrameViewSysDigitalPet> view = Show();
    ASSERT_TRUE(view);
    Frames(5);
    EXPECT_TRUE(Requests().empty()) << "no account, no query";
    // A failed delivery still leads to a query, but one without the Authorization header.
    AccountManager::Instance().onFailure("no token", 7);
    // The query and the add of the egg its empty answer lays.
    ASSERT_TRUE(Served(2));
    ASSERT_EQ(Sent(FrameViewSysDigitalPet::m_Api_PetQuery).size(), 1u);
    EXPECT_FALSE(Sent(FrameViewSysDigitalPet::m_Api_PetQuery)[0].authorization) << "sent without a token";
    AccountManager::Instance().onSuccess("tok-late");
    // The token brings a second query, and since the answer still holds no pet a second egg is
    // added: two more answers, four in all.
    ASSERT_TRUE(Served(4));
    const auto queries = Sent(FrameViewSysDigitalPet::m_Api_PetQuery);
    ASSERT_GE(queries.size(), 2u);
    EXPECT_EQ(queries[1].authorization, "tok-late");
    // Unsubscribed after a good token: another delivery asks nothing more.
    AccountManager::Instance().onSuccess("tok-later");
    // Thirty frames give an unwanted third query time to arrive before the count is taken.
    Frames(30);
    EXPECT_EQ(Sent(FrameViewSysDigitalPet::m_Api_PetQuery).size(), 2u);
}

TEST_F(PetFrameTest, TenQuickTapsHatchTheReadyEggAndTheDragonIsNamedAndRenamed) {
    SignIn("tok-hatch");
    // Laid on the 6th, four days before the clock's date and so past the three an egg needs.
    Detail(Record("0", "12", std::nullopt, FileTime(Local(2027, 3, 6, 9)), ""));
    Ref<FrameViewSysDigitalPet> view = Show();
    // The sound manager has to exist before the egg hatches, because the hatching sound is looked
    // up in it.
    SEManager::Initialize();
    ASSERT_TRUE(SEManager::Instance());
    ASSERT_TRUE(Served(1));
    const Ref<EggElement> egg = view->m_Egg;
    ASSERT_TRUE(egg->m_ReadyAwake);
    ASSERT_TRUE(egg->m_Pet);
    EXPECT_EQ(egg->m_Pet->GetComponentInChildren<engine::MeshRenderer>()->sharedMaterial()->GetFloat("_StencilRef"), 10.0f);

    // Five quick taps, a pause over a second: the count starts again.
    Tap(egg, 5, 0.2f);
    EXPECT_EQ(egg->m_ComboNumber, 5);
    // Three frames of half a second make a pause of 1.5 s, longer than the second allowed between
    // taps.
    Frames(3, 0.5f);
    EXPECT_EQ(egg->m_ComboNumber, 0);
    // Gaps of 0.9 s are still short enough to count as one run, and nine taps are not yet enough
    // to hatch.
    Tap(egg, 9, 0.9f);
    EXPECT_EQ(egg->m_ComboNumber, 9);
    EXPECT_TRUE(Shown(egg));
    // Held from before the last tap, so that the burst model can be examined afterwards.
    const Ref<engine::SceneObject> model = egg->m_Pet;
    Tap(egg, 1, 0.1f);

    // Hatched: the egg burst into falling fragments, the dragon came unnamed with the naming panel.
    EXPECT_FALSE(Shown(egg));
    const std::vector<std::string> playing = SEManager::Instance()->GetCurrentAudioNames();
    EXPECT_NE(std::find(playing.begin(), playing.end(), "petHatch"), playing.end()) << "the hatching sound";
    EXPECT_FALSE(model->activeSelf());
    EXPECT_FALSE(model->GetComponent<engine::Fracture>()->fragments().empty());
    EXPECT_TRUE(Shown(view->m_Dragon));
    EXPECT_TRUE(PanelShown(view->namedInput));
    EXPECT_FALSE(view->m_Dragon->walkTheDragonBtn->sceneObject()->activeSelf());
    // While the dragon has no name it cannot be clicked and the button for walking it stays
    // hidden.
    EXPECT_FALSE(view->m_Dragon->boxCollider->enabled());
    // 70 frames are about 1.17 s, just past the second for which the fragments last.
    Frames(70, 1.0f / 60.0f);
    EXPECT_FALSE(model->GetComponent<engine::Fracture>()->fragments().front()) << "destroyed after a second";

    // Half an hour later on the same day, so the dragon is still at "Day 1" when it gets its name.
    m_Clock.Now = Local(2027, 3, 10, 12, 30);
    view->namedInput->SetText("Rex");
    // The text is set first and then the end of typing is signalled by hand, as no keyboard is
    // involved.
    view->namedInput->onEndEdit().Invoke("Rex");
    ASSERT_TRUE(Served(2));
    auto edits = Sent(FrameViewSysDigitalPet::m_Api_PetEdit);
    ASSERT_EQ(edits.size(), 1u);
    nlohmann::json sent = nlohmann::json::parse(edits[0].body);
    EXPECT_EQ(sent["petName"], "Rex");
    EXPECT_EQ(sent["petType"], "1");
    EXPECT_FALSE(sent["petDragonInit"].is_null());
    // The naming edit carries the name, the type and the hatching time; the fields it does not
    // change go out as null.
    EXPECT_TRUE(sent["id"].is_null() && sent["petCode"].is_null() && sent["petEggInit"].is_null());
    EXPECT_FALSE(PanelShown(view->namedInput));
    EXPECT_TRUE(view->m_Dragon->walkTheDragonBtn->sceneObject()->activeSelf());
    EXPECT_EQ(view->m_Dragon->growUpTimeTxt->text(), "Day 1");

    // A rename in the same run keeps the dragon; an empty one keeps the name and sends nothing.
    view->m_Dragon->nameInputField->onEndEdit().Invoke("Ash");
    ASSERT_TRUE(Served(3));
    edits = Sent(FrameViewSysDigitalPet::m_Api_PetEdit);
    ASSERT_EQ(edits.size(), 2u);
    sent = nlohmann::json::parse(edits[1].body);
    EXPECT_EQ(sent["petName"], "Ash");
    EXPECT_EQ(sent["petType"], "1");
    EXPECT_EQ(sent["petCode"], "12");
    // The field is emptied quietly, so that the signal on the next line is the one event the
    // dragon sees.
    view->m_Dragon->nameInputField->SetTextWithoutNotify("");
    view->m_Dragon->nameInputField->onEndEdit().Invoke("");
    // Time for a third edit to arrive, had the empty name been sent.
    Frames(20);
    EXPECT_EQ(Sent(FrameViewSysDigitalPet::m_Api_PetEdit).size(), 2u);
    EXPECT_EQ(view->m_Dragon->nameInputField->text(), "Ash");
}

TEST_F(PetFrameTest, AnEggNotReadyOnlyWobbles) {
    SignIn("tok-wobble");
    // Laid yesterday: one day gone and two to go.
    Detail(Record("0", "3", std::nullopt, FileTime(Local(2027, 3, 9, 9)), ""));
    Ref<FrameViewSysDigitalPet> view = Show();
    ASSERT_TRUE(Served(1));
    const Ref<EggElement> egg = view->m_Egg;
    EXPECT_EQ(egg->aWakeTimeTxt->text(), "Day 2");
    // Done after the frame is shown, so the host is running; the pulses sent to the controller can
    // then be counted.
    ZVInput::SwitchControllerProvider(ControllerProviderType::Of<testing::ScriptedControllerProvider>());
    auto* controller = dynamic_cast<testing::ScriptedControllerProvider*>(ZVInput::ControllerProvider().get());
    ASSERT_NE(controller, nullptr);
    // Twelve taps are more than the ten that hatch a ready egg.
    for (int i = 0; i < 12; ++i) {
        Tap(egg, 1, 0.05f);
        // Read 0.05 s after the tap, so the zero is no result of the long pause at the end of the
        // loop.
        EXPECT_EQ(egg->m_ComboNumber, 0);
        // One short pulse per press.
        ASSERT_EQ(controller->Pulses.size(), static_cast<std::size_t>(i + 1));
        EXPECT_FLOAT_EQ(controller->Pulses.back().seconds, 0.01f);
        EXPECT_FLOAT_EQ(controller->Pulses.back().frequency, 200.0f);
        EXPECT_FLOAT_EQ(controller->Pulses.back().amplitude, 0.8f);
        // The animator went to one of the twelve wobbles.
        bool wobbling = false;
        // Which of the wobbles is played is left open, so any state from State0 to State11 will
        // do.
        for (int w = 0; w < EggElement::kWobbleCount; ++w)
            wobbling |= egg->m_Animator->GetCurrentAnimatorStateInfo(0).IsName("State" + std::to_string(w));
        EXPECT_TRUE(wobbling);
        Frames(40, 0.05f);
    }
    EXPECT_TRUE(Shown(egg));
}

TEST_F(PetFrameTest, TheDragonCountsItsDaysPlaysItsSoundsAndWalksOutAndBack) {
    SignIn("tok-dragon");
    Detail(Record("1", "20", "Rex", FileTime(Local(2027, 3, 9, 22)), FileTime(Local(2027, 3, 10, 7))));
    Ref<FrameViewSysDigitalPet> view = Show();
    ASSERT_TRUE(Served(1));
    const Ref<DragonElement> dragon = view->m_Dragon;
    ASSERT_TRUE(dragon->m_Pet);
    // The day shown is the count of midnights since hatching, but at least 1: today and yesterday
    // both read "Day 1", and the 8th reads "Day 2".
    const struct {
        std::tm hatched;
        const char* text;
    } days[] = {{Local(2027, 3, 10, 7), "Day 1"}, {Local(2027, 3, 9, 7), "Day 1"}, {Local(2027, 3, 8, 23), "Day 2"}};
    for (const auto& d : days) {
        // Sets the hatching time directly, so that all three dates can be tried on one dragon.
        dragon->m_BeginTime = PetTime::ToFileTime(d.hatched);
        dragon->UpdateGorwupTime();
        EXPECT_EQ(dragon->growUpTimeTxt->text(), d.text);
    }

    // Roars come with one of their three sounds; a missing clip still animates.
    dragon->m_AnimStateName = {"Roar"};
    for (int i = 0; i < 6; ++i) {
        dragon->OnDragonClick();
        ASSERT_TRUE(dragon->m_AudioSource->clip());
        const std::string clip = dragon->m_AudioSource->clip()->name();
        EXPECT_TRUE(clip == "dragonRoar1" || clip == "dragonRoar2" || clip == "dragonRoar3") << clip;
    }
    Frames(1);
    // The clips are removed, and so is the one still set from the last roar, which would otherwise
    // hide that no new one was found.
    dragon->audioClips.clear();
    dragon->m_AudioSource->SetClip(nullptr);
    dragon->m_AnimStateName = {"Jump"};
    dragon->OnDragonClick();
    Frames(1);
    EXPECT_TRUE(dragon->m_Animator->GetCurrentAnimatorStateInfo(0).IsName("StateJump"));
    EXPECT_FALSE(dragon->m_AudioSource->clip());

    // Looked up anew on each call, because walking out and coming back change what the body is
    // drawn with.
    const auto bodyMaterial = [&] {
        for (const auto& renderer : dragon->m_Pet->GetComponentsInChildren<engine::MeshRenderer>())
            if (renderer->sceneObject()->name() == "Dragon_body") return renderer->sharedMaterial();
        return Ref<engine::Material>();
    };
    EXPECT_EQ(bodyMaterial()->shader(), dragon->bodyStencilShader);
    EXPECT_EQ(bodyMaterial()->GetFloat("_StencilRef"), 10.0f);

    // Out into the room by its button: unmasked and no longer the frame's.
    dragon->walkTheDragonBtn->Click();
    // 150 frames are 2.5 s, enough for the dragon to be out in the room.
    Frames(150, 1.0f / 60.0f);
    EXPECT_TRUE(dragon->m_WalkingPet);
    // Having no parent, the dragon no longer moves with the frame.
    EXPECT_FALSE(dragon->m_Pet->transform()->parent());
    EXPECT_EQ(bodyMaterial()->shader(), dragon->bodyNormalShader);
    EXPECT_TRUE(dragon->callbackDragonBtn->sceneObject()->activeSelf());
    EXPECT_FALSE(dragon->boxCollider->enabled());

    // Called back while the wall turns: it ends where the frame is then, masked again.
    dragon->callbackDragonBtn->Click();
    const Ref<engine::Transform> frame = view->transform();
    // The frame moves 0.3 m in all while the dragon is on its way back.
    for (int i = 0; i < 30; ++i) {
        frame->SetPosition(frame->position() + engine::Vector3(0.01f, 0, 0));
        Frames(1, 1.0f / 60.0f);
    }
    Frames(600, 1.0f / 60.0f);
    EXPECT_EQ(dragon->m_Pet->transform()->parent(), dragon->spawnPlace);
    // Compared with where the place is now. Heading for where it was at the click would miss by up
    // to 0.3, far more than the 0.001 allowed.
    EXPECT_LT((dragon->m_Pet->transform()->position() - dragon->spawnPlace->position()).Magnitude(), 1e-3f);
    EXPECT_EQ(bodyMaterial()->shader(), dragon->bodyStencilShader);
    EXPECT_EQ(bodyMaterial()->GetFloat("_StencilRef"), 10.0f);
    EXPECT_TRUE(dragon->boxCollider->enabled());
    EXPECT_TRUE(dragon->walkTheDragonBtn->sceneObject()->activeSelf());
}

// The dragon's buttons and the two name fields' hints are the texts of their keys in the wearer's
// language, and a shown one follows a change of language.
TEST_F(PetFrameTest, TheDragonsButtonsAndNameHintsSpeakTheWearersLanguage) {
    SignIn("tok-words");
    Detail(Record("1", "20", "Rex", FileTime(Local(2027, 3, 9, 22)), FileTime(Local(2027, 3, 10, 7))));
    const auto label = [](const Ref<ARInteractiveItem>& button) {
        // The true includes inactive children; the button to call the dragon back is hidden while
        // the dragon is in its frame, yet its label is read too.
        const auto meshes = button->sceneObject()->GetComponentsInChildren<engine::TextMesh>(true);
        return meshes.empty() ? std::string("(no label)") : meshes.front()->text();
    };
    const auto hint = [](const Ref<engine::InputField>& field) {
        // The placeholder is a general graphic, so it is converted to a text before its words can
        // be read.
        const Ref<engine::Text> text = field->placeholder().As<engine::Text>();
        return text ? text->text() : std::string("(no hint)");
    };
    const struct {
        const char* language;
        const char *walk, *callBack, *name, *naming;
    } cases[] = {
        {"en", "Walk", "Call back", "Name", "Name your dragon"},
        {"de", "Ausführen", "Zurückrufen", "Name", "Gib deinem Drachen einen Namen"},
        {"ja", "散歩", "呼び戻す", "名前", "ドラゴンに名前をつけよう"},
    };
    Ref<FrameViewSysDigitalPet> view;
    for (const auto& c : cases) {
        if (view) engine::Object::DestroyImmediate(view->sceneObject());
        // Called ahead of Show(), because the first Begin() sets English itself and would undo the
        // language chosen on the next line.
        Begin();
        Localization::SetLanguage(c.language);
        view = Show();
        ASSERT_TRUE(view && view->m_Dragon);
        ASSERT_TRUE(Served(1)) << c.language;
        const Ref<DragonElement>& dragon = view->m_Dragon;
        EXPECT_EQ(label(dragon->walkTheDragonBtn), c.walk) << c.language;
        EXPECT_EQ(label(dragon->callbackDragonBtn), c.callBack) << c.language;
        EXPECT_EQ(hint(dragon->nameInputField), c.name) << c.language;
        EXPECT_EQ(hint(view->namedInput), c.naming) << c.language;
    }
    // The loop ends in Japanese. The check that follows is about a button in view, which must
    // change its label without the frame being made again.
    ASSERT_TRUE(view->m_Dragon->walkTheDragonBtn->sceneObject()->activeInHierarchy());
    Localization::SetLanguage("de");
    Frames(1);
    EXPECT_EQ(label(view->m_Dragon->walkTheDragonBtn), "Ausführen");
}

// Drawn by the headless renderer: the egg shows in front of the sky, and the sky's colour fills the
// window around it.
TEST_F(PetFrameTest, TheEggIsDrawnOnTheSkyOfTheFramesWindow) {
    SignIn("tok-draw");
    Begin();
    // The renderer is chosen before the frame is made, and drawing needs no window.
    ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
    Detail(Record("0", "0", std::nullopt, FileTime(Local(2027, 3, 10, 8)), ""));
    Ref<FrameViewSysDigitalPet> view = Show();
    ASSERT_TRUE(Served(1));
    Ref<engine::SceneObject> object = engine::SceneObject::Create("Camera");
    object->transform()->SetPosition(engine::Vector3(0, 0, -1));
    Ref<engine::Camera> camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // Half the height of the view in world units: 0.6 units fall on 120 pixels, so one unit is 200
    // pixels.
    camera->SetOrthographicSize(0.3f);
    camera->SetNearClipPlane(0.05f);
    camera->SetFarClipPlane(5.0f);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::Color(0, 0, 0, 1));
    camera->SetTargetTexture(engine::Object::New<engine::RenderTexture>(120, 120, 24));
    Frames(3);
    // Finds the pixel on which a world position is drawn and reads its colour from the texture's
    // copy in main memory.
    const auto pixel = [&](const engine::Vector3& world) {
        const engine::Vector3 at = camera->WorldToScreenPoint(world);
        return engine::Color32(camera->targetTexture()->cpuPixels()->GetPixel(static_cast<int>(at.x), static_cast<int>(at.y), 0));
    };
    const Ref<SkyElement> sky = view->GetComponentInChildren<SkyElement>();
    // The colour for hour 12, the hour at which the fixture's clock stands.
    const engine::Color32 skyColour(sky->GetLerpColor(12));
    // 0.12 off the centre is 24 pixels to the side and 24 down, beside the egg but still on the
    // sky.
    const engine::Color32 onSky = pixel(sky->transform()->position() + engine::Vector3(0.12f, -0.12f, 0));
    EXPECT_NEAR(onSky.r, skyColour.r, 3);
    EXPECT_NEAR(onSky.g, skyColour.g, 3);
    EXPECT_NEAR(onSky.b, skyColour.b, 3);
    const engine::Color32 onEgg = pixel(view->m_Egg->m_Pet->transform()->position());
    // One channel that differs by more than the tolerance of 3 is enough to tell the egg from the
    // sky behind it.
    EXPECT_FALSE(std::abs(onEgg.r - skyColour.r) <= 3 && std::abs(onEgg.g - skyColour.g) <= 3 && std::abs(onEgg.b - skyColour.b) <= 3);
    EXPECT_GT(onEgg.r + onEgg.g + onEgg.b, 60) << "lit, not black";
}

}  // namespace
}  // namespace dirudu
