/*
 * Tests the frame configuration service over HTTP and how the fixture readers of three routes cope
 * with bad files. The layout names the slots, and the detail endpoint is then asked for those ids,
 * so the two shipped fixtures are checked against each other. A separate test checks the
 * configured delay. The last one writes fixtures to a temporary folder and adds a single route to
 * a new server for each case.
 */
#include "app/dirudu-services/FrameRoute.h"
#include "app/dirudu-services/CatalogueRoute.h"
#include "app/dirudu-services/ServicesServer.h"
#include "app/dirudu-services/YoutubeRoute.h"
#include "app/dirudu-services/tests/support/ShippedRoutesFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace dirudu {
namespace {

using FrameRouteTest = testing::ShippedRoutesFixture;

// The shipped layout holds every kind of frame the service names, and its details answer in the
// order asked with the server's own address in place of the placeholder.
TEST_F(FrameRouteTest, TheShippedLayoutAndDetailsAnswerWithTheServersOwnAddress) {
    const auto layoutAnswer = Get(FrameRoute::kLayoutPath);
    ASSERT_TRUE(layoutAnswer);
    ASSERT_EQ(layoutAnswer->status, 200);
    const nlohmann::json layout = nlohmann::json::parse(layoutAnswer->body);
    EXPECT_TRUE(layout["success"]);
    const nlohmann::json& slots = layout["data"]["widgetList"];
    ASSERT_GE(slots.size(), 14u);
    std::string ids;
    // Joins the ids with commas in slot order, with no comma before the first. The comparison by
    // index below relies on that order.
    for (const nlohmann::json& slot : slots) ids += (ids.empty() ? "" : ",") + slot["id"].get<std::string>();

    const std::string layoutId = layout["data"]["id"];
    const auto detailAnswer = Get(std::string(FrameRoute::kDetailPath) + "?layoutId=" + layoutId + "&widgetIds=" + ids);
    ASSERT_TRUE(detailAnswer);
    const nlohmann::json detail = nlohmann::json::parse(detailAnswer->body);
    // Equal sizes mean that no slot of the layout lacks its detail, because unknown ids are
    // dropped from the answer.
    ASSERT_EQ(detail["data"].size(), slots.size());
    std::set<std::string> kinds;
    std::set<std::string> links;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(detail["data"][i]["id"], slots[i]["id"]) << "in the order asked";
        kinds.insert(detail["data"][i]["frameType"].get<std::string>());
        for (const nlohmann::json& resource : detail["data"][i]["resourceMetadata"])
            links.insert(resource["jumpUnionLink"].get<std::string>());
    }
    // The sets must be equal, so a kind added to or dropped from the shipped fixture has to be
    // changed here as well.
    EXPECT_EQ(kinds, (std::set<std::string>{"SysWeather", "SysTime", "SysMsgBox", "SysWeekDay", "SysBrightness", "SysVolume",
                                            "SysSearch", "SysPhotos", "SysDigitalPet", "Recommend", "WrapAppInfo"}));
    for (const char* widget : {"miniApp_RURir", "miniApp_Photos", "miniApp_TV", "miniApp_Bicycle", "miniApp_Tutorial"})
        EXPECT_TRUE(links.contains(widget)) << widget;
    // The address is known only once the server runs, so the expected link is built from it and
    // not written out.
    const std::string page = m_Server.GetBaseUrl() + "/pages/welcome.html";
    ASSERT_TRUE(links.contains(page));
    EXPECT_EQ(detailAnswer->body.find(FrameRoute::kAddressPlaceholder), std::string::npos);

    // The bookmark's page is public; the configuration is not.
    const auto pageAnswer = Get("/pages/welcome.html", false);
    ASSERT_TRUE(pageAnswer);
    EXPECT_EQ(pageAnswer->status, 200);
    EXPECT_NE(pageAnswer->get_header_value("Content-Type").find("text/html"), std::string::npos);
    // Without the services header the layout is refused with 400.
    EXPECT_EQ(Get(FrameRoute::kLayoutPath, false)->status, 400);

    // 1016 is asked before 1001 and comes back first, so the order follows the request and not the
    // fixture. The unknown id between them does not make the request fail.
    const nlohmann::json some = nlohmann::json::parse(
        Get(std::string(FrameRoute::kDetailPath) + "?layoutId=" + layoutId + "&widgetIds=1016,nothing,1001")->body);
    ASSERT_EQ(some["data"].size(), 2u) << "an unknown id is left out";
    EXPECT_EQ(some["data"][0]["id"], "1016");
    // The widget id exists, but the layout id is not that of the shipped layout, so the request as
    // a whole fails.
    const nlohmann::json other = nlohmann::json::parse(Get(std::string(FrameRoute::kDetailPath) + "?layoutId=other&widgetIds=1001")->body);
    EXPECT_FALSE(other["success"]);
}

TEST_F(FrameRouteTest, TheDelaySwitchHoldsTheConfigurationAnswers) {
    m_Server.SetFrameConfigDelay(300);
    // The clock starts before the request is sent and is steady, so a change of the system time
    // cannot disturb it. With a lower bound alone, a slow machine cannot fail the test.
    const auto started = std::chrono::steady_clock::now();
    const auto answer = Get(FrameRoute::kLayoutPath);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
}

// Every fixture reader of the services, given a fixture nested past the readers' depth and one with a
// value of the wrong type: the first is refused with the reason, the second starts and is served, and
// neither takes the process down (a wrongly typed frame id once aborted every start).
TEST(FixtureReadersTest, ATooDeepFixtureIsRefusedAndAWronglyTypedOneStillStarts) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("fixture-readers-test-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    // The 100000 opening brackets are matched by as many closing ones, so the text is well-formed
    // JSON and its depth is what has to be refused.
    const std::string deep = "{\"data\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // Parent folders are created first, since a route's file name may contain a folder.
    const auto write = [&](const std::string& file, const std::string& text) {
        fs::create_directories((folder / file).parent_path());
        std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << text;
    };
    // One row: the files to write, the route to add, and either a fragment of the expected refusal
    // or the target to request once the server runs.
    struct Case {
        std::string name;
        std::map<std::string, std::string> files;
        std::function<bool(ServicesServer&, std::string&)> add;
        std::string refusal;  // empty: it starts
        std::string target;   // asked once started
    };
    // These three wrappers give the routes' different Add functions one signature, so the table
    // can hold them side by side.
    const auto frame = [&](ServicesServer& server, std::string& error) { return FrameRoute::Add(server, folder.string(), error); };
    const auto catalogue = [&](ServicesServer& server, std::string& error) {
        return CatalogueRoute::Add(server, folder.string(), CatalogueRoute::kListPath, CatalogueRoute::kAppsFile, error);
    };
    const auto youtube = [&](ServicesServer& server, std::string& error) {
        return YoutubeRoute::Add(server, (folder / YoutubeRoute::kDataFile).string(), {"key", "channel"}, error);
    };
    const std::string detail = R"({"data":[{"id":7}]})";
    // The rows come in pairs for frame, catalogue and YouTube: first a file that is too deep, then
    // one whose values have the wrong type. In the frame pair the layout id is the number 12345
    // where text is expected, and the request sends an empty layoutId.
    const std::vector<Case> cases = {
        {"frame layout too deep", {{FrameRoute::kLayoutFile, deep}, {FrameRoute::kDetailFile, detail}}, frame, "not a layout", ""},
        {"frame id a number",
         {{FrameRoute::kLayoutFile, R"({"data":{"id":12345}})"}, {FrameRoute::kDetailFile, detail}},
         frame, "", std::string(FrameRoute::kDetailPath) + "?layoutId=&widgetIds=7"},
        {"catalogue too deep", {{CatalogueRoute::kAppsFile, deep}}, catalogue, "not JSON", ""},
        {"catalogue answer a number", {{CatalogueRoute::kAppsFile, R"({"answer":5,"apps":{"a":1}})"}}, catalogue, "",
         CatalogueRoute::kListPath},
        {"youtube too deep", {{YoutubeRoute::kDataFile, deep}}, youtube, "deeper than", ""},
        {"youtube data a list", {{YoutubeRoute::kDataFile, "[1,2]"}}, youtube, "",
         std::string(YoutubeRoute::kPath) + "videoCategories?key=key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before each case so that a file left by the previous one cannot stand in for a
        // missing one.
        fs::remove_all(folder);
        for (const auto& [file, text] : c.files) write(file, text);
        ServicesServer server;
        std::string error;
        const bool added = c.add(server, error);
        if (!c.refusal.empty()) {
            EXPECT_FALSE(added);
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
            // A refused route leaves nothing to serve, so the server is not started for these
            // rows.
            continue;
        }
        ASSERT_TRUE(added) << error;
        ASSERT_TRUE(server.Start());
        httplib::Client client(server.GetBaseUrl());
        const auto answer = client.Get(c.target, httplib::Headers{{"Application", "dirudu-space"}});
        ASSERT_TRUE(answer);
        // Whether the bad value is skipped or reported is left open; what counts is that an answer
        // arrives at all, which needs a running process.
        EXPECT_TRUE(answer->status == 200 || answer->status == 500) << answer->status;
        server.Stop();
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace dirudu
