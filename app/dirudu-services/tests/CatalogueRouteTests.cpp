/*
 * Tests the app catalogue in two ways: over HTTP against the shipped data, and by calling
 * CatalogueRoute::ListAnswer directly on a small fixture. The HTTP test checks filters, paging,
 * picture addresses and which paths need the services header. The direct test pins the exact names
 * and their order for given parameters.
 */
#include "app/dirudu-services/CatalogueRoute.h"
#include "app/dirudu-services/ServicesServer.h"
#include "app/dirudu-services/tests/support/ShippedRoutesFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace dirudu {
namespace {

class CatalogueRouteTest : public testing::ShippedRoutesFixture {
protected:
    // The filter text is placed between the fixed parameters and a trailing rand, so it has to
    // start with an ampersand. Without a response the result is a null JSON value, which avoids
    // reading an answer that is not there.
    nlohmann::json List(const std::string& query) {
        const auto answer = Get(std::string(CatalogueRoute::kListPath) +
                                "?hardwareCode=1&versionCode=1&pageSize=100&pageNum=1" + query + "&rand=7");
        EXPECT_TRUE(answer);
        if (!answer) return {};
        EXPECT_EQ(answer->status, 200);
        return nlohmann::json::parse(answer->body);
    }
};

TEST_F(CatalogueRouteTest, TheShippedCatalogueAnswersEachListWithPicturesOfThisServer) {
    const nlohmann::json all = List("");
    ASSERT_TRUE(all["success"]);
    const nlohmann::json& apps = all["data"]["data"];
    EXPECT_GE(apps.size(), 30u);
    std::vector<std::string> packages;
    for (const nlohmann::json& app : apps) packages.push_back(app["packageName"]);
    EXPECT_NE(std::find(packages.begin(), packages.end(), "com.example.mrgallery"), packages.end());
    // rfind with position 0 tests for a prefix: it returns 0 when the address starts with the
    // server's own and npos otherwise.
    EXPECT_EQ(apps[0]["appIconUrl"].get<std::string>().rfind(m_Server.GetBaseUrl(), 0), 0u);

    const nlohmann::json recommended = List("&isRecommend=true")["data"]["data"];
    // The loop below would pass on an empty list without checking anything, so emptiness is ruled
    // out first.
    ASSERT_FALSE(recommended.empty());
    for (const nlohmann::json& app : recommended) EXPECT_TRUE(app["isRecommend"]);
    const nlohmann::json games = List("&appType=2")["data"]["data"];
    ASSERT_FALSE(games.empty());
    for (const nlohmann::json& app : games) EXPECT_EQ(app["appType"], 2);
    // %20 decodes to a space, so the search text is "mr g", which matches "MR Gallery" without
    // regard to case.
    const nlohmann::json found = List("&name=mr%20g")["data"]["data"];
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["name"], "MR Gallery");
    const auto page = Get(std::string(CatalogueRoute::kListPath) + "?pageSize=5&pageNum=2");
    ASSERT_TRUE(page);
    const nlohmann::json second = nlohmann::json::parse(page->body)["data"]["data"];
    ASSERT_EQ(second.size(), 5u);
    // Pages count from 1, so page 2 of size 5 starts at index (2 - 1) * 5 = 5 of the full list.
    EXPECT_EQ(second[0]["id"], apps[5]["id"]);

    // The false argument leaves out the services header: pictures are served without it.
    const auto picture = Get("/catalogue/pictures/icon-1.png", false);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->status, 200);
    // A PNG file starts with a byte that is not a letter, followed by the letters PNG, hence the
    // offset of 1.
    EXPECT_EQ(picture->body.substr(1, 3), "PNG");
    const auto refused = Get(CatalogueRoute::kListPath, false);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 400) << "the list asks for the services header";
}

TEST(CatalogueRouteAnswer, ListsFilterByOneParameterAndPage) {
    // Two of the apps have no isRecommend field, and a missing field counts as not recommended.
    const nlohmann::json fixture = {{"apps",
                                     {{{"name", "Alpha"}, {"appType", 1}, {"isRecommend", true}},
                                      {{"name", "Beta"}, {"appType", 2}},
                                      {{"name", "alphabet"}, {"appType", 2}}}}};
    // The parameters are passed as raw query text, where an empty string means that the filter is
    // not set.
    auto names = [&](const std::string& recommend, const std::string& type, const std::string& name,
                     const std::string& size, const std::string& page) {
        std::vector<std::string> out;
        const nlohmann::json answer = nlohmann::json::parse(CatalogueRoute::ListAnswer(fixture, recommend, type, name, size, page));
        for (const nlohmann::json& app : answer["data"]["data"]) out.push_back(app["name"]);
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names("", "", "", "100", "1"), (Names{"Alpha", "Beta", "alphabet"}));
    EXPECT_EQ(names("true", "", "", "100", "1"), (Names{"Alpha"}));
    EXPECT_EQ(names("", "2", "", "100", "1"), (Names{"Beta", "alphabet"}));
    EXPECT_EQ(names("", "", "ALPHA", "100", "1"), (Names{"Alpha", "alphabet"}));
    // With two apps to a page, the second page holds the one that is left of three.
    EXPECT_EQ(names("", "", "", "2", "2"), (Names{"alphabet"}));
    // A type that is not a number matches nothing; it is not treated as a missing filter.
    EXPECT_EQ(names("", "x", "", "100", "1"), Names{});
}

}  // namespace
}  // namespace dirudu
