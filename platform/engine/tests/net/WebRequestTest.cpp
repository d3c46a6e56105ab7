/*
 * Drives web requests against a local server and checks what they report: result, state, status,
 * headers, body and error text. Transfers run on a worker thread, and their outcome waits in the
 * main thread's queue until a frame publishes it, so a typical test sends a request and then runs
 * frames until isDone(). SendAndWait is the exception and needs no frame. The stalling route keeps
 * a request on the wire for as long as a test needs to abort it, time it out or count it.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/host/MainThread.h"
#include "engine/net/DownloadHandlerBuffer.h"
#include "engine/net/DownloadHandlerFile.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "NetTestServer.h"
#include "engine/tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Result = WebRequest::Result;
using State = WebRequest::State;

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison and not as an exception.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class WebRequestTest : public ::testing::Test {
protected:
    // Runs anew for each test on a new fixture, so stall counts and the released flag start fresh.
    // The routes are registered before Start(), while no server thread is reading them yet.
    void SetUp() override {
        auto& server = m_Server.server();
        // Echoes one header and the number of X-Twice headers. With neither sent the body is
        // "hello  0", with two spaces around the empty value, which several tests below compare
        // against.
        server.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Served-By", "test");
            response.set_content("hello " + request.get_header_value("Application") + " " +
                                     std::to_string(request.get_header_value_count("X-Twice")),
                                 "text/plain");
        });
        server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
        });
        server.Put("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("put " + request.body, "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("no such thing", "text/plain");
        });
        server.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            response.status = std::stoi(request.matches[1].str());
            // HTTP gives a 304 answer no body, so none is set for it.
            if (response.status != 304) response.set_content("body of " + request.matches[1].str(), "text/plain");
        });
        server.Get("/to-file-url", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/hostname");
        });
        server.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("/hello");
        });
        m_Server.AddStall("/stall");
        m_Server.Start();

        // Only the path is set here; the folder is not created, so the file tests can see whether
        // the handler creates it.
        m_Folder = m_Temporary.path / "files";
    }
    // Stop() releases the stalled handlers before it joins the server thread; otherwise an aborted
    // or timed-out request could hold the test for up to 30 seconds.
    void TearDown() override { m_Server.Stop(); }

    // Sends and runs frames until the request is done.
    void Run(WebRequest& request) {
        request.SendWebRequest();
        // A fatal assertion in a helper leaves only the helper: after a failure here the calling
        // test still continues with its own checks.
        ASSERT_TRUE(nettest::RunFramesUntil(m_Host, [&] { return request.isDone(); })) << request.url();
    }

    Host m_Host;
    nettest::TestServer m_Server;
    testing::TempFolder m_Temporary;
    fs::path m_Folder;
};

TEST_F(WebRequestTest, GetSendsHeadersAndReadsBodyStatusAndResponseHeaders) {
    auto request = WebRequest::Get(m_Server.Url("/hello"));
    request->SetRequestHeader("Application", "someone");
    request->SetRequestHeader("application", "dirudu-space");  // replaces, whatever the case
    // Adding appends where setting replaces: both lines are sent, and the server's count of 2 ends
    // up in the body.
    request->AddRequestHeader("X-Twice", "1");
    request->AddRequestHeader("X-Twice", "2");
    Run(*request);

    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(request->state(), State::Finished);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->responseMessage(), "OK");
    EXPECT_EQ(request->error(), "");
    ASSERT_NE(request->downloadHandler(), nullptr);
    EXPECT_EQ(request->downloadHandler()->text(), "hello dirudu-space 2");
    EXPECT_EQ(request->GetResponseHeader("x-served-by"), "test");
    // The returned map finds the name in another case as well, so its key comparison ignores case.
    EXPECT_EQ(request->GetResponseHeaders().count("X-SERVED-BY"), 1u);
    EXPECT_EQ(request->downloadedBytes(), std::string("hello dirudu-space 2").size());
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
}

TEST_F(WebRequestTest, PostPutHeadAndRedirects) {
    auto post = WebRequest::Post(m_Server.Url("/echo"), "a=1&b=2");
    Run(*post);
    // Without a content type argument, the body is sent as a URL-encoded form.
    EXPECT_EQ(post->downloadHandler()->text(), "application/x-www-form-urlencoded|a=1&b=2");

    auto json = WebRequest::Post(m_Server.Url("/echo"), R"({"k":1})", "application/json");
    Run(*json);
    EXPECT_EQ(json->downloadHandler()->text(), R"(application/json|{"k":1})");

    auto put = WebRequest::Put(m_Server.Url("/echo"), "body");
    Run(*put);
    EXPECT_EQ(put->downloadHandler()->text(), "put body");

    auto head = WebRequest::Head(m_Server.Url("/hello"));
    Run(*head);
    EXPECT_EQ(head->result(), Result::Success);
    // The server answers HEAD through its GET route, so the headers are there while no body bytes
    // arrive.
    EXPECT_EQ(head->GetResponseHeader("X-Served-By"), "test");
    EXPECT_EQ(head->downloadedBytes(), 0u);

    auto redirected = WebRequest::Get(m_Server.Url("/redirect"));
    Run(*redirected);
    // The status is that of the final answer; the redirect in between is not reported.
    EXPECT_EQ(redirected->responseCode(), 200);
    EXPECT_EQ(redirected->downloadHandler()->text(), "hello  0");
}

TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorThatKeepsTheBody) {
    auto request = WebRequest::Get(m_Server.Url("/missing"));
    Run(*request);
    EXPECT_EQ(request->result(), Result::ProtocolError);
    // The state describes the transfer, which did complete; it is the result that judges the
    // status code. The body therefore stays readable.
    EXPECT_EQ(request->state(), State::Finished);
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->responseMessage(), "Not Found");
    EXPECT_EQ(request->error(), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(request->downloadHandler()->text(), "no such thing");
}

TEST_F(WebRequestTest, StatusesFrom400OnAreProtocolErrorsAndBelowSuccesses) {
    struct Case {
        int status;
        Result result;
        const char* error;
    };
    // 399 and 400 sit on either side of the boundary. Below it the error text stays empty, even
    // for codes that are not 2xx.
    const Case cases[] = {
        {200, Result::Success, ""},
        {304, Result::Success, ""},
        {399, Result::Success, ""},
        {400, Result::ProtocolError, "HTTP/1.1 400 Bad Request"},
        {404, Result::ProtocolError, "HTTP/1.1 404 Not Found"},
        {500, Result::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::Get(m_Server.Url("/status/" + std::to_string(c.status)));
        Run(*request);
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->result(), c.result) << c.status;
        EXPECT_EQ(request->error(), c.error) << c.status;
        EXPECT_EQ(request->state(), State::Finished) << c.status;
    }
}

TEST_F(WebRequestTest, ConnectionFailuresAndRefusedUrls) {
    // A port bound but never listened on: refused, and no other program can take it meanwhile.
    const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero, so the system picks a free one, and getsockname below reads back
    // which.
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
    const int closedPort = ntohs(address.sin_port);
    struct Case {
        std::string url;
        std::string errorPart;
    };
    // Some expected parts lack their first letter so that the match does not depend on its case:
    // "onnect" is found in both "Connect" and "connect".
    const Case cases[] = {
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", "onnect"},
        {"not a url", "Malformed URL"},
        {"http://", "Malformed URL"},
        {"gopher://127.0.0.1/", "rotocol"},
        // A server may not send the client to a local file.
        {m_Server.Url("/to-file-url"), "rotocol"},
    };
    for (const auto& c : cases) {
        auto request = WebRequest::Get(c.url);
        Run(*request);
        // Even a URL that can never be sent ends through the normal path, with a result and a
        // state after some frames, and not with an exception.
        EXPECT_EQ(request->result(), Result::ConnectionError) << c.url;
        EXPECT_EQ(request->state(), State::Error) << c.url;
        EXPECT_NE(request->error().find(c.errorPart), std::string::npos) << c.url << ": " << request->error();
    }
    ::close(holder);
}

TEST_F(WebRequestTest, HeaderValuesWithLineBreaksAreRefused) {
    auto request = WebRequest::Get(m_Server.Url("/hello"));
    // Sent as it stands, this value would end its own header line and begin a second one, X-Twice.
    request->SetRequestHeader("Application", "x\r\nX-Twice: 1");
    request->AddRequestHeader("X-Bad\n", "1");
    EXPECT_EQ(request->GetRequestHeader("Application"), "");
    Run(*request);
    // The empty value and the 0 show that the whole value was dropped and not cut at the line
    // break, and that no X-Twice line got through.
    EXPECT_EQ(request->downloadHandler()->text(), "hello  0");
}

TEST_F(WebRequestTest, ConnectTimeOut) {
    // A listener whose accept queue is full never completes a further handshake.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Linux still queues one connection with a backlog of 0, so several fillers are needed to use
    // up the queue.
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, because connect would otherwise hang on the fillers that find the queue
        // full. The sockets stay open until the request has ended, so that they keep their places.
        const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers.push_back(filler);
    }

    auto request = WebRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/");
    request->SetConnectTimeout(0.3);
    Run(*request);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    // Running out of time while connecting has a state of its own, apart from the TimedOut of a
    // request that did connect.
    EXPECT_EQ(request->state(), State::ConnectionTimedOut);

    for (const int filler : fillers) ::close(filler);
    ::close(listener);
}

TEST_F(WebRequestTest, ProcessingTimeOut) {
    // The connection succeeds and the answer is withheld for up to 30 seconds, so it is the
    // overall limit of 0.3 seconds that ends this request.
    auto request = WebRequest::Get(m_Server.Url("/stall"));
    request->SetTimeout(0.3);
    Run(*request);
    EXPECT_EQ(request->result(), Result::ConnectionError);
    EXPECT_EQ(request->state(), State::TimedOut);
}

TEST_F(WebRequestTest, SendAndWaitAnswersWithoutAFrameAndStopsAtItsTimeOut) {
    // Compared again after the three blocking calls, to show that none of them advanced a frame.
    const int frame = Time::frameCount();
    auto hello = WebRequest::Get(m_Server.Url("/hello"));
    EXPECT_TRUE(hello->SendAndWait());
    EXPECT_TRUE(hello->isDone());
    EXPECT_EQ(hello->responseCode(), 200);
    EXPECT_EQ(hello->downloadHandler()->text(), "hello  0");

    auto missing = WebRequest::Get(m_Server.Url("/missing"));
    // The return value stands for success, not for having got an answer: a 404 arrives in full and
    // still gives false.
    EXPECT_FALSE(missing->SendAndWait());
    EXPECT_EQ(missing->result(), Result::ProtocolError);

    auto stalled = WebRequest::Get(m_Server.Url("/stall"));
    stalled->SetTimeout(0.3);
    EXPECT_FALSE(stalled->SendAndWait());
    EXPECT_EQ(stalled->state(), State::TimedOut);
    EXPECT_EQ(Time::frameCount(), frame);
    // The publication posted for the frame loop finds the outcome already shown.
    m_Host.RunFrames(2);
    EXPECT_EQ(stalled->state(), State::TimedOut);
}

TEST_F(WebRequestTest, AbortEndsARunningRequestAsAborted) {
    auto request = WebRequest::Get(m_Server.Url("/stall"));
    request->SendWebRequest();
    // Without this wait the abort could come before the transfer has reached the server, and the
    // test would no longer cover a running one.
    ASSERT_TRUE(m_Server.WaitForStall());
    request->Abort();
    ASSERT_TRUE(nettest::RunFramesUntil(m_Host, [&] { return request->isDone(); }));
    EXPECT_EQ(request->state(), State::Aborted);
    EXPECT_EQ(request->result(), Result::ConnectionError);

    // Destroying a running request aborts it too.
    auto dropped = WebRequest::Get(m_Server.Url("/stall"));
    // The operation is held separately because it must outlive the request: it still completes
    // after the reset, and its webRequest() is then null.
    auto operation = dropped->SendWebRequest();
    // The stall count is never reset, so the aborted request above is the first and this one the
    // second.
    ASSERT_TRUE(m_Server.WaitForStall(2));
    dropped.reset();
    ASSERT_TRUE(nettest::RunFramesUntil(m_Host, [&] { return operation->isDone(); }));
    EXPECT_EQ(operation->webRequest(), nullptr);

    // Abort before sending.
    auto unsent = WebRequest::Get(m_Server.Url("/hello"));
    // There is no transfer to interrupt, yet the request must still become done, or code waiting
    // for it would wait forever.
    unsent->Abort();
    ASSERT_TRUE(nettest::RunFramesUntil(m_Host, [&] { return unsent->isDone(); }));
    EXPECT_EQ(unsent->state(), State::Aborted);
}

TEST_F(WebRequestTest, FileHandlerCreatesFoldersAndLeavesNothingBehindOnFailure) {
    const fs::path target = m_Folder / "a" / "b" / "hello.txt";
    auto request = WebRequest::Get(m_Server.Url("/hello"));
    request->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(target.string()));
    Run(*request);
    EXPECT_EQ(request->result(), Result::Success);
    EXPECT_EQ(ReadAll(target), "hello  0");
    // The body went to disk, so the handler has no text to offer.
    EXPECT_EQ(request->downloadHandler()->text(), "");

    // An aborted download keeps the earlier file and leaves no partial one.
    auto aborted = WebRequest::Get(m_Server.Url("/stall"));
    aborted->SetDownloadHandler(std::make_unique<DownloadHandlerFile>(target.string()));
    aborted->SendWebRequest();
    // The server has the request but has sent no body yet, so the abort falls in the middle of a
    // download to a path that already holds a file.
    ASSERT_TRUE(m_Server.WaitForStall());
    aborted->Abort();
    ASSERT_TRUE(nettest::RunFramesUntil(m_Host, [&] { return aborted->isDone(); }));
    EXPECT_EQ(ReadAll(target), "hello  0");
    // One entry means the earlier file alone; a leftover partial download in the same folder would
    // make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);

    // A folder that cannot be made fails the request as a processing error.
    std::ofstream(m_Folder / "plain") << "x";
    auto blocked = WebRequest::Get(m_Server.Url("/hello"));
    // "plain" is an ordinary file, so no folder of that name can be made, whatever rights the test
    // runs with.
    blocked->SetDownloadHandler(std::make_unique<DownloadHandlerFile>((m_Folder / "plain" / "x.txt").string()));
    Run(*blocked);
    EXPECT_EQ(blocked->result(), Result::DataProcessingError);
    EXPECT_FALSE(blocked->error().empty());
}

TEST_F(WebRequestTest, FileUrls) {
    fs::create_directories(m_Folder);
    std::ofstream(m_Folder / "local.txt") << "local text";
    auto local = WebRequest::Get("file://" + (m_Folder / "local.txt").string());
    Run(*local);
    EXPECT_EQ(local->result(), Result::Success);
    // A local file has no HTTP status; a successful read is reported as 200, so callers can check
    // both kinds of URL alike.
    EXPECT_EQ(local->responseCode(), 200);
    EXPECT_EQ(local->downloadHandler()->text(), "local text");

    auto missing = WebRequest::Get("file://" + (m_Folder / "none.txt").string());
    Run(*missing);
    // A missing local file is a connection error, unlike a missing page on a server, which is a
    // protocol error with status 404.
    EXPECT_EQ(missing->result(), Result::ConnectionError);
}

TEST_F(WebRequestTest, CompletionIsSeenOnlyOnTheMainThreadInAFrame) {
    auto request = WebRequest::Get(m_Server.Url("/hello"));
    auto operation = request->SendWebRequest();
    std::thread::id completedOn;
    int completions = 0;
    // The callback writes plain locals without a lock, which is sound because it runs on this
    // thread, inside RunFrames; the check of completedOn below proves it.
    operation->OnCompleted([&](AsyncOperation&) {
        completedOn = std::this_thread::get_id();
        ++completions;
    });

    // The worker has finished once it has handed the outcome to the main thread ...
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (MainThread::pendingCount() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // The wait above also ends at its deadline, so this tells a queued outcome from one that never
    // came.
    ASSERT_GT(MainThread::pendingCount(), 0u);
    // ... yet nothing of it shows before the next frame.
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(request->result(), Result::InProgress);
    // The status is already known to the worker by now, but it is published together with the rest
    // and reads 0 until then.
    EXPECT_EQ(request->responseCode(), 0);

    m_Host.RunFrames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(operation->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    EXPECT_EQ(operation->webRequest(), request.get());
    EXPECT_EQ(request->SendWebRequest(), operation) << "sending again gives the same operation";
}

// A request counts as unanswered from its sending until its transfer ends; once the count drops,
// the outcome is queued for the next frame.
TEST_F(WebRequestTest, ARequestCountsAsUnansweredUntilItsTransferHasEnded) {
    // The count is shared by all requests in the process, so the later values of 1 mean something
    // only if it starts from zero.
    ASSERT_EQ(WebRequest::UnansweredCount(), 0u);
    auto request = WebRequest::Get(m_Server.Url("/stall"));
    EXPECT_EQ(WebRequest::UnansweredCount(), 0u) << "not sent yet";
    request->SendWebRequest();
    EXPECT_EQ(WebRequest::UnansweredCount(), 1u);
    ASSERT_TRUE(m_Server.WaitForStall());
    EXPECT_EQ(WebRequest::UnansweredCount(), 1u) << "on the wire";
    // The handler would otherwise hold its answer for up to 30 seconds, longer than the 20 second
    // deadline below.
    m_Server.ReleaseStalls();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (WebRequest::UnansweredCount() > 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_EQ(WebRequest::UnansweredCount(), 0u);
    // Read straight after the count reached zero, with no further wait: the worker has to queue
    // the outcome before it lowers the count, or this check could find an empty queue.
    EXPECT_GT(MainThread::pendingCount(), 0u) << "the outcome is on its way";
    EXPECT_FALSE(request->isDone());
    m_Host.RunFrames(1);
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->result(), Result::Success);

    auto unsent = WebRequest::Get(m_Server.Url("/hello"));
    unsent->Abort();
    EXPECT_EQ(WebRequest::UnansweredCount(), 0u) << "an abort before sending ends it at once";
}

// Records what a routine sees when it resumes after awaiting a request. finished is set last, so a
// test that waits for it finds the other fields filled in.
class Fetcher : public Behaviour {
public:
    std::string url;
    std::string text;
    int framesAtResume = -1;
    bool finished = false;

    Routine Fetch() {
        // The request is a local of the coroutine, so it survives the suspension and is destroyed
        // with the coroutine's frame; its text is copied out before that.
        auto request = WebRequest::Get(url);
        co_await request->SendWebRequest();
        text = request->downloadHandler()->text();
        framesAtResume = Time::frameCount();
        finished = true;
    }
};

TEST_F(WebRequestTest, RoutinesAwaitTheRequest) {
    auto fetcher = SceneObject::Create("Fetcher")->AddComponent<Fetcher>();
    fetcher->url = m_Server.Url("/hello");
    fetcher->StartCoroutine(fetcher->Fetch());
    const int startFrame = Time::frameCount();
    ASSERT_TRUE(nettest::RunFramesUntil(m_Host, [&] { return fetcher->finished; }));
    EXPECT_EQ(fetcher->text, "hello  0");
    // The routine resumes in a later frame, not within StartCoroutine; had it never resumed, the
    // value would still be -1.
    EXPECT_GT(fetcher->framesAtResume, startFrame);
}

}  // namespace
}  // namespace engine
