// The upload of report screenshots: both stores' signatures and the credential they are made from.
#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>

#include "app/dirudu-services/ObjectStorageRoute.h"
#include "apps/share/engine/AgoraEngine.h"
#include "apps/share/report/AliyunOSSClient.h"
#include "apps/share/report/AwsOSSClient.h"
#include "apps/share/report/ZVOSSClient.h"
#include "apps/share/report/ZVOSSConfig.h"
#include "apps/share/tests/ShareServicesFixture.h"
#include "framework/settings/SharedSettings.h"
#include "intake/tests/support/SignatureOracle.h"

namespace dirudu::sharetest {
namespace {

// Checks the upload of report pictures at two levels. The signing tests fill a client by hand,
// sign for a fixed time and rebuild the signed text and the signature with separate hash helpers,
// so no network is involved. The storage tests send pictures through ZVOSSClient to the loopback
// services, which needs the access token and the upload path set beforehand, and cover both
// editions as well as credentials that cannot be used.
constexpr std::time_t kBeforeMidnight = 1798847999;  // 2027-01-01 23:59:59 UTC
constexpr const char* kName = "0f8fad5b-d9cb-469f-a165-70867728950e.png";

using intake::testing::Base64Of;
using intake::testing::HexOf;
using intake::testing::Hmac;
using intake::testing::Sha256Of;

template <class Client>
Client Filled() {
    // Both clients have the same fields, so one template fills either. The upload path starts with
    // a slash and ends without one; the slash before the file name is added when signing.
    Client client;
    client.accessKeyId = "STS.key";
    client.accessKeySecret = "secret";
    client.securityToken = "token";
    client.region = "eu-central-1";
    client.bucket = "zelvo-resource-cn";
    client.endpoint = "storage.dirudu.example";
    client.uploadPath = "/dirudu-test/korvi/report";
    return client;
}

std::string HeaderOf(const IOSSClient::Headers& headers, const std::string& name) {
    // Names are compared exactly, case included, and the first match wins. A missing header gives
    // an empty string, which then fails the caller's comparison.
    for (const auto& [key, value] : headers)
        if (key == name) return value;
    return {};
}

TEST(ReportStorageSigningTest, TheMainlandStoreSignsTheVerbTypeDatePrivateAclTokenAndResource) {
    AliyunOSSClient client = Filled<AliyunOSSClient>();
    // Signing takes the picture's length but not its bytes, so a made-up 1234 will do.
    const IOSSClient::SignedPut put = client.Sign(kName, 1234, kBeforeMidnight);
    // The empty line after PUT is the place of the Content-MD5, which is not sent. The resource
    // names the bucket in front of the path, while the Host header carries it as a subdomain.
    const std::string expected =
        "PUT\n\napplication/octet-stream\nFri, 01 Jan 2027 23:59:59 GMT\nx-oss-acl:private\nx-oss-security-token:token\n"
        "/zelvo-resource-cn/dirudu-test/korvi/report/" + std::string(kName);
    EXPECT_EQ(put.stringToSign, expected);
    EXPECT_EQ(HeaderOf(put.headers, "Authorization"), "OSS STS.key:" + Base64Of(Hmac(EVP_sha1(), "secret", expected)));
    EXPECT_EQ(HeaderOf(put.headers, "Host"), "zelvo-resource-cn.storage.dirudu.example");
    EXPECT_EQ(HeaderOf(put.headers, "Content-Length"), "1234");
    EXPECT_TRUE(put.url.ends_with("/dirudu-test/korvi/report/" + std::string(kName))) << "a GUID name needs no escaping";
}

TEST(ReportStorageSigningTest, TheOtherStoreSignsVersionFourWithTheScopeOfTheRequestsOwnDay) {
    // Two moments one second apart, on either side of midnight UTC: 20270101T235959Z and
    // 20270102T000000Z. A day taken from anywhere but the signing time would fail one of them.
    for (const std::time_t now : {kBeforeMidnight, kBeforeMidnight + 1}) {
        AwsOSSClient client = Filled<AwsOSSClient>();
        // Sign() has to come first: the request time, scope and canonical request read below are
        // those of the latest signing.
        const IOSSClient::SignedPut put = client.Sign(kName, 1234, now);
        const std::string time = now == kBeforeMidnight ? "20270101T235959Z" : "20270102T000000Z";
        const std::string day = time.substr(0, 8);
        EXPECT_EQ(client.RequestTime(), time);
        EXPECT_EQ(client.CredentialScope(), day + "/eu-central-1/s3/aws4_request") << "the scope's day is the request's";
        // Version four wants the names in lower case and sorted, and the canonical request must
        // list the headers in this same order.
        EXPECT_EQ(client.SignedHeaders(), "content-length;content-type;host;x-amz-acl;x-amz-content-sha256;x-amz-date;x-amz-security-token");
        // The empty line after the path is the empty query string, and the one after the token
        // closes the header block. UNSIGNED-PAYLOAD stands where the body's hash would be, so the
        // signature does not cover the picture's content.
        const std::string canonical = "PUT\n/dirudu-test/korvi/report/" + std::string(kName) +
                                      "\n\ncontent-length:1234\ncontent-type:application/octet-stream\n"
                                      "host:zelvo-resource-cn.storage.dirudu.example\nx-amz-acl:private\n"
                                      "x-amz-content-sha256:UNSIGNED-PAYLOAD\nx-amz-date:" + time +
                                      "\nx-amz-security-token:token\n\n" + client.SignedHeaders() + "\nUNSIGNED-PAYLOAD";
        EXPECT_EQ(client.CanonicalRequest(), canonical);
        const std::string toSign = "AWS4-HMAC-SHA256\n" + time + "\n" + client.CredentialScope() + "\n" + HexOf(Sha256Of(canonical));
        EXPECT_EQ(put.stringToSign, toSign);
        // The signing key is a chain: "AWS4" plus the secret signs the day, and each raw digest,
        // not its hex form, is the key for the next part. The order day, region, service,
        // terminator is fixed.
        std::string key = Hmac(EVP_sha256(), "AWS4secret", day);
        for (const char* part : {"eu-central-1", "s3", "aws4_request"}) key = Hmac(EVP_sha256(), key, part);
        EXPECT_EQ(HeaderOf(put.headers, "Authorization"),
                  "AWS4-HMAC-SHA256 Credential=STS.key/" + client.CredentialScope() + ", SignedHeaders=" + client.SignedHeaders() +
                      ", Signature=" + HexOf(Hmac(EVP_sha256(), key, toSign)));
    }
}

// This device signed in against the loopback services, whose store checks the signatures itself.
class ReportStorageTest : public ShareServicesFixture {
protected:
    void SetUp() override {
        ShareServicesFixture::SetUp();
        AgoraEngine::AccessToken = Phone().Account().Token();
        ZVOSSConfig::UploadPath = "/dirudu-test/korvi/report";
    }
    void TearDown() override {
        AgoraEngine::AccessToken.clear();
        ShareServicesFixture::TearDown();
    }
    // Whether the upload was stored, once it has answered.
    std::optional<bool> Upload(ZVOSSClient& client, const std::string& bytes) {
        // Stays empty until the callback runs, which tells no answer apart from a refusal: an
        // empty optional equals neither true nor false. The callback writes to this local, so the
        // wait has to happen before returning.
        std::optional<bool> stored;
        client.UploadFile(kName, bytes, [&](bool ok, const std::string& key) {
            stored = ok;
            // The key is handed over on failure as well as on success.
            EXPECT_EQ(key, "/dirudu-test/korvi/report/" + std::string(kName));
        });
        EXPECT_TRUE(Until([&] { return stored.has_value(); }));
        return stored;
    }
};

TEST_F(ReportStorageTest, EachEditionsStoreTakesTheSignedPictureUnderTheTemporaryCredential) {
    for (const bool mainland : {true, false}) {
        SCOPED_TRACE(mainland);
        SetRow(SharedSettings::k_IsMainland, mainland ? "true" : "false");
        // The new setting does not have to be visible at once, so it is awaited before a fresh
        // client is made for this edition.
        ASSERT_TRUE(Until([&] { return SharedSettings::IsMainland() == mainland; }));
        ZVOSSClient client;
        EXPECT_EQ(Upload(client, std::string(3000, 'p')), true);
        ASSERT_TRUE(client.ClientProxy());
        // Signs once more with throwaway values just to see the scheme. This relies on
        // Authorization being the last header in the list.
        const std::string scheme = client.ClientProxy()->Sign(kName, 1, kBeforeMidnight).headers.back().second;
        EXPECT_TRUE(scheme.starts_with(mainland ? "OSS " : "AWS4-HMAC-SHA256 ")) << scheme;
        EXPECT_EQ(client.ClientProxy()->bucket, ObjectStorageRoute::kBucket);
        // With an empty secret the log search below would prove nothing.
        ASSERT_FALSE(client.ClientProxy()->accessKeySecret.empty());
        EXPECT_EQ(LinesWith(client.ClientProxy()->accessKeySecret), 0) << "the secret is never logged";
        EXPECT_EQ(LinesWith(client.ClientProxy()->securityToken), 0);
    }
    // One successful PUT for each of the two editions.
    EXPECT_EQ(LinesWith("UploadCallback: StatusCode 200"), 2);
}

TEST_F(ReportStorageTest, ARefusedOrUnreadableCredentialSendsNoPictureAndTellsTheCaller) {
    // The first two replies arrive with status 200 but hold no credential, and these account for
    // the two log lines counted below. The third is refused by its status and adds none.
    const struct {
        const char* name;
        int status;
        const char* body;
    } replies[] = {{"no data", 200, R"({"code":200,"msg":"success"})"},
                   {"not JSON", 200, "<html>gateway</html>"},
                   {"refused", 500, R"({"code":500})"}};
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.name);
        RouteOptions account;
        account.RawToken = true;
        // Each round's route takes over from the one before. The handler keeps a reference to its
        // table row, which is valid because the upload is awaited within this test.
        m_Http.AddRoute(
            "GET", ObjectStorageRoute::kCredentialPath,
            [&reply](const ServiceRequest&, ServiceResponse& response) {
                response.Status = reply.status;
                response.Body = reply.body;
            },
            account);
        ZVOSSClient client;
        EXPECT_EQ(Upload(client, "picture"), false);
    }
    EXPECT_EQ(LinesWith("UploadCallback"), 0) << "no PUT was sent";
    EXPECT_EQ(LinesWith("the credential reply is not a credential"), 2);
    // A reply that fails leaves the configured upload path as it was.
    EXPECT_EQ(ZVOSSConfig::UploadPath, "/dirudu-test/korvi/report");
}

}  // namespace
}  // namespace dirudu::sharetest
