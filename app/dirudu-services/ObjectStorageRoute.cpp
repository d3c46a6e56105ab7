/*
 * Issues expiring credentials and runs a private object store that accepts requests signed with
 * them in either of two schemes. IssueCredential records a credential under its access key; Put
 * and Get call Refusal, which finds that key, recomputes the signature and names the user it was
 * issued to, and they compare that user with the object's recorded owner. With an empty store
 * folder objects and owners live in memory, otherwise in two parallel file trees. Credentials are
 * held in memory in both cases. m_Mutex guards all of this state, and OwnerLocked expects its
 * caller to hold it.
 */
#include "app/dirudu-services/ObjectStorageRoute.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <sys/stat.h>

#include "app/dirudu-services/ServicesServer.h"
#include "intake/AsciiCase.h"
#include "intake/Digests.h"
#include "intake/RegularFile.h"
#include "intake/TextCodes.h"

namespace dirudu {

namespace fs = std::filesystem;

namespace {

// The success flag follows from the code alone: 200 is true, anything else false. Without data the
// field is a JSON null.
std::string Envelope(int code, const std::string& message, nlohmann::json data = nullptr) {
    return nlohmann::json{{"code", code}, {"msg", message}, {"data", std::move(data)}, {"success", code == 200}}.dump();
}

// Each byte becomes two characters, so RandomHex(12) is 24 long. A failing generator throws, so no
// credential is ever built from the zero-filled buffer.
std::string RandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1) throw std::runtime_error("no random bytes for a credential");
    return intake::Hex(random.data(), random.size());
}

// CRYPTO_memcmp takes the same time wherever the first difference lies, so timing does not show
// how much of a secret matched. It reads a.size() bytes from both sides, hence the length test
// first.
bool Same(const std::string& a, const std::string& b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Lower-cased header names with their first value.
std::map<std::string, std::string> HeadersOf(const ServiceRequest& request) {
    // The map also keeps the names sorted, which Refusal relies on when it joins the x-oss-
    // headers into the text to sign.
    std::map<std::string, std::string> headers;
    for (const auto& [name, value] : request.Headers) headers.emplace(intake::ToLowerAscii(name), value);
    return headers;
}

// A missing header reads as an empty one, so a request without its security token simply fails the
// comparison with the issued token.
std::string HeaderOf(const std::map<std::string, std::string>& headers, const std::string& name) {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
}

// The object's name after the upload path: one plain file name, or nothing.
std::optional<std::string> NameOf(const std::string& path) {
    const std::string prefix = std::string(ObjectStorageRoute::kUploadPath) + "/";
    if (!path.starts_with(prefix)) return std::nullopt;
    const std::string name = path.substr(prefix.size());
    // Refusing a leading dot rules out "." and "..", and the character set has no slash, so the
    // name stays inside the folder FileOf builds.
    const bool safe = !name.empty() && name.front() != '.' && name.size() <= 128 &&
                      std::all_of(name.begin(), name.end(), [](unsigned char c) {
                          // The parameter is unsigned because isalnum is undefined for negative
                          // values, which bytes above 127 would be as a signed char.
                          return std::isalnum(c) || c == '-' || c == '_' || c == '.';
                      });
    if (!safe) return std::nullopt;
    return name;
}

std::int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// "Credential=AK/date/region/s3/aws4_request, SignedHeaders=a;b, Signature=hex" into its parts.
std::map<std::string, std::string> SigV4Parts(const std::string& authorization) {
    // Starts at the space after the scheme name. Each turn skips commas and spaces, takes the text
    // up to the next comma and splits it at its first "="; a key that appears twice keeps its last
    // value.
    std::map<std::string, std::string> parts;
    std::size_t at = authorization.find(' ');
    while (at != std::string::npos && at < authorization.size()) {
        const std::size_t start = authorization.find_first_not_of(" ,", at);
        if (start == std::string::npos) break;
        const std::size_t end = authorization.find(',', start);
        const std::string part = authorization.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (const std::size_t equals = part.find('='); equals != std::string::npos)
            parts[part.substr(0, equals)] = part.substr(equals + 1);
        at = end;
    }
    return parts;
}

// Empty pieces are kept: "a;;b" gives three and an empty text gives one. A missing Credential part
// therefore yields a single piece and fails the five-piece test in Refusal.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

}  // namespace

// An empty clock falls back to the system time; a test on the empty function is needed because
// calling one throws.
ObjectStorageRoute::ObjectStorageRoute(std::string storeFolder, Clock clock)
    : m_Folder(std::move(storeFolder)), m_Clock(clock ? std::move(clock) : Clock(&SystemNow)) {}

std::shared_ptr<ObjectStorageRoute> ObjectStorageRoute::Add(ServicesServer& server, std::string storeFolder, Clock clock) {
    // Each handler holds a copy of the shared pointer, so the route lives as long as any handler
    // does, even if the caller drops the returned one.
    auto route = std::make_shared<ObjectStorageRoute>(std::move(storeFolder), std::move(clock));
    RouteOptions account;
    account.RawToken = true;
    server.AddRoute(
        "GET", kCredentialPath,
        [route](const ServiceRequest& request, ServiceResponse& response) { route->IssueCredential(request, response); }, account);
    // The store checks its own signatures, not the services' header; only it takes large bodies.
    RouteOptions store;
    store.Public = true;
    store.Prefix = true;
    store.MaxBodyBytes = kMaxObjectBytes;
    // The trailing slash matches the prefix that NameOf strips.
    const std::string prefix = std::string(kUploadPath) + "/";
    server.AddRoute(
        "PUT", prefix, [route](const ServiceRequest& request, ServiceResponse& response) { route->Put(request, response); }, store);
    server.AddRoute(
        "GET", prefix, [route](const ServiceRequest& request, ServiceResponse& response) { route->Get(request, response); }, store);
    return route;
}

// The user id that the server put on this request is stored with the credential and later becomes
// the owner of whatever is uploaded with it.
void ObjectStorageRoute::IssueCredential(const ServiceRequest& request, ServiceResponse& response) {
    if (request.GetParam("code") != kCredentialCode) {
        response.Status = 400;
        response.Body = Envelope(400, "unknown credential code");
        return;
    }
    Credential credential;
    credential.AccessKeyId = "STS." + RandomHex(12);
    credential.Secret = RandomHex(24);
    credential.SecurityToken = RandomHex(32);
    credential.UserId = request.UserId;
    credential.ExpireAt = m_Clock() + kCredentialSeconds;
    {
        std::lock_guard lock(m_Mutex);
        // Expired credentials are forgotten as new ones are issued.
        const std::int64_t now = m_Clock();
        // The limit is inclusive, as in Refusal: a credential is already expired in the second
        // equal to ExpireAt. Sweeping here keeps the map from growing with dead entries.
        std::erase_if(m_Credentials, [now](const auto& entry) { return entry.second.ExpireAt <= now; });
        m_Credentials[credential.AccessKeyId] = credential;
    }
    response.Body = Envelope(200, "success",
                             nlohmann::json{{"accessKey", credential.AccessKeyId},
                                            {"secretAccessKey", credential.Secret},
                                            {"securityToken", credential.SecurityToken},
                                            {"region", kRegion},
                                            {"bucket", kBucket},
                                            {"endpoint", kEndpoint},
                                            {"uploadPath", kUploadPath},
                                            {"expiration", credential.ExpireAt}});
}

// Returns an empty string when the request is accepted, otherwise the reason. signer is filled as
// soon as a live credential is found, before the signature is checked, so callers may use it only
// after an empty result.
std::string ObjectStorageRoute::Refusal(const ServiceRequest& request, std::string* signer) const {
    const std::map<std::string, std::string> headers = HeadersOf(request);
    const std::string authorization = HeaderOf(headers, "authorization");
    // Copies the credential out under the lock, so the hashing below runs without it. As the lock
    // is taken here, Put calls Refusal before locking for itself.
    const auto credentialOf = [&](const std::string& id, Credential& found) -> std::string {
        std::lock_guard lock(m_Mutex);
        const auto it = m_Credentials.find(id);
        if (it == m_Credentials.end()) return "unknown access key";
        if (it->second.ExpireAt <= m_Clock()) return "the credential has expired";
        found = it->second;
        if (signer) *signer = found.UserId;
        return {};
    };
    // A missing ACL header is accepted; one that asks for anything other than private is refused
    // before any signature work.
    for (const char* acl : {"x-oss-acl", "x-amz-acl"})
        if (headers.count(acl) && HeaderOf(headers, acl) != "private") return "objects here are private";

    if (authorization.starts_with("OSS ")) {
        const std::string pair = authorization.substr(4);
        // The form is "OSS id:signature". Base64 has no colon, so the last colon is the separator.
        const std::size_t colon = pair.rfind(':');
        if (colon == std::string::npos) return "malformed authorization";
        Credential credential;
        if (std::string why = credentialOf(pair.substr(0, colon), credential); !why.empty()) return why;
        if (!Same(HeaderOf(headers, "x-oss-security-token"), credential.SecurityToken)) return "wrong security token";
        // The positions are fixed: an absent header still contributes its empty line. The sorted
        // x-oss- headers follow, the security token among them, then the bucket and path. Any
        // change of order or line breaks makes every signature differ from the client's.
        std::string toSign = request.Method + "\n" + HeaderOf(headers, "content-md5") + "\n" + HeaderOf(headers, "content-type") +
                             "\n" + HeaderOf(headers, "date") + "\n";
        for (const auto& [name, value] : headers)
            if (name.starts_with("x-oss-")) toSign += name + ":" + value + "\n";
        toSign += "/" + std::string(kBucket) + request.Path;
        if (!Same(intake::Base64(intake::HmacSha1(credential.Secret, toSign)), pair.substr(colon + 1))) return "signature mismatch";
        return {};
    }

    if (authorization.starts_with("AWS4-HMAC-SHA256 ")) {
        const std::map<std::string, std::string> parts = SigV4Parts(authorization);
        const auto part = [&](const char* name) {
            const auto it = parts.find(name);
            return it == parts.end() ? std::string() : it->second;
        };
        const std::vector<std::string> scope = Split(part("Credential"), '/');
        // The pieces are access key, date, region, service and terminator. Checking the count
        // first makes the indexes used from here on valid.
        if (scope.size() != 5 || scope[3] != "s3" || scope[4] != "aws4_request") return "malformed credential scope";
        Credential credential;
        if (std::string why = credentialOf(scope[0], credential); !why.empty()) return why;
        if (!Same(HeaderOf(headers, "x-amz-security-token"), credential.SecurityToken)) return "wrong security token";
        const std::string date = HeaderOf(headers, "x-amz-date");
        // The timestamp has the form yyyyMMddTHHmmssZ, 16 characters. Its first eight must equal
        // the scope's date, because the signing key below is derived from that date.
        if (date.size() != 16 || date.substr(0, 8) != scope[1]) return "the scope's date is not the request's";
        if (scope[2] != kRegion) return "wrong region";
        const std::string signedList = part("SignedHeaders");
        const std::vector<std::string> signedNames = Split(signedList, ';');
        const std::set<std::string> named(signedNames.begin(), signedNames.end());
        // A header left out of the signed list could change without changing the signature, so
        // these four and every x-amz- header present must be named in it.
        for (const char* needed : {"host", "x-amz-date", "x-amz-security-token", "x-amz-content-sha256"})
            if (!named.count(needed)) return std::string("the header ") + needed + " is not signed";
        for (const auto& [name, value] : headers)
            if (name.starts_with("x-amz-") && !named.count(name)) return "the header " + name + " is not signed";
        const std::string payload = HeaderOf(headers, "x-amz-content-sha256");
        // The canonical text holds only this header's value, not the body, so comparing it with
        // the body's own hash is what ties the body to the signature. The literal UNSIGNED-PAYLOAD
        // declares that the body is not covered.
        if (payload != "UNSIGNED-PAYLOAD" && payload != intake::Sha256Hex(request.Body)) return "wrong payload hash";
        // Method, path with its slashes kept, and an empty query line. The headers follow in the
        // order the client listed them, then a blank line, the list itself and the payload value.
        std::string canonical = request.Method + "\n" + intake::PercentEncode(request.Path, "/") + "\n\n";
        for (const std::string& name : signedNames) canonical += name + ":" + HeaderOf(headers, name) + "\n";
        canonical += "\n" + signedList + "\n" + payload;
        const std::string scopeText = scope[1] + "/" + scope[2] + "/s3/aws4_request";
        const std::string toSign = "AWS4-HMAC-SHA256\n" + date + "\n" + scopeText + "\n" + intake::Sha256Hex(canonical);
        // Each result is the key of the next step: date, region, service, terminator. The final
        // key thus works for one day and one region, and the secret itself never signs a request
        // directly.
        std::string key = intake::HmacSha256("AWS4" + credential.Secret, scope[1]);
        key = intake::HmacSha256(key, scope[2]);
        key = intake::HmacSha256(key, "s3");
        key = intake::HmacSha256(key, "aws4_request");
        const std::string expected = intake::HmacSha256(key, toSign);
        if (!Same(intake::Hex(expected), part("Signature")))
            return "signature mismatch";
        return {};
    }
    // Reached when neither scheme's prefix matched; a missing header and a foreign scheme get
    // different reasons.
    return authorization.empty() ? "the request is not signed" : "unknown authorization scheme";
}

// relative_path drops a leading slash; with an absolute right-hand side, operator/ would discard
// the store folder and start again from the root.
std::string ObjectStorageRoute::FileOf(const std::string& name) const {
    return (fs::path(m_Folder) / "storage" / kBucket / fs::path(kUploadPath).relative_path() / name).string();
}

// Mirrors FileOf under "owners", so owner files share the object's name yet are not counted by
// ObjectCount.
std::string ObjectStorageRoute::OwnerFileOf(const std::string& name) const {
    return (fs::path(m_Folder) / "owners" / kBucket / fs::path(kUploadPath).relative_path() / name).string();
}

// Must be called with m_Mutex held. A missing owner and an empty one both give no value, which
// compares unequal to every signer.
std::optional<std::string> ObjectStorageRoute::OwnerLocked(const std::string& name) const {
    if (m_Folder.empty()) {
        const auto found = m_Memory.find(name);
        if (found == m_Memory.end() || found->second.Owner.empty()) return std::nullopt;
        return found->second.Owner;
    }
    intake::FileText read = intake::ReadRegularFile(OwnerFileOf(name));
    if (!read || read.text.empty()) return std::nullopt;
    return std::move(read.text);
}

std::optional<std::string> ObjectStorageRoute::Owner(const std::string& name) const {
    std::lock_guard lock(m_Mutex);
    return OwnerLocked(name);
}

namespace {

// Writes a file readable by the services' own user only, whole or not at all.
bool WritePrivately(const fs::path& file, const std::string& bytes) {
    // The error is not examined here because a folder that could not be made shows up as a failed
    // open and write below.
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path part = file.string() + ".part";
    {
        // The inner block closes the stream, which flushes its buffer before the file is renamed.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    ::chmod(part.c_str(), S_IRUSR | S_IWUSR);
    // The part file lies in the same folder, so the rename replaces the target in one step and a
    // reader finds either the old content or the new.
    fs::rename(part, file, ec);
    return !ec;
}

}  // namespace

void ObjectStorageRoute::Put(const ServiceRequest& request, ServiceResponse& response) {
    const std::optional<std::string> name = NameOf(request.Path);
    if (!name) {
        response.Status = 400;
        response.Body = R"({"error":"not an object name"})";
        return;
    }
    std::string signer;
    if (const std::string why = Refusal(request, &signer); !why.empty()) {
        response.Status = 403;
        response.Body = nlohmann::json{{"error", why}}.dump();
        return;
    }
    // Held across the ownership test and the write, so two accounts sending the same new name at
    // once cannot both find it free: the second sees the first one's object.
    std::lock_guard lock(m_Mutex);
    // A name taken by another account stays that account's.
    const bool exists = m_Folder.empty() ? m_Memory.count(*name) > 0 : fs::exists(FileOf(*name));
    // An object with no recorded owner also lands here, as an empty optional differs from any
    // signer. The same account may overwrite its own object.
    if (exists && OwnerLocked(*name) != signer) {
        response.Status = 403;
        response.Body = R"({"error":"the object is another account's"})";
        return;
    }
    // On disk the owner goes first. If the second write fails for a new name, an owner file is
    // left without an object, and the name still counts as free; the other order could leave an
    // object nobody may read or replace.
    if (m_Folder.empty()) {
        m_Memory[*name] = Stored{signer, request.Body};
    } else if (!WritePrivately(OwnerFileOf(*name), signer) || !WritePrivately(FileOf(*name), request.Body)) {
        response.Status = 500;
        response.Body = R"({"error":"the object could not be stored"})";
        return;
    }
    response.Body = "";
    // The tag is the first 32 hex digits of the SHA-256, in the quotes the header's syntax
    // requires. It is not an MD5 of the body.
    response.Headers.emplace("ETag", "\"" + intake::Sha256Hex(request.Body).substr(0, 32) + "\"");
}

// The signature is checked before the lookup, so only a signed request can learn whether a name
// exists. A bad name gets 403 here, where Put answers 400.
void ObjectStorageRoute::Get(const ServiceRequest& request, ServiceResponse& response) const {
    const std::optional<std::string> name = NameOf(request.Path);
    std::string signer;
    if (const std::string why = name ? Refusal(request, &signer) : std::string("not an object name"); !why.empty()) {
        response.Status = 403;
        response.Body = nlohmann::json{{"error", why}}.dump();
        return;
    }
    // Object and Owner each take m_Mutex themselves, so this method does not hold it.
    const std::optional<std::string> bytes = Object(*name);
    if (!bytes) {
        response.Status = 404;
        response.Body = R"({"error":"no such object"})";
        return;
    }
    // Private: the owner's alone, whatever other account signs.
    if (Owner(*name) != signer) {
        response.Status = 403;
        response.Body = R"({"error":"the object is another account's"})";
        return;
    }
    response.Body = *bytes;
    response.ContentType = "application/octet-stream";
}

// No value means the object was not found or could not be read; a zero-length object in memory
// still returns a value.
std::optional<std::string> ObjectStorageRoute::Object(const std::string& name) const {
    std::lock_guard lock(m_Mutex);
    if (m_Folder.empty()) {
        const auto found = m_Memory.find(name);
        if (found == m_Memory.end()) return std::nullopt;
        return found->second.Bytes;
    }
    intake::FileText read = intake::ReadRegularFile(FileOf(name));
    if (!read) return std::nullopt;
    return std::move(read.text);
}

std::size_t ObjectStorageRoute::ObjectCount() const {
    std::lock_guard lock(m_Mutex);
    if (m_Folder.empty()) return m_Memory.size();
    const fs::path folder = fs::path(FileOf("x")).parent_path();
    std::error_code ec;
    std::size_t count = 0;
    // Before the first upload the folder may not exist; the error code overload then yields an
    // empty range and the count is 0. Skipping ".part" leaves out unfinished writes.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() != ".part") ++count;
    return count;
}

}  // namespace dirudu
