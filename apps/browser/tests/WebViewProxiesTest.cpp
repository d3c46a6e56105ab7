/*
 * Checks the browser's site-icon lookup, its list of hosts for which a desktop agent is suggested,
 * and its generated package names. Icon tests put a manifest among the assets, or use the one
 * already there, and ask the proxy by address. List tests run a local ServicesServer, point the
 * companion's domain setting at it before the proxy is created, and run frames until the log shows
 * that an answer was handled. Until then the proxy serves its built-in list, which is what the
 * answered list is compared with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "app/dirudu-services/ServicesServer.h"
#include "apps/browser/WebViewUtility.h"
#include "apps/browser/proxy/WebViewConfigProxy.h"
#include "apps/browser/proxy/WebViewIconResourceProxy.h"
#include "engine/resources/Resources.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVFrame.h"

namespace dirudu {
namespace {

class WebViewProxiesTest : public testing::SettingsFixture {};

TEST_F(WebViewProxiesTest, SiteIconsMatchAFragmentOfTheHostInManifestOrder) {
    UseOwnAssets();
    WriteAsset("WebView/Icons/manifest.json", R"([
        {"resUri": "blank", "urlHost": ""},
        {"resUri": "video", "urlHost": "VIDEO.example"},
        {"resUri": "example", "urlHost": "example.com"},
        {"resUri": "shop", "urlHost": "shop.example.com"},
        {"resUri": "path", "urlHost": "wiki"}
    ])");
    Start();
    WebViewIconResourceProxy proxy;
    const struct {
        const char* url;
        const char* resUri;  // "" for none
    } cases[] = {
        {"example.com/page", "example"},             // no scheme: read as https
        {"https://www.example.com/", "example"},     // sub-domain of the fragment
        {"https://shop.example.com/", "example"},    // the earlier entry wins
        {"http://news.video.example/x", "video"},    // capitals in the manifest
        {"HTTPS://WWW.EXAMPLE.COM", "example"},      // capitals in the address
        {"https://other.org/wiki/example.com", ""},  // the path is not the host
        {"https://other.org/", ""},                  // the empty fragment never matches
        {"", ""},
        {"https://exa mple.com/", ""},  // no address
    };
    for (const auto& c : cases) {
        const std::optional<WebViewIconResourceInfo> info = proxy.GetInfoByUrl(c.url);
        // A missing result is folded into an empty string, so one comparison serves both outcomes.
        // The manifest entry with the empty host carries the resUri "blank", which lets a match on
        // the empty fragment show up as a difference instead of passing for no icon.
        EXPECT_EQ(info ? info->resUri : std::string(), c.resUri) << c.url;
    }
}

TEST_F(WebViewProxiesTest, AMissingManifestGivesNoIconsUntilItAppears) {
    UseOwnAssets();
    Start();
    WebViewIconResourceProxy proxy;
    EXPECT_FALSE(proxy.GetInfoByUrl("https://example.com/"));
    WriteAsset("WebView/Icons/manifest.json", R"([{"resUri": "example", "urlHost": "example.com"}])");
    // The same proxy object is asked again, so the first failed lookup must not be remembered as
    // final: the manifest has to be looked for again on a later call.
    const std::optional<WebViewIconResourceInfo> info = proxy.GetInfoByUrl("https://example.com/");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->resUri, "example");
}

TEST_F(WebViewProxiesTest, EveryShippedSiteIconHasItsPicture) {
    Start();
    nlohmann::json manifest;
    ASSERT_TRUE(engine::Resources::LoadJson("WebView/Icons/manifest", manifest));
    ASSERT_TRUE(manifest.is_array());
    // An empty manifest would let the loop below pass without checking anything.
    ASSERT_FALSE(manifest.empty());
    WebViewIconResourceProxy proxy;
    for (const nlohmann::json& entry : manifest) {
        const std::string resUri = entry.at("resUri").get<std::string>();
        const std::string host = entry.at("urlHost").get<std::string>();
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(m_HostOptions.assetsFolder) /
                                                     (WebViewIconResourceProxy::IconFolder + resUri + ".png")))
            << resUri;
        // Shows only that some entry matches the host. An earlier entry whose fragment is
        // contained in this host may be the one returned, since the first match wins.
        EXPECT_TRUE(proxy.GetInfoByUrl("https://www." + host + "/")) << host;
    }
}

// Parsing a list and using it are separate steps: an empty array counts as well formed here, while
// the proxy itself refuses to replace its built-in list with it, as a later test shows. An absent
// success flag is treated like a false one.
TEST_F(WebViewProxiesTest, AServerListIsTakenOnlyFromAWellFormedSuccessfulAnswer) {
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {R"({"success": true, "data": {"usePCAgentHostList": ["a.com", "b.org"]}})", true},
        {R"({"success": true, "data": {"usePCAgentHostList": []}})", true},
        {R"({"success": false, "data": {"usePCAgentHostList": ["a.com"]}})", false},
        {R"({"data": {"usePCAgentHostList": ["a.com"]}})", false},
        {R"({"success": true})", false},
        {R"({"success": true, "data": ["a.com"]})", false},
        {R"({"success": true, "data": {"usePCAgentHostList": "a.com"}})", false},
        {R"({"success": true, "data": {"usePCAgentHostList": [1]}})", false},
        {R"(["a.com"])", false},
        {"not json", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const auto list = WebViewConfigProxy::GetPCAgentHostListFromJson(c.text);
        EXPECT_EQ(static_cast<bool>(list), c.taken) << c.text;
    }
    EXPECT_EQ(*WebViewConfigProxy::GetPCAgentHostListFromJson(cases[0].text), (std::vector<std::string>{"a.com", "b.org"}));
}

class WebViewConfigProxyTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // The session status is set through a static call and so outlives a fixture; TearDown puts
        // it back to UnInitialized for the tests that follow.
        ZVFrame::SetSessionStatus(SessionState::Running);
    }
    void TearDown() override {
        ZVFrame::SetSessionStatus(SessionState::UnInitialized);
        SettingsFixture::TearDown();
    }
    // The server has to be started before its base address is handed to the phone's setting, and
    // callers create the proxy only after this returns. The return type is void because the
    // ASSERT_ macros need it; a failed one ends this helper, not the calling test.
    void StartAgainst(ServicesServer& server) {
        ASSERT_TRUE(server.Start());
        Start(true);
        Phone().Control().SetCompanionSetting("Domain", server.GetBaseUrl());
        ASSERT_TRUE(SharedSettings::Instance());
    }
    bool WaitForAnswer() {
        // The prefix stops before the success value, so good and failed answers both end the wait.
        return RunUntil([&] { return Log().CountStartingWith(engine::LogType::Log, "[WebViewConfigProxy] OnReceiveData_PCAgentHostList : isSuccess") > 0; }, 600);
    }
};

TEST_F(WebViewConfigProxyTest, TheShippedServiceListReplacesTheBuiltInOne) {
    ServicesServer server;
    ASSERT_TRUE(server.LoadRoutes());
    StartAgainst(server);
    WebViewConfigProxy proxy;
    const std::vector<std::string> builtIn = proxy.UsePCAgentHostList();
    EXPECT_EQ(builtIn.size(), 10u);
    EXPECT_EQ(Log().Count(engine::LogType::Log, "[WebViewConfigProxy] RequestPCAgentHostList url = " + server.GetBaseUrl() +
                                                    "/api/dirudu/v1/isc/admin/dict/code?code=usePCAgentHostList&model=multiple"),
              1);
    ASSERT_TRUE(WaitForAnswer());
    EXPECT_NE(proxy.UsePCAgentHostList(), builtIn);
    ASSERT_FALSE(proxy.UsePCAgentHostList().empty());
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Log,
                                      "[WebViewConfigProxy] OnReceiveData_PCAgentHostList : UsePCAgentHostList configured, count = " +
                                          std::to_string(proxy.UsePCAgentHostList().size())),
              1);
}

TEST_F(WebViewConfigProxyTest, AnEmptyOrFailedAnswerKeepsTheBuiltInList) {
    for (const char* answer : {R"({"success": true, "data": {"usePCAgentHostList": []}})", ""}) {
        ServicesServer server(m_Folder.string());
        const std::string body = answer;
        server.AddRoute("GET", "/api/dirudu/v1/isc/admin/dict/code", [body](const ServiceRequest&, ServiceResponse& response) {
            response.Status = body.empty() ? 500 : 200;
            response.Body = body;
        });
        StartAgainst(server);
        WebViewConfigProxy proxy;
        const std::vector<std::string> builtIn = proxy.UsePCAgentHostList();
        ASSERT_TRUE(WaitForAnswer()) << answer;
        EXPECT_EQ(proxy.UsePCAgentHostList(), builtIn);
        EXPECT_EQ(Log().CountStartingWith(engine::LogType::Error, "[WebViewConfigProxy] OnReceiveData_PCAgentHostList failed! Result = " + body), 1)
            << answer;
        // Ends the fixture by hand so that the second answer meets a newly set up one: the error
        // count of exactly one would not hold if lines of the first pass were still in the log.
        // SetUp also runs after the last pass, which gives the framework's own TearDown something
        // to close.
        TearDown();
        SetUp();
    }
}

TEST_F(WebViewConfigProxyTest, TheDesktopAgentIsSuggestedForAFragmentAnywhereInTheUrlWithCaseKept) {
    ServicesServer server(m_Folder.string());  // no routes: the built-in list stays
    StartAgainst(server);
    WebViewConfigProxy proxy;
    // Taken from the list itself, so the cases hold whichever host comes first.
    const std::string fragment = proxy.UsePCAgentHostList().front();
    const struct {
        std::string url;
        bool suggested;
    } cases[] = {
        {"https://" + fragment + "/watch", true},
        {"https://www." + fragment, true},
        {"https://search.test/?q=" + fragment, true},  // the whole address is searched
        {"https://search.test/" + fragment + "/", true},
        {"https://search.test/", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(proxy.IsSuggestUsingPCAgent(c.url), c.suggested) << c.url;
    std::string upper = fragment;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A fragment without letters would have no upper-case form, and the check after this would
    // then contradict the first case above.
    ASSERT_NE(upper, fragment);
    EXPECT_FALSE(proxy.IsSuggestUsingPCAgent("https://" + upper + "/"));
}

TEST(WebViewUtilityTest, PackageNamesAreFreshVersionFourGuids) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string name = WebViewUtility::GeneratePackageName();
        // Eight characters of prefix and 36 of GUID: 32 hex digits and four dashes, at 8, 13, 18
        // and 23 of the part after the prefix.
        ASSERT_EQ(name.size(), 8u + 36u) << name;
        EXPECT_EQ(name.rfind("webview.", 0), 0u);
        const std::string guid = name.substr(8);
        for (std::size_t p = 0; p < guid.size(); ++p) {
            if (p == 8 || p == 13 || p == 18 || p == 23) {
                EXPECT_EQ(guid[p], '-') << name;
            } else {
                EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(guid[p])) || (guid[p] >= 'a' && guid[p] <= 'f')) << name;
            }
        }
        // Index 14 opens the third group and holds the version digit; index 19 opens the fourth,
        // whose top two bits are 10 in this variant, leaving 8, 9, a or b.
        EXPECT_EQ(guid[14], '4') << name;
        EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << name;
        EXPECT_TRUE(seen.insert(name).second) << name;
    }
}

}  // namespace
}  // namespace dirudu
