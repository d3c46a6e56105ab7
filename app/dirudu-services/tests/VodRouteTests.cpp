/*
 * Asks a running server for films by page, recommendation, search, relation and id, and compares
 * the ids that come back in order. The fixture's SetUp loads and starts the server before the
 * client is made from its base URL, and each test gets a server and client of its own. Get sends
 * the header and parses the answer, and Ids reduces a list of films to what the checks compare.
 * The expected ids and totals are those of the shipped catalogue, so a change to that data changes
 * the numbers here.
 */
#include "app/dirudu-services/VodRoute.h"
#include "app/dirudu-services/ServicesServer.h"
#include "app/dirudu-services/tests/support/ShippedRoutesFixture.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace dirudu {
namespace {

using nlohmann::json;

// Keeps the order of the films; one without an id gives an empty string, which then shows up in
// the comparison. A null value gives an empty list.
std::vector<std::string> Ids(const json& films) {
    std::vector<std::string> ids;
    for (const json& film : films) ids.push_back(film.value("id", ""));
    return ids;
}

// The shipped catalogue, asked as the media centre asks it.
class VodRouteTest : public testing::ShippedRoutesFixture {
protected:
    void SetUp() override {
        // An ASSERT in the base SetUp returns from that function alone; this wrapper ends this one
        // too, before a client is made for a server that did not start.
        ASSERT_NO_FATAL_FAILURE(ShippedRoutesFixture::SetUp());
        m_Client = std::make_unique<httplib::Client>(m_Server.GetBaseUrl());
    }
    void TearDown() override { m_Server.Stop(); }
    json Get(const std::string& target, int status = 200) {
        const auto answer = m_Client->Get(target, {{ServicesServer::kHeaderName, ServicesServer::kHeaderValue}});
        EXPECT_TRUE(answer) << target;
        // The null value returned here lets the caller's lookups come out empty, so the test fails
        // on its checks instead of reading a missing answer.
        if (!answer) return {};
        EXPECT_EQ(answer->status, status) << target;
        // With exceptions off, a body that is not JSON becomes a discarded value, so a refusal may
        // carry plain text.
        return json::parse(answer->body, nullptr, false);
    }

    std::unique_ptr<httplib::Client> m_Client;
};

TEST_F(VodRouteTest, PagesRecommendationsSearchAndRelatedFilmsComeFromTheFilmsOfTheChannel) {
    const std::string category = VodRoute::kCategoryPath;
    // The total counts the whole list and not the page: 24 films, though a page size of 1 brings
    // one. Page 2 of that size then starts at the second film.
    json page = Get(category + "?channelType=CONtv&classification=Trends&pageNum=1&pageSize=1");
    EXPECT_EQ(page["data"]["total"], 24);
    EXPECT_EQ(Ids(page["data"]["data"]), std::vector<std::string>{"vod-contv-001"});
    page = Get(category + "?channelType=CONtv&classification=Trends&pageNum=2&pageSize=1");
    EXPECT_EQ(Ids(page["data"]["data"]), std::vector<std::string>{"vod-contv-002"});
    page = Get(category + "?channelType=CONtv&classification=Comedy&pageNum=1&pageSize=3");
    EXPECT_EQ(Ids(page["data"]["data"]), (std::vector<std::string>{"vod-contv-002", "vod-contv-004", "vod-contv-006"}));
    EXPECT_EQ(page["data"]["total"], 12);
    // The film checks further down read this page, so it has to stay the last one assigned before
    // them.
    page = Get(category + "?channelType=Bloody&pageNum=1&pageSize=48");
    EXPECT_EQ(Ids(page["data"]["data"]), std::vector<std::string>{"vod-bloody-001"}) << "the watch-now list";
    // Refused in turn are a page number below 1, a page size of 101, a missing channel and a page
    // number that is not a number.
    for (const char* bad : {"?channelType=CONtv&pageNum=0&pageSize=5", "?channelType=CONtv&pageNum=1&pageSize=101",
                            "?pageNum=1&pageSize=5", "?channelType=CONtv&pageNum=x&pageSize=5"})
        Get(category + bad, 400);

    const json film = page["data"]["data"][0];
    EXPECT_EQ(film["videoHls"], m_Server.GetBaseUrl() + "/media/films/cellar/index.m3u8");
    EXPECT_EQ(film["image"], m_Server.GetBaseUrl() + "/media/posters/cellar.png");
    EXPECT_FALSE(film.contains("classifications"));
    const auto playlist = m_Client->Get("/media/films/cellar/index.m3u8");
    ASSERT_TRUE(playlist);
    EXPECT_EQ(playlist->status, 200);
    // This tag ends an HLS playlist to which no more segments will be added, as suits a whole
    // film.
    EXPECT_NE(playlist->body.find("#EXT-X-ENDLIST"), std::string::npos);

    EXPECT_EQ(Ids(Get(std::string(VodRoute::kRecommendPath) + "?channelType=CONtv&recommendCount=1")["data"]),
              std::vector<std::string>{"vod-contv-001"});
    EXPECT_EQ(Ids(Get(std::string(VodRoute::kSearchPath) + "?channelType=CONtv&search=comet%20%26")["data"]),
              std::vector<std::string>{"vod-contv-002"})
        << "the search text is one decoded value";
    // The same word finds a film on the other channel, so an empty list here shows that the search
    // stays within the channel asked.
    EXPECT_TRUE(Get(std::string(VodRoute::kSearchPath) + "?channelType=Bloody&search=comet")["data"].empty());
    const std::vector<std::string> related =
        Ids(Get(std::string(VodRoute::kRelatedPath) + "?channelType=CONtv&resourceConfigId=vod-contv-001")["data"]);
    // The channel has 24 films, and leaving out the one asked about makes 23.
    ASSERT_EQ(related.size(), 23u) << "every other film of the channel";
    EXPECT_EQ(related.front(), "vod-contv-002");
    EXPECT_EQ(std::count(related.begin(), related.end(), "vod-contv-001"), 0);
}

TEST_F(VodRouteTest, FilmsByIdAnswerInTheOrderAskedAndRefuseABodyOfAnotherShape) {
    const auto answer = m_Client->Post(VodRoute::kIdsPath, R"({"ids":["vod-bloody-001","none","vod-contv-001"]})",
                                       "application/json");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200);
    // The unknown id "none" is passed over without failing the request, and the other two keep the
    // order of the request rather than of the catalogue.
    EXPECT_EQ(Ids(json::parse(answer->body)["data"]), (std::vector<std::string>{"vod-bloody-001", "vod-contv-001"}));
    // An empty body, an array in place of the object, and a string in place of the id list.
    for (const char* body : {"", "[1]", R"({"ids":"vod-contv-001"})"}) {
        const auto refused = m_Client->Post(VodRoute::kIdsPath, body, "application/json");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << body;
    }
}

}  // namespace
}  // namespace dirudu
