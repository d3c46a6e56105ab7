#include "app/dirudu-services/FrameRoute.h"
#include "app/dirudu-services/ServicesServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <set>
#include <string>

namespace dirudu {
namespace {

class FrameRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_Server.LoadRoutes(&error)) << error;
        ASSERT_TRUE(m_Server.Start());
    }
    httplib::Result Get(const std::string& target, bool withHeader = true) {
        httplib::Client client(m_Server.GetBaseUrl());
        client.set_read_timeout(10);
        httplib::Headers headers;
        if (withHeader) headers.emplace("Application", "dirudu-space");
        return client.Get(target, headers);
    }

    ServicesServer m_Server;
};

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
    for (const nlohmann::json& slot : slots) ids += (ids.empty() ? "" : ",") + slot["id"].get<std::string>();

    const std::string layoutId = layout["data"]["id"];
    const auto detailAnswer = Get(std::string(FrameRoute::kDetailPath) + "?layoutId=" + layoutId + "&widgetIds=" + ids);
    ASSERT_TRUE(detailAnswer);
    const nlohmann::json detail = nlohmann::json::parse(detailAnswer->body);
    ASSERT_EQ(detail["data"].size(), slots.size());
    std::set<std::string> kinds;
    std::set<std::string> links;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(detail["data"][i]["id"], slots[i]["id"]) << "in the order asked";
        kinds.insert(detail["data"][i]["frameType"].get<std::string>());
        for (const nlohmann::json& resource : detail["data"][i]["resourceMetadata"])
            links.insert(resource["jumpUnionLink"].get<std::string>());
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"SysWeather", "SysTime", "SysMsgBox", "SysWeekDay", "SysBrightness", "SysVolume",
                                            "SysSearch", "SysPhotos", "SysDigitalPet", "Recommend", "WrapAppInfo"}));
    EXPECT_TRUE(links.contains("miniApp_RURir"));
    const std::string page = m_Server.GetBaseUrl() + "/pages/welcome.html";
    ASSERT_TRUE(links.contains(page));
    EXPECT_EQ(detailAnswer->body.find(FrameRoute::kAddressPlaceholder), std::string::npos);

    // The bookmark's page is public; the configuration is not.
    const auto pageAnswer = Get("/pages/welcome.html", false);
    ASSERT_TRUE(pageAnswer);
    EXPECT_EQ(pageAnswer->status, 200);
    EXPECT_NE(pageAnswer->get_header_value("Content-Type").find("text/html"), std::string::npos);
    EXPECT_EQ(Get(FrameRoute::kLayoutPath, false)->status, 400);

    const nlohmann::json some = nlohmann::json::parse(
        Get(std::string(FrameRoute::kDetailPath) + "?layoutId=" + layoutId + "&widgetIds=1016,nothing,1001")->body);
    ASSERT_EQ(some["data"].size(), 2u) << "an unknown id is left out";
    EXPECT_EQ(some["data"][0]["id"], "1016");
    const nlohmann::json other = nlohmann::json::parse(Get(std::string(FrameRoute::kDetailPath) + "?layoutId=other&widgetIds=1001")->body);
    EXPECT_FALSE(other["success"]);
}

TEST_F(FrameRouteTest, TheDelaySwitchHoldsTheConfigurationAnswers) {
    m_Server.SetFrameConfigDelay(300);
    const auto started = std::chrono::steady_clock::now();
    const auto answer = Get(FrameRoute::kLayoutPath);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
}

}  // namespace
}  // namespace dirudu
