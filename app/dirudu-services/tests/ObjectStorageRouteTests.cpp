/*
 * Exercises the credential, storage and report routes over HTTP with signatures that the tests
 * compute for themselves. A test usually asks for a short-lived credential with an account's
 * token, signs a request in one of two forms, and puts or reads an object with it. The fixture
 * sets up the routes, two account tokens and a clock it can move before it starts the server, and
 * keeps the stored files in a folder per test. Results are checked both through the HTTP status
 * and through the route objects and the files on disk.
 */
#include "app/dirudu-services/ObjectStorageRoute.h"
#include "app/dirudu-services/ServicesServer.h"
#include "app/dirudu-services/ShareReportRoute.h"
#include "intake/tests/support/SignatureOracle.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace dirudu {
namespace {

namespace fs = std::filesystem;

using intake::testing::Base64Of;
using intake::testing::HexOf;
using intake::testing::Hmac;
using intake::testing::Sha256Of;

// Issue fills these by position, so their order has to match the order of the values there.
struct Credential {
    std::string id, secret, token, region, bucket, endpoint, uploadPath;
};

// The services with the credential and storage routes on a clock the test moves, objects in a
// folder of the test's own, and the report route.
class ObjectStorageRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Store = fs::temp_directory_path() /
                  ("object-storage-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what an interrupted earlier run may have left, since the folder's name depends
        // only on the test's name and the tests count the stored objects.
        fs::remove_all(m_Store);
        m_Storage = ObjectStorageRoute::Add(m_Server, m_Store.string(), [this] { return m_Now.load(); });
        // The listener may run on a server thread while the test reads the list, so both sides
        // take the mutex.
        m_Reports = ShareReportRoute::Add(m_Server, {}, [this](const std::string& userId) {
            std::lock_guard lock(m_HeardMutex);
            m_Heard.push_back(userId);
        });
        // A route with no rules of its own on size, used to measure the limit that the server sets
        // for ordinary bodies.
        m_Server.AddRoute("POST", "/echo", [](const ServiceRequest& request, ServiceResponse& response) {
            response.Body = std::to_string(request.Body.size());
        });
        // Two accounts, so that ownership can be tested with credentials that are both valid.
        m_Server.AddBearerToken("account-token", "zv-10002");
        m_Server.AddBearerToken("second-token", "zv-10003");
        ASSERT_TRUE(m_Server.Start());
    }
    // The server stops first, because requests still running could write into the folder. The
    // heard list and its mutex are also declared after the server and destroyed before it, so the
    // listener must be idle by then.
    void TearDown() override {
        m_Server.Stop();
        fs::remove_all(m_Store);
    }

    // Returns an empty credential if no answer came. A missing field throws, which fails the test
    // at once.
    Credential Issue(const std::string& accountToken = "account-token") {
        httplib::Client client(m_Server.GetBaseUrl());
        const auto result = client.Get(std::string(ObjectStorageRoute::kCredentialPath) + "?code=Korvi_Report",
                                       httplib::Headers{{"Authorization", accountToken}});
        EXPECT_TRUE(result && result->status == 200);
        if (!result) return {};
        const nlohmann::json data = nlohmann::json::parse(result->body).at("data");
        return {data.at("accessKey"), data.at("secretAccessKey"), data.at("securityToken"), data.at("region"),
                data.at("bucket"),    data.at("endpoint"),        data.at("uploadPath")};
    }

    // The header signature of the mainland store, computed here from its definition.
    static httplib::Headers OssHeaders(const Credential& c, const std::string& key, const std::string& body, const std::string& acl,
                                       const std::string& secret) {
        // The same moment as the fixture's starting clock. In the text to sign, the empty second
        // line stands for the absent content checksum, the x-oss headers follow in alphabetical
        // order, and the key brings its own leading slash. The secret is a separate argument, so
        // that a test can sign with a wrong one while it still presents the right id.
        const std::string date = "Fri, 01 Jan 2027 08:00:00 GMT";
        const std::string toSign = "PUT\n\napplication/octet-stream\n" + date + "\nx-oss-acl:" + acl +
                                   "\nx-oss-security-token:" + c.token + "\n/" + c.bucket + key;
        return {{"Content-Type", "application/octet-stream"},
                {"Host", c.bucket + "." + c.endpoint},
                {"Date", date},
                {"x-oss-acl", acl},
                {"x-oss-security-token", c.token},
                {"Content-Length", std::to_string(body.size())},
                {"Authorization", "OSS " + c.id + ":" + Base64Of(Hmac(EVP_sha1(), secret, toSign))}};
    }

    // Signature Version 4 with an unsigned payload over the given headers (names lower case).
    static httplib::Headers SigV4Headers(const Credential& c, const std::string& method, const std::string& key,
                                         std::map<std::string, std::string> headers, const std::string& amzDate,
                                         const std::string& extraUnsigned = {}) {
        // These four join the caller's headers before signing, so they are always covered by the
        // signature. The map keeps names sorted, as the canonical form requires: a put with type,
        // length and ACL signs
        // content-length;content-type;host;x-amz-acl;x-amz-content-sha256;x-amz-date;x-amz-security-token.
        headers["host"] = c.bucket + "." + c.endpoint;
        headers["x-amz-date"] = amzDate;
        headers["x-amz-security-token"] = c.token;
        headers["x-amz-content-sha256"] = "UNSIGNED-PAYLOAD";
        std::string canonicalHeaders, signedList;
        for (const auto& [name, value] : headers) {
            canonicalHeaders += name + ":" + value + "\n";
            signedList += (signedList.empty() ? "" : ";") + name;
        }
        // The empty line after the key is the query string, which these requests do not have.
        // Every header line already ends in a newline, so the one added after them makes the blank
        // line that must precede the list of names.
        const std::string canonical = method + "\n" + key + "\n\n" + canonicalHeaders + "\n" + signedList + "\nUNSIGNED-PAYLOAD";
        const std::string day = amzDate.substr(0, 8);
        const std::string scope = day + "/" + c.region + "/s3/aws4_request";
        const std::string toSign = "AWS4-HMAC-SHA256\n" + amzDate + "\n" + scope + "\n" + HexOf(Sha256Of(canonical));
        // The key is derived in four steps, from day, region, service and a fixed ending, each
        // result keying the next. A signature therefore holds only for the day and region named in
        // its scope.
        std::string signingKey = Hmac(EVP_sha256(), "AWS4" + c.secret, day);
        for (const std::string& part : {c.region, std::string("s3"), std::string("aws4_request")})
            signingKey = Hmac(EVP_sha256(), signingKey, part);
        httplib::Headers out(headers.begin(), headers.end());
        out.emplace("Authorization", "AWS4-HMAC-SHA256 Credential=" + c.id + "/" + scope + ", SignedHeaders=" + signedList +
                                         ", Signature=" + HexOf(Hmac(EVP_sha256(), signingKey, toSign)));
        // Added after the signature is made and missing from SignedHeaders, so the server receives
        // a header that nobody signed for.
        if (!extraUnsigned.empty()) out.emplace(extraUnsigned, "public-read");
        return out;
    }

    int Put(const std::string& key, const httplib::Headers& headers, const std::string& body) {
        httplib::Client client(m_Server.GetBaseUrl());
        const auto result = client.Put(key, headers, body, "application/octet-stream");
        // Zero stands for no answer at all, which no HTTP status can be confused with.
        return result ? result->status : 0;
    }

    // The status of the answer to a request sent as it stands.
    int HeadOnly(const std::string& head) {
        // Uses a plain socket because an HTTP client would go on to send the body. The receive
        // timeout of 20 seconds keeps a silent server from hanging the test, and MSG_NOSIGNAL
        // turns a write to a closed connection into an error return instead of a signal that ends
        // the process.
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        timeval timeout{20, 0};
        ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(m_Server.GetPort()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        std::string answer;
        if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::send(socket, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size())) {
            char buffer[512];
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            if (got > 0) answer.assign(buffer, static_cast<std::size_t>(got));
        }
        ::close(socket);
        // In an answer such as HTTP/1.1 413 the version and the space take nine characters, so the
        // three digits start at index 9. Anything too short to hold them gives 0.
        return answer.size() > 12 ? std::atoi(answer.substr(9, 3).c_str()) : 0;
    }

    fs::path m_Store;
    std::atomic<std::int64_t> m_Now{1798790400};  // 2027-01-01 08:00 UTC
    ServicesServer m_Server;
    std::shared_ptr<ObjectStorageRoute> m_Storage;
    std::shared_ptr<ShareReportRoute> m_Reports;
    std::mutex m_HeardMutex;
    std::vector<std::string> m_Heard;
};

TEST_F(ObjectStorageRouteTest, ACredentialIsIssuedOnlyForTheAccountsTokenAndTheReportCode) {
    httplib::Client client(m_Server.GetBaseUrl());
    const std::string path = std::string(ObjectStorageRoute::kCredentialPath) + "?code=Korvi_Report";
    // A missing token and an unknown one both give 401. A known token with the wrong code gets
    // past that check and gives 400.
    EXPECT_EQ(client.Get(path)->status, 401);
    EXPECT_EQ(client.Get(path, httplib::Headers{{"Authorization", "another-token"}})->status, 401);
    EXPECT_EQ(client.Get(std::string(ObjectStorageRoute::kCredentialPath) + "?code=Other",
                         httplib::Headers{{"Authorization", "account-token"}})->status, 400);
    // Asking twice with the same token must give a new id and a new secret each time.
    const Credential first = Issue();
    const Credential second = Issue();
    EXPECT_NE(first.id, second.id);
    EXPECT_NE(first.secret, second.secret);
    EXPECT_EQ(first.bucket, "zelvo-resource-cn");
    EXPECT_EQ(first.uploadPath, "/dirudu-test/korvi/report");
}

TEST_F(ObjectStorageRouteTest, BothSignatureFormsStoreAPrivateObjectAndEveryFaultIsRefused) {
    const Credential c = Issue();
    const std::string body = "\x89PNG picture bytes";
    const std::string oss = c.uploadPath + "/0f8fad5b-d9cb-469f-a165-70867728950e.png";
    const std::string aws = c.uploadPath + "/7c9e6679-7425-40de-944b-e07fc1f90ae7.png";
    const std::map<std::string, std::string> awsHeaders{{"content-type", "application/octet-stream"},
                                                        {"content-length", std::to_string(body.size())},
                                                        {"x-amz-acl", "private"}};
    // Each form stores its own object, so a fault in one cannot be hidden by the other having
    // written the same file.
    EXPECT_EQ(Put(oss, OssHeaders(c, oss, body, "private", c.secret), body), 200);
    EXPECT_EQ(Put(aws, SigV4Headers(c, "PUT", aws, awsHeaders, "20270101T080000Z"), body), 200);
    EXPECT_EQ(m_Storage->Object("0f8fad5b-d9cb-469f-a165-70867728950e.png"), body);
    EXPECT_EQ(m_Storage->Object("7c9e6679-7425-40de-944b-e07fc1f90ae7.png"), body);
    const fs::path file = m_Store / "storage" / "zelvo-resource-cn" / "dirudu-test" / "korvi" / "report" /
                          "0f8fad5b-d9cb-469f-a165-70867728950e.png";
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // Masks the bits for group and others: mode 0600 leaves 0, whereas 0644 would leave 044 and
    // fail.
    EXPECT_EQ(info.st_mode & 077, 0u) << "the file is the services' own";

    std::map<std::string, std::string> publicAcl = awsHeaders;
    publicAcl["x-amz-acl"] = "public-read";
    const std::string other = c.uploadPath + "/other.png";
    // Each entry differs from an acceptable request in one respect, and all of them aim at the
    // same object. A single check afterwards then shows that none of them stored anything.
    const struct {
        const char* fault;
        httplib::Headers headers;
    } refused[] = {
        {"wrong secret", OssHeaders(c, other, body, "private", c.secret + "x")},
        {"signed for another object", OssHeaders(c, oss, body, "private", c.secret)},
        {"public ACL, signed", OssHeaders(c, other, body, "public-read", c.secret)},
        {"public ACL, signed (v4)", SigV4Headers(c, "PUT", other, publicAcl, "20270101T080000Z")},
        {"an ACL it was not asked to sign", SigV4Headers(c, "PUT", other, {{"content-type", "application/octet-stream"}},
                                                         "20270101T080000Z", "x-amz-acl")},
        {"scope of another day", [&] {
             // Signed for the first of January, then given a date header one second into the
             // second, so the header no longer agrees with the day in the scope. The old value has
             // to be erased first, because Headers can hold several values under one name.
             httplib::Headers h = SigV4Headers(c, "PUT", other, awsHeaders, "20270101T080000Z");
             h.erase("x-amz-date");
             h.emplace("x-amz-date", "20270102T000001Z");
             return h;
         }()},
        {"not signed", {{"Content-Type", "application/octet-stream"}}},
    };
    for (const auto& r : refused) EXPECT_EQ(Put(other, r.headers, body), 403) << r.fault;
    EXPECT_FALSE(m_Storage->Object("other.png"));

    // Unreadable without a signature; a signed read gets the bytes.
    httplib::Client client(m_Server.GetBaseUrl());
    EXPECT_EQ(client.Get(aws)->status, 403);
    const auto read = client.Get(aws, SigV4Headers(c, "GET", aws, {}, "20270101T080000Z"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->status, 200);
    EXPECT_EQ(read->body, body);

    // Fifteen minutes later the credential is refused.
    m_Now += ObjectStorageRoute::kCredentialSeconds;
    EXPECT_EQ(Put(other, OssHeaders(c, other, body, "private", c.secret), body), 403) << "expired";
    EXPECT_EQ(m_Storage->ObjectCount(), 2u);
}

TEST_F(ObjectStorageRouteTest, AnObjectIsReadAndReplacedByTheAccountThatPutItOnly) {
    const Credential owner = Issue(), other = Issue("second-token");
    const std::string key = owner.uploadPath + "/a-report-1.png";
    const std::string body = "\x89PNG the owner's picture";
    ASSERT_EQ(Put(key, OssHeaders(owner, key, body, "private", owner.secret), body), 200);
    EXPECT_EQ(m_Storage->Owner("a-report-1.png"), "zv-10002");

    httplib::Client client(m_Server.GetBaseUrl());
    const auto read = [&](const Credential& c) {
        const auto result = client.Get(key, SigV4Headers(c, "GET", key, {}, "20270101T080000Z"));
        return result ? std::make_pair(result->status, result->body) : std::make_pair(0, std::string());
    };
    EXPECT_EQ(read(other).first, 403) << "a valid signature of another account";
    EXPECT_EQ(read(owner), std::make_pair(200, body));
    const std::string forged = "another picture";
    // The signature is correct for the second account, so the refusal can rest only on who owns
    // the object. Its bytes must be unchanged afterwards.
    EXPECT_EQ(Put(key, OssHeaders(other, key, forged, "private", other.secret), forged), 403);
    EXPECT_EQ(m_Storage->Object("a-report-1.png"), body);
    // The owner replaces its own; the other account's objects are its own.
    EXPECT_EQ(Put(key, OssHeaders(owner, key, forged, "private", owner.secret), forged), 200);
    const std::string its = other.uploadPath + "/b-report-1.png";
    EXPECT_EQ(Put(its, OssHeaders(other, its, body, "private", other.secret), body), 200);
    EXPECT_EQ(m_Storage->Owner("b-report-1.png"), "zv-10003");
    // Still two, since replacing an object does not add one.
    EXPECT_EQ(m_Storage->ObjectCount(), 2u);

    // An object whose owner is not known (kept from before owners were) is nobody's.
    fs::remove(m_Store / "owners" / "zelvo-resource-cn" / "dirudu-test" / "korvi" / "report" / "a-report-1.png");
    EXPECT_EQ(read(owner).first, 403);
}

TEST_F(ObjectStorageRouteTest, OnlyTheStoreTakesBodiesOverTheServersLimit) {
    const Credential c = Issue();
    // Six MiB lies above the 4 MiB that other routes accept, yet the store has to take it.
    const std::string big(6 * 1024 * 1024, 'p');
    const std::string key = c.uploadPath + "/big.png";
    EXPECT_EQ(Put(key, OssHeaders(c, key, big, "private", c.secret), big), 200);
    EXPECT_EQ(m_Storage->Object("big.png")->size(), big.size());
    // Only the heads are sent: the answer comes before any of the body.
    EXPECT_EQ(HeadOnly("POST /echo HTTP/1.1\r\nApplication: dirudu-space\r\nContent-Length: " + std::to_string(big.size()) +
                       "\r\n\r\n"),
              413)
        << "other routes keep 4 MiB";
    // One byte over the store's own maximum. The request carries no signature and still gets 413
    // instead of 403, so the announced length is judged before the signature.
    EXPECT_EQ(HeadOnly("PUT " + key + " HTTP/1.1\r\nContent-Length: " + std::to_string(ObjectStorageRoute::kMaxObjectBytes + 1) +
                       "\r\n\r\n"),
              413);
}

TEST_F(ObjectStorageRouteTest, EachReportIsKeptWithItsReporter) {
    httplib::Client client(m_Server.GetBaseUrl());
    const auto post = [&](const std::string& token, const std::string& body) {
        const auto result = client.Post(ShareReportRoute::kPath, httplib::Headers{{"Authorization", token}}, body, "application/json");
        return result ? result->status : 0;
    };
    // Only the first of the three is kept: the second is valid JSON but no object, and the third
    // comes with a token the server does not know.
    EXPECT_EQ(post("account-token", R"({"cname":"abcdefghij","reportNums":"illegal,fraud"})"), 200);
    EXPECT_EQ(post("account-token", "[1,2]"), 400);
    EXPECT_EQ(post("another-token", R"({"cname":"x"})"), 401);
    const std::vector<nlohmann::json> reports = m_Reports->Reports();
    ASSERT_EQ(reports.size(), 1u);
    // The body names no reporter; the user id comes from the token, and the posted report is
    // stored whole beside it.
    EXPECT_EQ(reports[0]["userId"], "zv-10002");
    EXPECT_EQ(reports[0]["report"]["reportNums"], "illegal,fraud");
    std::lock_guard lock(m_HeardMutex);
    EXPECT_EQ(m_Heard, std::vector<std::string>{"zv-10002"}) << "the listener hears the kept report only";
}

}  // namespace
}  // namespace dirudu
