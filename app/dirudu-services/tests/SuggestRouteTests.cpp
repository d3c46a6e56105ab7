/*
 * Checks the suggestion and search routes at two levels: Complete is called directly on a list of
 * phrases, and whole servers are asked over HTTP. The servers asked follow one order: LoadRoutes,
 * Start, requests to GetBaseUrl, then Stop. The last test does not start its server, since it is
 * LoadRoutes itself that has to refuse a bad phrases file.
 */
#include "app/dirudu-services/ServicesServer.h"
#include "app/dirudu-services/SearchRoute.h"
#include "app/dirudu-services/SuggestRoute.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/tests/support/TempFolder.h"

namespace dirudu {
namespace {

namespace fs = std::filesystem;

TEST(SuggestRouteTest, CompletionsStartWithTheQueryCaseAsideAndAreCapped) {
    std::vector<std::string> phrases;
    // Twelve phrases begin with "news", so the size check below sees the cap at work as long as
    // kMaxSuggestions is under 12.
    for (int i = 0; i < 12; ++i) phrases.push_back("news " + std::to_string(i));
    phrases.push_back("YouTube");
    EXPECT_EQ(SuggestRoute::Complete(phrases, "you"), std::vector<std::string>{"YouTube"});
    EXPECT_EQ(SuggestRoute::Complete(phrases, "news").size(), static_cast<std::size_t>(SuggestRoute::kMaxSuggestions));
    EXPECT_TRUE(SuggestRoute::Complete(phrases, "youtube music").empty()) << "a longer query matches no shorter phrase";
}

// The shipped services answer the suggestions and the check-IP endpoint without the maker's
// header; their other routes still ask for it.
TEST(SuggestRouteTest, TheShippedServicesAnswerSuggestionsAsAPublicServiceDoes) {
    ServicesServer server;
    std::string error;
    ASSERT_TRUE(server.LoadRoutes(&error)) << error;
    ASSERT_TRUE(server.Start());
    httplib::Client client(server.GetBaseUrl());
    const auto answered = client.Get("/complete/search?client=chrome&q=youtube%20t");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 200);
    const nlohmann::json answer = nlohmann::json::parse(answered->body);
    // The shape and the size are asserted rather than expected, because the indexing below relies
    // on both.
    ASSERT_TRUE(answer.is_array());
    ASSERT_EQ(answer.size(), 4u);
    EXPECT_EQ(answer[0], "youtube t");
    // The braces build an array of one string, so exactly one completion is wanted.
    EXPECT_EQ(answer[1], (nlohmann::json{"youtube tv"}));
    const auto bare = client.Get("/api/dirudu/v1/isc/media/demand/classification");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->status, 400);
    const auto country = client.Get("/v1/checkip");
    ASSERT_TRUE(country);
    EXPECT_EQ(country->status, 200) << "the check-IP endpoint is asked without the header";
    server.Stop();
}

// Both engines' result pages answer without the maker's header, titled with the query, which is
// escaped as the results are.
TEST(SuggestRouteTest, TheSearchPagesOfBothEnginesAnswerWithTheQueryEscaped) {
    ServicesServer server;
    std::string error;
    ASSERT_TRUE(server.LoadRoutes(&error)) << error;
    ASSERT_TRUE(server.Start());
    httplib::Client client(server.GetBaseUrl());
    struct Case {
        const char* path;
        const char* title;
        const char* result;
    };
    // In the third case %3Cb%3Ex reaches the server as "<b>x" and matches no phrase, so one
    // request covers both the escaped title and the empty result list.
    for (const Case& c : {Case{"/search?q=youtube%20k", "<title>youtube k - Search</title>", "<li>youtube kids</li>"},
                          Case{"/s?wd=weather", "<title>weather - Search</title>", "<li>weather tomorrow</li>"},
                          Case{"/search?q=%3Cb%3Ex", "<title>&lt;b&gt;x - Search</title>", "<li>No results</li>"}}) {
        SCOPED_TRACE(c.path);
        const auto answered = client.Get(c.path);
        ASSERT_TRUE(answered);
        EXPECT_EQ(answered->status, 200);
        EXPECT_EQ(answered->get_header_value("Content-Type"), "text/html; charset=UTF-8");
        EXPECT_NE(answered->body.find(c.title), std::string::npos) << answered->body;
        EXPECT_NE(answered->body.find(c.result), std::string::npos) << answered->body;
        EXPECT_EQ(answered->body.find("<b>"), std::string::npos);
    }
    server.Stop();
}

TEST(SuggestRouteTest, APhrasesFileThatIsNotAListOfStringsFailsTheRoutes) {
    const engine::testing::TempFolder temporary;
    const fs::path& folder = temporary.path;
    // An ofstream creates no folders, so this one has to exist before a file can be written into
    // it.
    fs::create_directories(folder / "suggest");
    // Each ofstream is a temporary that is flushed and closed at the end of its statement, so
    // LoadRoutes finds complete files. The empty route list leaves the number 3 among the phrases
    // as the thing to refuse.
    std::ofstream(folder / "routes.json") << R"({"routes": []})";
    std::ofstream(folder / SuggestRoute::kPhrasesFile) << R"(["a", 3])";
    ServicesServer server(folder.string());
    std::string error;
    EXPECT_FALSE(server.LoadRoutes(&error));
    // The message is checked as well, since false alone could come from another failure to load.
    EXPECT_NE(error.find("not an array of strings"), std::string::npos) << error;
}

}  // namespace
}  // namespace dirudu
