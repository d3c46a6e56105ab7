#include "framework/http/HttpRequestor.h"
#include "framework/http/HttpRequestorCategoryFilm.h"
#include "framework/http/StringDownloader.h"

#include <gtest/gtest.h>

#include <condition_variable>

#include "HttpTestServer.h"
#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu {
namespace {

using engine::LogType;

struct Answer {
    bool ok = false;
    std::string text;
    std::string url;
};

class HttpHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& server = m_Server.server();
        server.Get("/catalogue", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"success":true})", "application/json");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("nope", "text/plain");
        });
        server.Get("/unchanged", [](const httplib::Request&, httplib::Response& response) { response.status = 304; });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_StallMutex);
            m_Stalled = true;
            m_StallChanged.notify_all();
            m_StallChanged.wait_for(lock, std::chrono::seconds(30), [this] { return m_Released; });
            response.set_content("late", "text/plain");
        });
        m_Server.Start();
    }
    void TearDown() override {
        {
            std::lock_guard lock(m_StallMutex);
            m_Released = true;
            m_StallChanged.notify_all();
        }
        m_Server.Stop();
    }
    bool WaitForStall() {
        std::unique_lock lock(m_StallMutex);
        return m_StallChanged.wait_for(lock, std::chrono::seconds(10), [this] { return m_Stalled; });
    }
    bool RunUntil(const std::function<bool()>& done) { return httptest::RunFramesUntil(m_Host, done); }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    httptest::TestServer m_Server;
    std::mutex m_StallMutex;
    std::condition_variable m_StallChanged;
    bool m_Stalled = false;
    bool m_Released = false;
};

TEST_F(HttpHelperTest, OneRequestInFlightServesEveryCallerInOrder) {
    HttpRequestor requestor(m_Server.Url("/catalogue"));
    std::vector<std::pair<int, Answer>> answers;
    requestor.DoRequest([&](bool ok, const std::string& text) { answers.push_back({1, {ok, text, {}}}); });
    requestor.DoRequest([&](bool ok, const std::string& text) { answers.push_back({2, {ok, text, {}}}); });
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(m_Server.Hits("/catalogue"), 1);
    EXPECT_EQ(answers[0].first, 1);
    EXPECT_EQ(answers[1].first, 2);
    for (const auto& [order, answer] : answers) {
        EXPECT_TRUE(answer.ok);
        EXPECT_EQ(answer.text, R"({"success":true})");
    }
    EXPECT_FALSE(requestor.busy());

    // Idle again: the next call sends a new request.
    bool again = false;
    requestor.DoRequest([&](bool ok, const std::string&) { again = ok; });
    ASSERT_TRUE(RunUntil([&] { return again; }));
    EXPECT_EQ(m_Server.Hits("/catalogue"), 2);
}

TEST_F(HttpHelperTest, ServiceHeaderComesFirstThenTheCallersHeaders) {
    HttpRequestor requestor(m_Server.Url("/catalogue"));
    bool done = false;
    requestor.DoRequest([&](bool, const std::string&) { done = true; }, {{"A", "1"}, {"Application", "extra"}});
    ASSERT_TRUE(RunUntil([&] { return done; }));
    const auto headers = m_Server.LastHeaders();
    EXPECT_EQ(headers.count("A"), 1u);
    EXPECT_EQ(headers.find("A")->second, "1");
    // Added, not replacing: both values of "Application" are sent, the service's first.
    const auto [first, last] = headers.equal_range("Application");
    ASSERT_EQ(std::distance(first, last), 2);
    EXPECT_EQ(first->second, "dirudu-space");

    StringDownloader downloader(m_Server.Url("/catalogue"));
    done = false;
    downloader.DownLoadString([&](bool ok, const std::string&) { done = ok; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(m_Server.LastHeaders().count("Application"), 0u);
}

TEST_F(HttpHelperTest, StatusCodesDecideSuccess) {
    struct Case {
        const char* path;
        bool ok;
        std::string text;
    };
    const Case cases[] = {{"/catalogue", true, R"({"success":true})"}, {"/unchanged", true, ""}, {"/missing", false, ""}};
    for (const auto& c : cases) {
        HttpRequestor requestor(m_Server.Url(c.path));
        std::optional<Answer> answer;
        requestor.DoRequest([&](bool ok, const std::string& text) { answer = Answer{ok, text, {}}; });
        ASSERT_TRUE(RunUntil([&] { return answer.has_value(); })) << c.path;
        EXPECT_EQ(answer->ok, c.ok) << c.path;
        EXPECT_EQ(answer->text, c.text) << c.path;
    }
    EXPECT_EQ(m_Log.Count(LogType::Warning,
                          "Request finished Successfully, but the server sent an error. Status Code: 404-Not Found "
                          "Message: nope"),
              1);
}

TEST_F(HttpHelperTest, ACallbackThatAsksAgainKeepsItsNewCallback) {
    HttpRequestor requestor(m_Server.Url("/catalogue"));
    int firstCalls = 0;
    int secondCalls = 0;
    requestor.DoRequest([&](bool, const std::string&) {
        ++firstCalls;
        requestor.DoRequest([&](bool ok, const std::string&) { secondCalls += ok ? 1 : 0; });
    });
    ASSERT_TRUE(RunUntil([&] { return secondCalls == 1; }));
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(m_Server.Hits("/catalogue"), 2);
}

TEST_F(HttpHelperTest, AMalformedUrlAnswersItsOwnCallback) {
    HttpRequestor requestor("not a url");
    std::optional<bool> answer;
    requestor.DoRequest([&](bool ok, const std::string&) { answer = ok; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "Request Finished with Error! Malformed URL"), 1);
}

TEST_F(HttpHelperTest, DisposingAbortsTheRequestInFlight) {
    HttpRequestor requestor(m_Server.Url("/stall"));
    int calls = 0;
    requestor.DoRequest([&](bool, const std::string&) { ++calls; });
    ASSERT_TRUE(WaitForStall());
    requestor.Dispose();
    EXPECT_TRUE(requestor.url().empty());
    ASSERT_TRUE(RunUntil([&] { return m_Log.Count(LogType::Warning, "Request Aborted!") == 1; }));
    m_Host.RunFrames(2);
    EXPECT_EQ(calls, 0) << "the requestor's callbacks are dropped";
}

TEST_F(HttpHelperTest, StringDownloaderReplacesIdleCallbacksAndTellsThemOfAnAbort) {
    StringDownloader downloader(m_Server.Url("/stall"));
    std::vector<std::string> heard;
    downloader.AddCallBack([&](bool, const std::string&) { heard.push_back("stale"); });
    downloader.DownLoadString([&](bool ok, const std::string&) { heard.push_back(ok ? "ok" : "failed"); });
    ASSERT_TRUE(WaitForStall());
    downloader.Dispose();
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    EXPECT_EQ(heard, std::vector<std::string>{"failed"});
    EXPECT_EQ(m_Log.Count(LogType::Warning, "[StringDownloader] Request Aborted!"), 1);
}

TEST_F(HttpHelperTest, CategoryFilmCallbacksGetTheUrl) {
    const std::string url = m_Server.Url("/catalogue");
    HttpRequestorCategoryFilm requestor(url);
    std::optional<Answer> answer;
    requestor.DoRequest([&](bool ok, const std::string& text, const std::string& from) {
        answer = Answer{ok, text, from};
    });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(answer->url, url);
    EXPECT_EQ(m_Server.LastHeaders().find("Application")->second, "dirudu-space");
}

}  // namespace
}  // namespace dirudu
