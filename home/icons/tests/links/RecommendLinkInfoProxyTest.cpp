/*
 * Tests how recommended links are requested over HTTP, decoded and announced through the facade,
 * using a loopback server that returns whatever reply the test has set. A test sets a body and
 * status, has the proxy request them and waits for the log line that marks the reply as handled.
 * It then compares the stored list, the refresh notices and the error lines. The server's handler
 * shares the body, status and recorded targets with the test thread, so both sides reach them
 * under one mutex.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/GlassesDoubles.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/icons/links/RecommendLinkInfoProxy.h"
#include "home/icons/links/RecommendLinkMediator.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVDevice.h"

namespace dirudu {
namespace {

// Counts the refresh notices and keeps the size of the last list.
class RefreshNotices : public mvc::Mediator {
public:
    RefreshNotices() : mvc::Mediator("RefreshNotices") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {RecommendLinkInfoProxy::EVENT_RECOMMEND_LINK_REFRESH_VIEW};
    }
    void HandleNotification(const mvc::Notification& notification) override {
        // The pointer form of any_cast gives null for a body of another type instead of throwing;
        // such a notice is kept as -1, distinct from 0 for an empty list.
        const auto* links = std::any_cast<RecommendLinkInfoProxy::LinkList>(&notification.Body());
        sizes.push_back(links ? static_cast<int>(links->size()) : -1);
    }
    std::vector<int> sizes;
};

// The proxy in a facade of its own against a loopback service whose reply the test sets.
class RecommendLinkInfoProxyTest : public testing::SettingsFixture {
protected:
    // A key of its own gives the test a separate facade core, which TearDown removes by the same
    // key so that the next test starts without these registrations.
    static constexpr const char* k_Key = "RecommendLinkInfoProxyTest";

    void SetUp() override {
        SettingsFixture::SetUp();
        // Records the full target with its query string, so that tests can check the parameters
        // that were really sent and count the requests.
        m_Server.server().Get(RecommendLinkInfoProxy::URL_PATH, [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(m_Mutex);
            m_Targets.push_back(request.target);
            response.status = m_Status;
            response.set_content(m_Body, "application/json");
        });
        m_Server.Start();
        Start(true);
        ZVDevice::RegisterDescriptor([] { return std::make_shared<testing::GlassesOfType>(ZVDeviceType::ZelvoPlover); });
        // The request address is built from the companion settings, so pointing Domain at the
        // loopback server must come after Start, when its address is known, and before the first
        // request.
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        Phone().Control().SetCompanionSetting("VersionCode", "120");
        ASSERT_TRUE(SharedSettings::Instance());
        Proxy = std::make_shared<RecommendLinkInfoProxy>();
        Notices = std::make_shared<RefreshNotices>();
        mvc::Facade::GetInstance(k_Key)->RegisterProxy(Proxy);
        mvc::Facade::GetInstance(k_Key)->RegisterMediator(Notices);
    }
    void TearDown() override {
        // The handler captures this fixture and uses the mutex, body and targets, which are
        // declared after m_Server and so destroyed before it. Stopping here comes before any of
        // them goes.
        m_Server.Stop();
        mvc::Facade::RemoveCore(k_Key);
        Proxy.reset();
        SettingsFixture::TearDown();
    }

    static std::string Fixture() {
        // A file that cannot be opened gives an empty text, which the proxy refuses, so the tests
        // stop at their check that a list exists.
        std::ifstream in(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data" / "services" / "links" / "recommend_page.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Requests with this reply and waits for it.
    void Reply(const std::string& body, int status = 200) {
        {
            // The lock ends with this block, before the request goes out. Held any longer, it
            // would block the handler while this thread waits for the reply.
            std::lock_guard lock(m_Mutex);
            m_Body = body;
            m_Status = status;
        }
        // The awaited line is written for refused replies too, and earlier ones may still be in
        // the log, so the wait is for the count to rise and not for the line to exist.
        const int before = Log().CountContaining(engine::LogType::Log, "OnReceiveData_AllRecommendLinkInfo : isSuccess=");
        Proxy->RequestData();
        // A failed assert leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(RunUntil([&] { return Log().CountContaining(engine::LogType::Log, "OnReceiveData_AllRecommendLinkInfo : isSuccess=") > before; }, 2000));
    }
    int Errors() {
        int errors = 0;
        // Counts error lines whatever their text, so a test also notices errors it did not expect.
        for (const auto& line : Log().Lines()) errors += line.Type == engine::LogType::Error ? 1 : 0;
        return errors;
    }
    std::vector<std::string> Targets() {
        // Returns a copy made under the lock, so the caller can index it while the handler may
        // still add to the original.
        std::lock_guard lock(m_Mutex);
        return m_Targets;
    }

    std::shared_ptr<RecommendLinkInfoProxy> Proxy;
    std::shared_ptr<RefreshNotices> Notices;

private:
    httptest::TestServer m_Server;
    std::mutex m_Mutex;
    std::string m_Body;
    int m_Status = 200;
    std::vector<std::string> m_Targets;
};

TEST_F(RecommendLinkInfoProxyTest, TheRequestNamesTheGlassesAndTheRequestVersion) {
    // Each glasses type must give its own hardware code, and the version is the 120 set in SetUp.
    // The loop ends on ZelvoPlover, which is why the real request below carries code 2.
    for (const auto& [type, code] : {std::pair{ZVDeviceType::ZelvoKestrel, "1"}, std::pair{ZVDeviceType::ZelvoPlover, "2"}}) {
        ZVDevice::RegisterDescriptor([type] { return std::make_shared<testing::GlassesOfType>(type); });
        const std::string url = RecommendLinkInfoProxy::RequestUrl();
        EXPECT_NE(url.find(std::string("?hardwareCode=") + code + "&versionCode=120&"), std::string::npos) << url;
        EXPECT_TRUE(url.ends_with("&requestVersion=1")) << url;
    }
    Reply(Fixture());
    // Exactly one request must have gone out; the assert also guards the index below.
    ASSERT_EQ(Targets().size(), 1u);
    EXPECT_TRUE(Targets()[0].starts_with(std::string(RecommendLinkInfoProxy::URL_PATH) + "?hardwareCode=2&")) << Targets()[0];
}

// The shipped page: four links of the group, the first with its two attachments as child links,
// the others, with an empty or no attachment list, without.
TEST_F(RecommendLinkInfoProxyTest, TheShippedPageDecodesIntoLinksWithTheirChildLinks) {
    Reply(Fixture());
    ASSERT_TRUE(Proxy->AllRecommendLinkInfoList().has_value());
    const RecommendLinkInfoProxy::LinkList& links = *Proxy->AllRecommendLinkInfoList();
    ASSERT_EQ(links.size(), 4u);
    // One notice with four links: the list is announced once as a whole, not link by link.
    EXPECT_EQ(Notices->sizes, std::vector<int>{4});
    const RecommendLinkInfo& planets = *links[0];
    EXPECT_EQ(planets.title, "Planets up close");
    EXPECT_TRUE(planets.linkTextureUrl.ends_with("/links/pictures/planets.png")) << planets.linkTextureUrl;
    EXPECT_EQ(planets.sourceName, "Dirudu Lab");
    EXPECT_EQ(planets.jumpMessage.groupCode, "home_links");
    EXPECT_EQ(planets.jumpMessage.type, "APP-3D");
    EXPECT_EQ(planets.jumpMessage.unionLink, "com.example.mrplanets");
    ASSERT_TRUE(planets.jumpMessage.options.has_value());
    EXPECT_EQ((*planets.jumpMessage.options)["scene"], "saturn");
    ASSERT_TRUE(planets.childLinkList.has_value());
    ASSERT_EQ(planets.childLinkList->size(), 2u);
    const RecommendChildLinkInfo& about = *(*planets.childLinkList)[1];
    EXPECT_EQ(about.title, "About the planets");
    EXPECT_EQ(about.jumpMessage.type, "web");
    EXPECT_EQ(about.jumpMessage.groupCode, "home_links");
    EXPECT_FALSE(about.jumpMessage.options.has_value());
    // The parent is held weakly and has to be locked to compare it, so a child does not keep its
    // parent alive although the parent owns the child list.
    EXPECT_EQ(about.parentInfo.lock(), links[0]);
    EXPECT_FALSE(links[1]->childLinkList.has_value()) << "an empty attachment list";
    EXPECT_FALSE(links[2]->childLinkList.has_value()) << "no attachment list";
    EXPECT_EQ(links[2]->jumpMessage.unionLink, "miniApp_Photos");
    EXPECT_EQ(links[3]->jumpMessage.unionLink, "https://example.com/today");
}

TEST_F(RecommendLinkInfoProxyTest, RefusedRepliesClearTheListAndSayWhy) {
    // 100000 nested arrays make well-formed but extremely deep JSON. It must end as an ordinary
    // decoding error, not exhaust the stack.
    const std::string deep = R"({"success":true,"data":{"recommendInfos":)" + std::string(100000, '[') +
                             std::string(100000, ']') + "}}";
    // A null reason means that the decoding adds no error line of its own, as with success false,
    // status 500 or a good reply. An empty recommendInfos is a valid list with no links, while a
    // missing one is refused.
    const struct {
        std::string body;
        int status;
        const char* reason;  // the decoding's own line, or null
        bool list;
    } cases[] = {
        {R"({"success":false,"data":{"recommendInfos":[]}})", 200, nullptr, false},
        {R"({"success":true})", 200, "DecodeAllRecommendLinkInfo failed! Info List is null or empty!", false},
        {R"({"success":true,"data":{"groupCode":"g"}})", 200, "DecodeAllRecommendLinkInfo failed! Info List is null or empty!", false},
        {R"({"success":true,"data":{"recommendInfos":[]}})", 200, nullptr, true},
        {R"({"success":)", 200, "DecodeAllRecommendLinkInfo failed! Error: ", false},
        {"", 200, "DecodeAllRecommendLinkInfo failed! Result string is null or empty!", false},
        {R"({"success":true,"data":{"recommendInfos":[]}})", 500, nullptr, false},
        {deep, 200, "DecodeAllRecommendLinkInfo failed! Error: ", false},
        {R"({"success":"yes","data":{"recommendInfos":[]}})", 200, "DecodeAllRecommendLinkInfo failed! Error: ", false},
    };
    for (const auto& c : cases) {
        // Only the first 80 characters go into the trace, which keeps the deeply nested body from
        // flooding a failure message.
        SCOPED_TRACE(c.body.substr(0, 80) + " " + std::to_string(c.status));
        // A good reply first fills the list, so an empty result afterwards proves that the refused
        // reply cleared it. Log and notices are reset after that, leaving only what the case
        // itself causes.
        Reply(Fixture());
        ASSERT_TRUE(Proxy->AllRecommendLinkInfoList().has_value());
        Log().Clear();
        Notices->sizes.clear();
        Reply(c.body, c.status);
        EXPECT_EQ(Proxy->AllRecommendLinkInfoList().has_value(), c.list);
        if (c.list) {
            EXPECT_TRUE(Proxy->AllRecommendLinkInfoList()->empty());
            EXPECT_EQ(Notices->sizes, std::vector<int>{0});
            EXPECT_EQ(Errors(), 0);
            continue;
        }
        // A refused reply clears the list without a refresh notice, so views are not told to
        // redraw.
        EXPECT_TRUE(Notices->sizes.empty());
        EXPECT_EQ(Log().Count(engine::LogType::Error, "[RecommendLinkInfoProxy] OnReceiveData_AllRecommendLinkInfo: Failed!"), 1);
        // The general failure line is written for every refusal; a decoding reason adds a second
        // error before or after it.
        EXPECT_EQ(Errors(), c.reason ? 2 : 1);
        if (c.reason) {
            // Matched by its beginning, because the lines that end in "Error: " go on with the
            // parser's own message.
            EXPECT_EQ(Log().CountStartingWith(engine::LogType::Error, c.reason), 1);
        }
    }
}

// The links mediator asks its facade's proxy for the links and hands the decoded list to the view.
TEST_F(RecommendLinkInfoProxyTest, TheMediatorsRequestReachesTheViewWithTheDecodedLinks) {
    auto mediator = std::make_shared<RecommendLinkMediator>();
    std::vector<int> filled;
    // Records the size of each list handed to the view, with -1 for no list, so that an empty list
    // and a missing one stay apart.
    mediator->fillView = [&filled](const std::optional<RecommendLinkMediator::LinkList>& links) {
        filled.push_back(links ? static_cast<int>(links->size()) : -1);
    };
    mvc::Facade::GetInstance(k_Key)->RegisterMediator(mediator);
    // The mediator is already registered, so this reply fills the view once. The notification
    // below must cause one more request and a second fill, giving 4 and 4.
    Reply(Fixture());
    const std::size_t before = Targets().size();
    mvc::Facade::GetInstance(k_Key)->SendNotification(RecommendLinkMediator::EVENT_REQUEST_RECOMMEND_LINKS);
    ASSERT_TRUE(RunUntil([&] { return filled.size() == 2; }, 2000));
    EXPECT_EQ(Targets().size(), before + 1);
    EXPECT_EQ(filled, (std::vector<int>{4, 4}));
    // The result is read right after sending, without waiting: the notification must reach the
    // view before the call returns.
    mvc::Facade::GetInstance(k_Key)->SendNotification(RecommendLinkMediator::EVENT_RECOMMEND_LINK_REFRESH_VIEW, std::string("no list"));
    EXPECT_EQ(filled.back(), -1) << "a body that is no list fills none";
}

}  // namespace
}  // namespace dirudu
