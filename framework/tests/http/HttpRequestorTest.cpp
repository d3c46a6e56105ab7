/*
 * Runs the HTTP helpers against a loopback server and checks callbacks, headers, status handling,
 * aborts, malformed URLs and connect time-outs. A test starts a request, then pumps host frames
 * through RunUntil until its callback has stored something in a local. Server handlers run on
 * other threads and share only the stall flags with the test, under m_StallMutex. The helpers
 * differ on purpose-specific points, such as who hears of an abort, so expectations for one must
 * not be copied to another.
 */
#include "framework/http/HttpRequestor.h"
#include "framework/http/HttpRequestorCategoryFilm.h"
#include "framework/http/StringDownloader.h"
#include "framework/http/TextureDownloader.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>

#include "HttpTestServer.h"
#include "engine/core/Object.h"
#include "engine/host/Host.h"
#include "engine/render/Texture2D.h"
#include "foundation/tests/support/LogCapture.h"

namespace dirudu {
namespace {

using engine::LogType;

// What a callback was given, kept for checking after the frames have run; url stays empty for
// callbacks that receive none.
struct Answer {
    bool ok = false;
    std::string text;
    std::string url;
};

class HttpHelperTest : public ::testing::Test {
protected:
    // The routes are in place before the server starts, and the tests pick one by its path to get
    // a success, an error, an empty success or a request that hangs.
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
        // Holds the request open until TearDown releases it, so a test can act while it is surely
        // in flight. The 30 seconds only bound the wait if no release comes.
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock lock(m_StallMutex);
            m_Stalled = true;
            m_StallChanged.notify_all();
            // Waiting gives up the mutex, which lets WaitForStall read m_Stalled and TearDown set
            // m_Released meanwhile. Both flags share one condition variable, so each waiter needs
            // its own predicate.
            m_StallChanged.wait_for(lock, std::chrono::seconds(30), [this] { return m_Released; });
            response.set_content("late", "text/plain");
        });
        m_Server.Start();
    }
    // Releases the stalled handler before stopping the server, which might otherwise wait for it.
    // The inner block ends the lock first, because the handler must retake the mutex to leave its
    // wait.
    void TearDown() override {
        {
            std::lock_guard lock(m_StallMutex);
            m_Released = true;
            m_StallChanged.notify_all();
        }
        m_Server.Stop();
    }
    // Returns true once a request has reached the /stall handler, and false if none does within 10
    // seconds. It runs no frames while it waits.
    bool WaitForStall() {
        std::unique_lock lock(m_StallMutex);
        return m_StallChanged.wait_for(lock, std::chrono::seconds(10), [this] { return m_Stalled; });
    }
    // Callbacks arrive as frames run, so a test has to wait through this instead of sleeping.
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
    // Asked before any frame has run, so the first request is still in flight and this callback
    // joins it: two answers, one hit on the server.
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
    // "Application" is also the name of the header that the requestor adds itself, which sets up
    // the clash checked below.
    requestor.DoRequest([&](bool, const std::string&) { done = true; }, {{"A", "1"}, {"Application", "extra"}});
    ASSERT_TRUE(RunUntil([&] { return done; }));
    const auto headers = m_Server.LastHeaders();
    EXPECT_EQ(headers.count("A"), 1u);
    EXPECT_EQ(headers.find("A")->second, "1");
    // Added, not replacing: both values of "Application" are sent, the service's first.
    const auto [first, last] = headers.equal_range("Application");
    ASSERT_EQ(std::distance(first, last), 2);
    EXPECT_EQ(first->second, "dirudu-space");

    // StringDownloader uses the same route but sends no service header. Since done takes the value
    // of ok, the wait ends only on a success.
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
    // 304 counts as a success with empty text. 404 is a failure whose body, "nope", is kept from
    // the callback and shows up only in the logged warning.
    const Case cases[] = {{"/catalogue", true, R"({"success":true})"}, {"/unchanged", true, ""}, {"/missing", false, ""}};
    for (const auto& c : cases) {
        HttpRequestor requestor(m_Server.Url(c.path));
        // Being empty until the callback runs, it tells "not answered yet" from "answered with a
        // failure".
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
        // Asked from inside the running callback. The requestor must already count as idle and
        // must not drop the new callback when it clears the old ones, so a second request goes
        // out: two hits, one call of each callback.
        requestor.DoRequest([&](bool ok, const std::string&) { secondCalls += ok ? 1 : 0; });
    });
    ASSERT_TRUE(RunUntil([&] { return secondCalls == 1; }));
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(m_Server.Hits("/catalogue"), 2);
}

TEST_F(HttpHelperTest, AMalformedUrlAnswersItsOwnCallback) {
    HttpRequestor requestor("not a url");
    std::optional<bool> answer;
    // The failure comes back through the callback as false; compare TextureDownloader, which only
    // logs a URL it cannot parse.
    requestor.DoRequest([&](bool ok, const std::string&) { answer = ok; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_EQ(m_Log.CountStartingWith(LogType::Error, "Request Finished with Error! Malformed URL"), 1);
}

TEST_F(HttpHelperTest, DisposingAbortsTheRequestInFlight) {
    HttpRequestor requestor(m_Server.Url("/stall"));
    int calls = 0;
    requestor.DoRequest([&](bool, const std::string&) { ++calls; });
    // Without this wait Dispose could run before the request had reached the server, and the test
    // would not cover an abort in flight.
    ASSERT_TRUE(WaitForStall());
    requestor.Dispose();
    EXPECT_TRUE(requestor.url().empty());
    ASSERT_TRUE(RunUntil([&] { return m_Log.Count(LogType::Warning, "Request Aborted!") == 1; }));
    // Two more frames give a late callback the chance to show itself before the count is checked.
    m_Host.RunFrames(2);
    EXPECT_EQ(calls, 0) << "the requestor's callbacks are dropped";
}

TEST_F(HttpHelperTest, StringDownloaderReplacesIdleCallbacksAndTellsThemOfAnAbort) {
    StringDownloader downloader(m_Server.Url("/stall"));
    std::vector<std::string> heard;
    // Added while the downloader is idle, so the DownLoadString call below replaces it and "stale"
    // must not be heard.
    downloader.AddCallBack([&](bool, const std::string&) { heard.push_back("stale"); });
    downloader.DownLoadString([&](bool ok, const std::string&) { heard.push_back(ok ? "ok" : "failed"); });
    ASSERT_TRUE(WaitForStall());
    // Unlike HttpRequestor, this helper tells its waiting callback of the abort, with ok false.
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
    // The third argument is the URL the requestor was built with, which lets one callback serve
    // several requestors.
    EXPECT_EQ(answer->url, url);
    const auto headers = m_Server.LastHeaders();
    ASSERT_EQ(headers.count("Application"), 1u);
    EXPECT_EQ(headers.find("Application")->second, "dirudu-space");
}

TEST_F(HttpHelperTest, TextureDownloaderDecodesClampsAndLogsMalformedUrls) {
    // Encoding a small texture gives the server a real PNG to send without needing an image file
    // on disk.
    engine::Ref<engine::Texture2D> source = engine::Object::New<engine::Texture2D>(4, 4);
    const auto png = source->EncodeToPNG();
    const std::string body(png.begin(), png.end());
    // The body is captured by value because the handler lives in the server, which outlasts the
    // locals of this test.
    m_Server.server().Get("/poster.png", [body](const httplib::Request&, httplib::Response& response) {
        response.set_content(body, "image/png");
    });

    TextureDownloader downloader(m_Server.Url("/poster.png"));
    std::optional<bool> answer;
    engine::Ref<engine::Texture2D> texture;
    downloader.DownloadImages([&](bool ok, const engine::Ref<engine::Texture2D>& image) {
        answer = ok;
        texture = image;
    }, 5.0f);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_TRUE(*answer);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->wrapMode(), engine::TextureWrapMode::Clamp);
    EXPECT_EQ(m_Server.LastHeaders().count("Application"), 0u);

    // This route answers with a success status and JSON, so the failure must come from decoding
    // and not from the status code.
    TextureDownloader page(m_Server.Url("/catalogue"));
    answer.reset();
    page.DownloadImages([&](bool ok, const engine::Ref<engine::Texture2D>& image) { answer = ok && image; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer) << "a body that is no image gives no texture";

    TextureDownloader malformed("no scheme here");
    bool called = false;
    malformed.DownloadImages([&](bool, const engine::Ref<engine::Texture2D>&) { called = true; });
    // No answer is expected, so there is nothing to wait for; a few frames give a wrong call time
    // to happen.
    m_Host.RunFrames(3);
    EXPECT_FALSE(called);
    EXPECT_FALSE(malformed.busy());
    EXPECT_EQ(m_Log.Count(engine::LogType::Log, "DownloadImages UriFormatException=no scheme here"), 1);
}

TEST_F(HttpHelperTest, TextureDownloaderConnectTimeOutIsTheGivenOne) {
    // A listener whose accept queue is full never completes a further handshake.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing leaves the port at 0, so the system picks a free one; getsockname then reads it back
    // for the URL.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // A backlog of 0 asks for the shortest queue, and nothing here ever calls accept, so the queue
    // stays full once filled.
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, so that connect returns at once even for the sockets whose handshake will
        // not complete.
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers.push_back(filler);
    }

    // The port is stored in network byte order and has to be converted before it is printed.
    TextureDownloader downloader("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/a.png");
    std::optional<bool> answer;
    // 0.3 seconds is the connect time-out under test; the server never accepts, so the time-out is
    // what ends the request.
    downloader.DownloadImages([&](bool ok, const engine::Ref<engine::Texture2D>&) { answer = ok; }, 0.3f);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_EQ(m_Log.Count(engine::LogType::Error, "Connection Timed Out!"), 1);

    // These are bare descriptors without an owner, so they are closed by hand, after the download
    // has answered.
    for (const int filler : fillers) ::close(filler);
    ::close(listener);
}

}  // namespace
}  // namespace dirudu
