/*
 * Exercises the local HTTP server with real requests. Each fixture test gets a temporary folder of
 * its own, writes files there, adds routes in code or from routes.json, starts the server and
 * looks at status, headers and body. Routes are set up before Start, and a stopped server is not
 * reused. The last test only loads the routes file that a server finds by default.
 */
#include "app/dirudu-services/ServicesServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

namespace dirudu {
namespace {

namespace fs = std::filesystem;

class ServicesServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder = fs::temp_directory_path() /
                   ("services-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run, whose TearDown did not happen, may have left under the same
        // name.
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder / "catalogue");
        Write("catalogue/list.json", R"({"success":true,"data":[1,2]})");
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is in the file
        // before a server is asked to read it.
        std::ofstream(m_Folder / name, std::ios::binary) << text;
    }

    // The result is empty when no answer came, so tests assert it before they use it. A refusal
    // such as 400 or 404 is an answer and not an empty result.
    httplib::Result Get(ServicesServer& server, const std::string& path, bool withHeader = true,
                        const std::string& value = ServicesServer::kHeaderValue) {
        httplib::Client client(server.GetBaseUrl());
        httplib::Headers headers;
        if (withHeader) headers.emplace(ServicesServer::kHeaderName, value);
        return client.Get(path.c_str(), headers);
    }

    fs::path m_Folder;
};

TEST_F(ServicesServerTest, ServesFixtureFilesOnlyToRequestsWithTheApplicationHeader) {
    ServicesServer server(m_Folder.string());
    server.AddRoute("GET", "/api/list", "catalogue/list.json");
    ASSERT_TRUE(server.Start());
    EXPECT_GT(server.GetPort(), 0);

    // The route is matched without its query. Further down, a missing or wrong header gives 400,
    // while an unknown path with the right header gives 404.
    auto answered = Get(server, "/api/list?page=2");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 200);
    EXPECT_EQ(answered->body, R"({"success":true,"data":[1,2]})");
    EXPECT_EQ(answered->get_header_value("Content-Type"), "application/json");

    auto bare = Get(server, "/api/list", false);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->status, 400);
    auto wrong = Get(server, "/api/list", true, "someone-else");
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->status, 400);

    auto unknown = Get(server, "/api/other");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
}

TEST_F(ServicesServerTest, HandlersSeeParametersHeadersAndBody) {
    ServicesServer server(m_Folder.string());
    server.AddRoute("POST", "/api/echo", [](const ServiceRequest& request, ServiceResponse& response) {
        response.Status = 201;
        response.ContentType = "text/plain";
        // The client sends X-Extra and the handler asks for x-extra, so the lookup must ignore
        // case.
        response.Headers.emplace("X-Seen", request.GetHeader("x-extra"));
        response.Body = request.Method + " " + request.GetParam("code") + " " + request.Body;
    });
    ASSERT_TRUE(server.Start());

    httplib::Client client(server.GetBaseUrl());
    httplib::Headers headers{{"Application", "dirudu-space"}, {"X-Extra", "7"}};
    auto answered = client.Post("/api/echo?code=abc", headers, "payload", "text/plain");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 201);
    EXPECT_EQ(answered->body, "POST abc payload");
    EXPECT_EQ(answered->get_header_value("X-Seen"), "7");

    // Routes are per method.
    auto get = Get(server, "/api/echo");
    ASSERT_TRUE(get);
    EXPECT_EQ(get->status, 404);
}

TEST_F(ServicesServerTest, RoutesFileAddsRoutesAndRefusesFixturesOutsideTheFolder) {
    // The first route spells its method in lower case and must still answer GET; the second
    // replaces the default content type.
    Write("routes.json", R"({"routes":[{"method":"get","path":"/api/list","fixture":"catalogue/list.json"},
                                       {"method":"GET","path":"/txt","fixture":"catalogue/list.json","contentType":"text/plain"}]})");
    ServicesServer server(m_Folder.string());
    std::string error;
    ASSERT_TRUE(server.LoadRoutes(&error)) << error;
    ASSERT_TRUE(server.Start());
    auto answered = Get(server, "/api/list");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 200);
    auto text = Get(server, "/txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->get_header_value("Content-Type"), "text/plain");

    // In order: a path that climbs out, an absolute path, no fixture, routes that are no array,
    // cut-off JSON, a good route before a bad one, an unknown handler and an unknown auth. The
    // sixth shows that loading is all or nothing: /ok must not remain.
    const std::string refused[] = {
        R"({"routes":[{"method":"GET","path":"/x","fixture":"../secret.json"}]})",
        R"({"routes":[{"method":"GET","path":"/x","fixture":"/etc/passwd"}]})",
        R"({"routes":[{"method":"GET","path":"/x"}]})",
        R"({"routes":{}})",
        R"({"routes":[)",
        R"({"routes":[{"method":"GET","path":"/ok","fixture":"catalogue/list.json"},{"method":"GET","path":"/x","fixture":"../a"}]})",
        R"({"routes":[{"method":"GET","path":"/ok","fixture":"catalogue/list.json","handler":"other"}]})",
        R"({"routes":[{"method":"GET","path":"/ok","fixture":"catalogue/list.json","auth":"anyone"}]})",
    };
    for (const auto& document : refused) {
        Write("routes.json", document);
        ServicesServer other(m_Folder.string());
        // Emptied each round, or the message for the previous document would satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(other.LoadRoutes(&error)) << document;
        EXPECT_FALSE(error.empty());
        ASSERT_TRUE(other.Start());
        auto none = Get(other, "/ok");
        ASSERT_TRUE(none);
        EXPECT_EQ(none->status, 404) << "a refused file adds no route: " << document;
    }
}

TEST_F(ServicesServerTest, ACatalogueEntryLoadsOnlyWithItsFixtureAndPublicRoutesNeedNoHeader) {
    const std::string routes = R"({"routes":[{"method":"GET","path":"/lab","fixture":"catalogue/apps.json","handler":"catalogue"},
                                             {"method":"GET","path":"/file.bin","fixture":"catalogue/list.json","auth":"public"}]})";
    Write("routes.json", routes);
    {
        // Loading succeeds although the catalogue's fixture is not there yet; its route answers
        // 404 while the other one works. This server is gone before the fixture is written, and a
        // second one loads the same routes file.
        ServicesServer server(m_Folder.string());
        std::string error;
        ASSERT_TRUE(server.LoadRoutes(&error)) << error;
        ASSERT_TRUE(server.Start());
        auto none = Get(server, "/lab");
        ASSERT_TRUE(none);
        EXPECT_EQ(none->status, 404) << "no fixture, no catalogue";
        auto bare = Get(server, "/file.bin", false);
        ASSERT_TRUE(bare);
        EXPECT_EQ(bare->status, 200);
    }
    Write("catalogue/apps.json", R"({"apps":[{"id":"1","name":"Sky","isRecommend":true},{"id":"2","name":"Sea"}]})");
    ServicesServer server(m_Folder.string());
    std::string error;
    ASSERT_TRUE(server.LoadRoutes(&error)) << error;
    ASSERT_TRUE(server.Start());
    // The filter keeps Sky, which has the flag set, and drops Sea, which has no flag.
    auto listed = Get(server, "/lab?isRecommend=true");
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->status, 200);
    EXPECT_NE(listed->body.find("Sky"), std::string::npos);
    EXPECT_EQ(listed->body.find("Sea"), std::string::npos);
}

TEST_F(ServicesServerTest, MissingFixtureIsAServerErrorAndStopReleasesThePort) {
    ServicesServer server(m_Folder.string());
    // The missing file does not keep the server from starting; it shows only when a request asks
    // for it.
    server.AddRoute("GET", "/gone", "catalogue/missing.json");
    ASSERT_TRUE(server.Start());
    auto answered = Get(server, "/gone");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 500);

    const int port = server.GetPort();
    server.Stop();
    EXPECT_FALSE(server.IsRunning());
    EXPECT_FALSE(server.Start()) << "a stopped server does not start again";
    ServicesServer again(m_Folder.string());
    EXPECT_TRUE(again.Start(port)) << "the port is free again";
}

TEST(ServicesServerShippedData, TheShippedRoutesFileLoads) {
    // No folder is given, so the server uses its default one. It is not started: the test covers
    // reading and accepting the file, not answering requests.
    ServicesServer server;
    std::string error;
    EXPECT_TRUE(server.LoadRoutes(&error)) << error;
}

}  // namespace
}  // namespace dirudu
