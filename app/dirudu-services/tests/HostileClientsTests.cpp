// Clients without credentials that send what a server must not trust: oversized or malformed heads,
// bodies too large or framed twice, paths that are not UTF-8, requests that trickle in.
#include "app/dirudu-services/ServicesServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace dirudu {
namespace {

namespace fs = std::filesystem;

// One socket to the server; reads are bounded by a generous time-out so a broken server fails the test
// instead of hanging it.
class RawClient {
public:
    // Connects to the loopback address. A failure does not throw but is kept in m_Connected for
    // the test to check.
    explicit RawClient(int port) {
        m_Socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // Twenty seconds, far above the 200 ms deadline that one test sets, so a server that does
        // cut the connection is seen well before this runs out.
        timeval timeout{20, 0};
        ::setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // Port and address are stored in network byte order, which htons and htonl produce.
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_Connected = ::connect(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawClient() { ::close(m_Socket); }
    // A copy would close the same descriptor a second time, so copying is ruled out.
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool Connected() const { return m_Connected; }
    // False once the server has stopped reading (it answered early and closed).
    bool Send(const std::string& data) {
        std::size_t done = 0;
        // send may take fewer bytes than offered, so the loop goes on from where the last call
        // stopped.
        while (done < data.size()) {
            // Without MSG_NOSIGNAL, writing to a connection the server has closed would raise
            // SIGPIPE and end the whole test process.
            const ssize_t sent = ::send(m_Socket, data.data() + done, data.size() - done, MSG_NOSIGNAL);
            if (sent <= 0) return false;
            done += static_cast<std::size_t>(sent);
        }
        return true;
    }
    // Everything the server sends until it closes.
    std::string ReadToEnd() {
        std::string answer;
        char buffer[4096];
        while (true) {
            const ssize_t got = ::recv(m_Socket, buffer, sizeof buffer, 0);
            // 0 is the server's orderly close and a negative value is an error or the time-out.
            // Both end the reading and keep what has arrived so far.
            if (got <= 0) break;
            answer.append(buffer, static_cast<std::size_t>(got));
        }
        return answer;
    }
    // True while the server keeps the connection open (nothing to read yet, no end).
    bool StillOpen() {
        char byte;
        // MSG_PEEK leaves a waiting byte in the queue, so the check can be repeated, and
        // MSG_DONTWAIT returns at once.
        const ssize_t got = ::recv(m_Socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        // Only "would block" counts as open. A result of 0 means the server closed, and 1 means it
        // has sent something, so both give false.
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }

private:
    int m_Socket = -1;
    bool m_Connected = false;
};

int StatusOf(const std::string& answer) {
    // "HTTP/1.1 " is 9 characters long and the status takes 3 more, so 12 is the shortest usable
    // answer. Anything else gives 0, which matches no expected status.
    if (answer.rfind("HTTP/1.1 ", 0) != 0 || answer.size() < 12) return 0;
    return std::stoi(answer.substr(9, 3));
}

std::string BodyOf(const std::string& answer) {
    // The blank line that ends the head is 4 characters long and the body starts right after it.
    // An answer without one has an empty body.
    const std::size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

// The queue length the kernel keeps for the listening socket on the port, through the socket
// diagnostics netlink interface; -1 when it cannot tell.
int ListenBacklog(int port) {
    const int sock = ::socket(AF_NETLINK, SOCK_DGRAM, NETLINK_SOCK_DIAG);
    if (sock < 0) return -1;
    // The kernel expects the request directly after the netlink header, so both sit in one struct.
    // Zeroing it leaves the fields not set below empty.
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    // NLM_F_DUMP asks for a list of matching sockets and not for one of them, so the port is
    // picked out of the replies below.
    message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    message.request.sdiag_family = AF_INET;
    message.request.sdiag_protocol = IPPROTO_TCP;
    // The mask has one bit for each TCP state. Listening is state 10, so the mask is 1 << 10 =
    // 1024.
    message.request.idiag_states = 1u << 10;  // TCP_LISTEN
    int backlog = -1;
    if (::send(sock, &message, sizeof message, 0) == static_cast<ssize_t>(sizeof message)) {
        std::vector<char> buffer(65536);
        bool done = false;
        // The list may be spread over several datagrams, so reading goes on until an end or error
        // message arrives or recv fails.
        while (!done) {
            // Kept as a signed int because NLMSG_NEXT subtracts the length of each message from it
            // and NLMSG_OK tests what is left.
            int left = static_cast<int>(::recv(sock, buffer.data(), buffer.size(), 0));
            if (left <= 0) break;
            for (auto* header = reinterpret_cast<nlmsghdr*>(buffer.data()); NLMSG_OK(header, left);
                 header = NLMSG_NEXT(header, left)) {
                if (header->nlmsg_type == NLMSG_DONE || header->nlmsg_type == NLMSG_ERROR) {
                    done = true;
                    break;
                }
                const auto* diag = static_cast<const inet_diag_msg*>(NLMSG_DATA(header));
                // For a listening socket idiag_wqueue holds the length limit of its accept queue.
                // The port in the reply is in network byte order and is converted before
                // comparing.
                if (ntohs(diag->id.idiag_sport) == port) backlog = static_cast<int>(diag->idiag_wqueue);
            }
        }
    }
    ::close(sock);
    return backlog;
}

// Gives each test its own folder with a fixtures directory inside it and one file beside that
// directory, which the server must not hand out. Tests then start a server with the limits they
// need.
class HostileClientsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder = fs::temp_directory_path() /
                   ("hostile-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run of the same test may have left, since TearDown did
        // not run then.
        fs::remove_all(m_Folder);
        // The inner directory exists so that a route can name something that is not a regular
        // file.
        fs::create_directories(m_Folder / "fixtures" / "folder");
        Write("fixtures/list.json", R"({"success":true})");
        // Placed next to the fixtures directory and not in it, as the target of a link that leads
        // outside.
        Write("secret.json", R"({"secret":true})");
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(m_Folder / name, std::ios::binary) << text;
    }
    // The two list routes ask for the Application header and the user route asks for the bearer
    // token instead. Port and address are read from the server only after it has started.
    std::unique_ptr<ServicesServer> StartServer(const ServerLimits& limits = {}) {
        auto server = std::make_unique<ServicesServer>((m_Folder / "fixtures").string(), limits);
        server->AddRoute("GET", "/api/list", "list.json");
        server->AddRoute("POST", "/api/list", "list.json");
        RouteOptions bearer;
        bearer.Bearer = true;
        server->AddRoute("GET", "/api/user", "list.json", bearer);
        server->SetBearerToken("token-1");
        EXPECT_TRUE(server->Start());
        return server;
    }
    // One request on its own connection, read until the server closes. The result of Send is
    // ignored on purpose: a server that refuses early may stop reading, and the answer alone
    // decides the case.
    static std::string Exchange(const ServicesServer& server, const std::string& request) {
        RawClient client(server.GetPort());
        EXPECT_TRUE(client.Connected());
        client.Send(request);
        return client.ReadToEnd();
    }

    fs::path m_Folder;
};

TEST_F(HostileClientsTest, MalformedHeadsAreRefusedBeforeTheLibraryReadsThem) {
    auto server = StartServer();
    // Both heads stop before the blank line, so a case can add fields and then end the head
    // itself.
    const std::string get = "GET /api/list HTTP/1.1\r\nHost: x\r\nApplication: dirudu-space\r\n";
    const std::string post = "POST /api/list HTTP/1.1\r\nHost: x\r\nApplication: dirudu-space\r\n";
    std::string manyFields;
    // A thousand short fields come to 15890 bytes, well below the 40000 of the large head case, so
    // the number of fields is what gets refused here and not the size.
    for (int i = 0; i < 1000; ++i) manyFields += "X-Field-" + std::to_string(i) + ": v\r\n";
    struct Case {
        std::string name, request;
        int status;
        std::string message;  // a fragment of the answer's body
    };
    // Most rows break one rule of the head. Two different lengths, or a length together with
    // chunked, leave unclear where the body ends, so they answer 400. Chunked alone is well-formed
    // but answers 411, and the same length given twice is accepted. The NUL is added as a
    // one-character std::string because a plain literal would be cut short at it.
    const std::vector<Case> cases = {
        {"sound", get + "\r\n", 200, "success"},
        {"many fields", get + manyFields + "\r\n", 431, "too many header fields"},
        {"large head", get + "X-Big: " + std::string(40000, 'a') + "\r\n\r\n", 431, "too large"},
        {"NUL in a value", "GET /api/list HTTP/1.1\r\nApplication: dirudu-space" + std::string(1, '\0') + "x\r\n\r\n",
         400, "control character"},
        {"bare LF", "GET /api/list HTTP/1.1\r\nApplication: dirudu-space\r\nX-A: 1\nX-B: 2\r\n\r\n", 400,
         "control character"},
        {"two lengths", post + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nabcdef", 400, "two different"},
        {"length and chunked", post + "Content-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400,
         "both Content-Length and Transfer-Encoding"},
        {"chunked", post + "Transfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n0\r\n\r\n", 411, "needs a Content-Length"},
        {"length not a number", post + "Content-Length: -1\r\n\r\n", 400, "not a length"},
        {"same length twice", post + "Content-Length: 2\r\nContent-Length: 2\r\n\r\n{}", 200, "success"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string answer = Exchange(*server, c.request);
        EXPECT_EQ(StatusOf(answer), c.status) << answer.substr(0, 200);
        // Several rows share a status, so the message fragment tells which check refused the
        // request.
        EXPECT_NE(BodyOf(answer).find(c.message), std::string::npos) << answer.substr(0, 300);
    }
}

TEST_F(HostileClientsTest, AccessAndSizeAreCheckedBeforeABodyIsRead) {
    auto server = StartServer();
    // Only the head is sent: the answer must come without waiting for the body.
    const std::vector<std::pair<std::string, std::pair<int, std::string>>> cases = {
        {"POST /api/list HTTP/1.1\r\nContent-Length: 1000000\r\n\r\n", {400, "missing or wrong header Application"}},
        {"POST /api/other HTTP/1.1\r\nApplication: dirudu-space\r\nContent-Length: 1000000\r\n\r\n",
         {404, "no such endpoint"}},
        {"POST /api/list HTTP/1.1\r\nApplication: dirudu-space\r\nContent-Length: 536870912\r\n\r\n",
         {413, "larger than 4194304 bytes"}},
        {"POST /api/list HTTP/1.1\r\nApplication: dirudu-space\r\nContent-Length: 536870912\r\nExpect: 100-continue\r\n\r\n",
         {413, "larger than 4194304 bytes"}},
    };
    // 1000000 bytes are within the limit of 4194304, so the first two rows fail on the header and
    // on the path. 536870912 bytes exceed it and answer 413. If the server waited for a body, the
    // exchange would hang until the client's time-out and yield no status.
    for (const auto& [request, expected] : cases) {
        SCOPED_TRACE(request);
        const std::string answer = Exchange(*server, request);
        EXPECT_EQ(StatusOf(answer), expected.first) << answer.substr(0, 200);
        EXPECT_NE(BodyOf(answer).find(expected.second), std::string::npos) << answer.substr(0, 300);
        // A client that sends Expect: 100-continue waits for leave to send its body. A request
        // that is refused must not get that leave first.
        EXPECT_EQ(answer.find("100 Continue"), std::string::npos);
    }
    // A body within the limit is read and answered.
    httplib::Client client(server->GetBaseUrl());
    // 1024 * 1024 = 1048576 bytes, a quarter of the limit.
    auto sound = client.Post("/api/list", {{"Application", "dirudu-space"}}, std::string(1024 * 1024, 'x'), "text/plain");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->status, 200);
}

TEST_F(HostileClientsTest, BearerSchemesMatchWithoutCaseAndBadPathsAnswerWithoutInternalText) {
    auto server = StartServer();
    // Authorization -> status
    const std::vector<std::pair<std::string, int>> schemes = {
        {"Bearer token-1", 200}, {"bearer token-1", 200}, {"BEARER  token-1", 200},
        {"Bearer token-2", 401}, {"Basic token-1", 401},  {"Bearertoken-1", 401},
    };
    httplib::Client client(server->GetBaseUrl());
    // The scheme is compared without case and may be followed by more than one space, but at least
    // one is needed. The token itself still has to match.
    for (const auto& [authorization, status] : schemes) {
        auto answered = client.Get("/api/user", {{"Authorization", authorization}});
        ASSERT_TRUE(answered) << authorization;
        EXPECT_EQ(answered->status, status) << authorization;
    }

    // Three ways to miss UTF-8: bytes that do not occur in it, an overlong form of the slash, and
    // an encoded surrogate.
    for (const char* path : {"/%FF%FE", "/api/%C0%AF", "/api/list%ED%A0%80"}) {
        const std::string answer =
            Exchange(*server, std::string("GET ") + path + " HTTP/1.1\r\nApplication: dirudu-space\r\n\r\n");
        EXPECT_EQ(StatusOf(answer), 400) << path << ": " << answer;
        EXPECT_NE(BodyOf(answer).find("not UTF-8"), std::string::npos) << answer;
        // EXCEPTION_WHAT is the header in which httplib reports the text of an exception thrown by
        // a handler.
        EXPECT_EQ(answer.find("EXCEPTION_WHAT"), std::string::npos) << answer;
        EXPECT_EQ(answer.find("exception"), std::string::npos) << "no library text: " << answer;
    }
}

TEST_F(HostileClientsTest, FixturesAreRegularFilesReallyInsideTheFolder) {
    // The link has a harmless name inside the folder but resolves to a file outside it, so
    // checking the name alone would not catch it.
    fs::create_symlink(m_Folder / "secret.json", m_Folder / "fixtures" / "outside.json");
    // This link resolves to a file inside the folder and has to keep working, so links as such are
    // not refused.
    fs::create_symlink(m_Folder / "fixtures" / "list.json", m_Folder / "fixtures" / "inside.json");
    auto server = StartServer();
    // These routes are added while the server is already running and must be served all the same.
    server->AddRoute("GET", "/folder", "folder");
    server->AddRoute("GET", "/outside", "outside.json");
    server->AddRoute("GET", "/inside", "inside.json");
    httplib::Client client(server->GetBaseUrl());
    // path -> status
    for (const auto& [path, status] : std::vector<std::pair<std::string, int>>{
             {"/folder", 500}, {"/outside", 500}, {"/inside", 200}, {"/api/list", 200}}) {
        auto answered = client.Get(path.c_str(), {{"Application", "dirudu-space"}});
        ASSERT_TRUE(answered) << path;
        EXPECT_EQ(answered->status, status) << path;
        // Covers the error answers too: they may contain neither the content of the outside file
        // nor its name.
        EXPECT_EQ(answered->body.find("secret"), std::string::npos) << path;
    }
}

TEST_F(HostileClientsTest, ARequestThatDoesNotArriveByItsDeadlineIsCut) {
    ServerLimits limits;
    // Short enough to keep the test quick; the requests below are left unfinished, so the deadline
    // is bound to pass.
    limits.RequestDeadline = std::chrono::milliseconds(200);
    auto server = StartServer(limits);

    RawClient head(server->GetPort());
    // The blank line that ends the head is missing, so the server is still waiting for fields when
    // the deadline comes and answers 408.
    ASSERT_TRUE(head.Send("GET /api/list HTTP/1.1\r\nApplication: dirudu-space\r\n"));
    const std::string cut = head.ReadToEnd();
    EXPECT_EQ(StatusOf(cut), 408) << cut;

    RawClient body(server->GetPort());
    // The head is complete and promises 10 bytes, but 3 are sent. The status is left open as long
    // as it is not 200.
    ASSERT_TRUE(body.Send("POST /api/list HTTP/1.1\r\nApplication: dirudu-space\r\nContent-Length: 10\r\n\r\nabc"));
    const std::string partial = body.ReadToEnd();
    EXPECT_NE(StatusOf(partial), 200) << "the connection ends without the body being taken as whole: " << partial;

    RawClient idle(server->GetPort());
    // Unlike the unfinished head above, a connection without a single byte gets no 408; it ends
    // silently.
    EXPECT_EQ(idle.ReadToEnd(), "") << "a connection that sends nothing is closed";
}

TEST_F(HostileClientsTest, SlowClientsHoldOnlyTheirOwnConnectionsAndTheListenQueueIsLong) {
    auto server = StartServer();
    // ListenBacklog gives -1 when the kernel does not tell, so that case fails here as well.
    EXPECT_GE(ListenBacklog(server->GetPort()), 128);

    // More trickling clients than the library's fixed pool had threads (one per core).
    std::vector<std::unique_ptr<RawClient>> slow;
    for (int i = 0; i < 48; ++i) {
        slow.push_back(std::make_unique<RawClient>(server->GetPort()));
        // The head breaks off in the middle of a header value, so the server has to keep the
        // connection and wait for more.
        ASSERT_TRUE(slow.back()->Send("GET /api/list HTTP/1.1\r\nApplication: dirudu-sp"));
    }
    httplib::Client client(server->GetBaseUrl());
    // With the 48 connections pending, ordinary requests must still get their answers.
    for (int i = 0; i < 5; ++i) {
        auto answered = client.Get("/api/list", {{"Application", "dirudu-space"}});
        ASSERT_TRUE(answered);
        EXPECT_EQ(answered->status, 200);
    }
    // Checked after the requests: had the slow connections been dropped by then, the answers above
    // would prove nothing.
    for (auto& one : slow) EXPECT_TRUE(one->StillOpen()) << "answered while every slow client still holds on";
    // Stop must not wait for the unfinished requests; it closes their connections, which the
    // clients then see as the end of the stream.
    server->Stop();
    for (auto& one : slow) EXPECT_FALSE(one->StillOpen()) << "a stop ends the slow connections";
}

}  // namespace
}  // namespace dirudu
