/*
 * Start brings up the vendor servers first and the HTTP server second, because the HTTP server
 * takes its accounts and routes from the vendor servers. The phone's companion rows carry the
 * settings both ways: addresses, ids and keys are read from them, and whatever was drawn or
 * rebound at run time is written back. A second instance calls FindRemote instead, which asks a
 * running instance over HTTP and keeps the answered ports in m_Remote. Only loopback addresses get
 * past either path.
 */
#include "app/dirudu/InProcessServices.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <random>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "app/dirudu-services/YoutubeRoute.h"
#include "engine/app/Debug.h"
#include "framework/settings/SharedSettings.h"
#include "intake/JsonDepth.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/app/AccountService.h"
#include "phone/content/CompanionSettings.h"

namespace dirudu {
namespace {

// A key of 32 hexadecimal digits.
std::string RandomKey() {
    std::random_device random;
    std::string key;
    for (int i = 0; i < 4; ++i) {
        // Eight digits and the terminating zero. The padded format keeps leading zeros, so a draw
        // of 0x1f adds "0000001f" and four draws make 32 digits whatever their values.
        char part[9];
        std::snprintf(part, sizeof(part), "%08x", static_cast<unsigned>(random()));
        key += part;
    }
    return key;
}

// The row's key, drawn at random and written into it when empty.
std::string KeyRow(phone::Phone& phone, const char* name) {
    // A missing row and an empty one are treated alike. A key already present is returned
    // unchanged, so clients that hold it still match.
    std::string key = phone.Companion().Get(name).value_or("");
    if (key.empty()) {
        key = RandomKey();
        phone.Control().SetCompanionSetting(name, key);
    }
    return key;
}

struct Address {
    std::string host;
    int port = 80;
};

// "http://host[:port][/]" with a loopback host; nothing for anything else, since only the
// loopback services stand in on this machine.
std::optional<Address> LoopbackAddress(const std::string& url) {
    constexpr std::string_view scheme = "http://";
    if (!url.starts_with(scheme)) return std::nullopt;
    std::string_view rest = std::string_view(url).substr(scheme.size());
    if (rest.ends_with('/')) rest.remove_suffix(1);
    if (rest.find('/') != std::string_view::npos) return std::nullopt;
    Address address;
    // Without a colon this is npos, so substr takes the whole rest as the host and the port stays
    // at 80.
    const std::size_t colon = rest.rfind(':');
    address.host = std::string(rest.substr(0, colon));
    if (colon != std::string_view::npos) {
        const std::string_view port = rest.substr(colon + 1);
        const auto [end, failure] = std::from_chars(port.data(), port.data() + port.size(), address.port);
        // from_chars stops at the first character that is no digit, so the check of end refuses
        // "80a"; "localhost:" fails too, having no digits at all.
        if (failure != std::errc() || end != port.data() + port.size() || address.port < 1 || address.port > 65535)
            return std::nullopt;
    }
    if (address.host != "127.0.0.1" && address.host != "localhost") return std::nullopt;
    return address;
}

// The decimal application id of a settings row; 0 for none or anything else.
std::int64_t ParseAppId(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters and a number too large for 64 bits both end up as 0, so "12a" does not
    // pass as 12.
    return failure == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

bool InProcessServices::IsLoopbackUrl(const std::string& url) { return LoopbackAddress(url).has_value(); }

bool InProcessServices::FindRemote(const std::string& url, const std::string& token, std::string& error) {
    const std::optional<Address> address = LoopbackAddress(url);
    if (!address) {
        error = "'" + url + "' is no loopback HTTP address";
        return false;
    }
    httplib::Client client(address->host == "localhost" ? "127.0.0.1" : address->host, address->port);
    // Both limits are in seconds. The request is synchronous and holds up the caller meanwhile.
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const httplib::Result answer =
        client.Get(VendorServices::kVendorPortsPath, httplib::Headers{{"Authorization", "Bearer " + token}});
    if (!answer || answer->status != 200) {
        error = "the services at " + url + " do not tell their vendor servers (" +
                (answer ? "status " + std::to_string(answer->status) : std::string("no answer")) + ")";
        return false;
    }
    const nlohmann::json ports = intake::TryParseJson(answer->body);
    const auto port = [&ports](const char* name) {
        // An answer that is no object, or a port that is missing, no integer or outside 1 to
        // 65535, becomes 0, the value the port getters also use for a server that does not run.
        const auto it = ports.is_object() ? ports.find(name) : ports.end();
        return it != ports.end() && it->is_number_integer() && *it > 0 && *it < 65536 ? it->get<int>() : 0;
    };
    // The getters read these fields only while m_Vendor is null, so an instance with vendor
    // servers of its own keeps reporting those.
    m_Remote.im = port("im");
    m_Remote.rtc = port("rtc");
    m_Remote.room = port("room");
    const auto app = ports.is_object() ? ports.find("roomAppId") : ports.end();
    m_Remote.roomAppId = app != ports.end() && app->is_string() ? app->get<std::string>() : std::string();
    // The room server is optional: its port may be 0 and its application id empty without failing
    // the call.
    if (m_Remote.im == 0 || m_Remote.rtc == 0) {
        error = "the services at " + url + " answered no messaging or channel port";
        return false;
    }
    return true;
}

bool InProcessServices::Start(phone::Phone& phone, std::string& error) {
    const std::string domain = phone.Companion().Get(SharedSettings::k_Domain).value_or(SharedSettings::DefaultDomain);
    const std::optional<Address> address = LoopbackAddress(domain);
    if (!address) {
        error = "the \"Domain\" row '" + domain + "' is no loopback HTTP address";
        return false;
    }
    const std::string host = address->host == "localhost" ? "127.0.0.1" : address->host;

    // A missing row reads as empty, which the code below takes as "not set".
    const auto row = [&phone](const char* name) { return phone.Companion().Get(name).value_or(""); };
    VendorServices::Options vendor;
    vendor.ImAppId = ParseAppId(row(SharedSettings::k_ImAppId));
    vendor.SoundAppId = row(SharedSettings::k_AgoraAppId);
    vendor.RestKey = row(SharedSettings::k_AgoraCustomerKey);
    vendor.RestSecret = row(SharedSettings::k_AgoraCustomerSecret);
    m_Vendor = std::make_unique<VendorServices>(vendor);
    if (!m_Vendor->Start(0, 0, host)) {
        // Dropping the object makes the port getters fall back to m_Remote instead of asking
        // servers that never started.
        m_Vendor.reset();
        error = "the messaging server or the channel relay cannot be bound on " + host;
        return false;
    }
    // Unset credentials of the channel query were drawn at random: the phone's rows hand them on.
    const std::string credential = m_Vendor->RestCredential();
    // The credential has the form "key:secret", split at its first colon: "ab:cd" gives "ab" and
    // "cd". Each half is written only where its row was empty, so a configured value is never
    // overwritten.
    const std::size_t colon = credential.find(':');
    if (vendor.RestKey.empty()) phone.Control().SetCompanionSetting(SharedSettings::k_AgoraCustomerKey, credential.substr(0, colon));
    if (vendor.RestSecret.empty())
        phone.Control().SetCompanionSetting(SharedSettings::k_AgoraCustomerSecret, credential.substr(colon + 1));

    // This has to come after m_Vendor is set, since NewServer dereferences it to add accounts and
    // routes.
    m_Server = NewServer(phone, error);
    if (!m_Server) return false;
    if (m_Server->Start(address->port, host)) return true;
    // The row's port could not be bound, so a fresh server with the same routes tries port 0,
    // which lets the system choose a free one.
    m_Server = NewServer(phone, error);
    if (!m_Server) return false;
    if (!m_Server->Start(0, host)) {
        m_Server.reset();
        error = "nothing can be bound on " + host;
        return false;
    }
    // The row is rewritten only on this fallback; when its own port was bound, it keeps the form
    // it had.
    phone.Control().SetCompanionSetting(SharedSettings::k_Domain, m_Server->GetBaseUrl());
    return true;
}

std::unique_ptr<ServicesServer> InProcessServices::NewServer(phone::Phone& phone, std::string& error) {
    auto server = std::make_unique<ServicesServer>();
    // What the wearer's account writes (its pet) stays beside the phone's own stores.
    server->SetStoreFolder((phone.DataFolder().parent_path() / "services").string());
    // The owner's log tells when a guest's report has reached the services.
    server->SetShareReportListener([](const std::string& userId) { engine::Debug::Log("[services] share report stored from " + userId); });
    if (!server->LoadRoutes(&error)) return nullptr;
    const std::string userId = phone.Companion().Get(SharedSettings::k_Auth0UserId).value_or("");
    // The user id replaces a missing email row, but not one that is present and empty.
    const std::string email = phone.Companion().Get(SharedSettings::k_Auth0Email).value_or(userId);
    if (userId.empty())
        server->SetBearerToken(phone.Account().Token());
    else
        m_Vendor->AddAccount(*server, phone.Account().Token(), userId, email);
    // These accounts come with a token and a user id only, so the id also fills the email's place.
    for (const AccountToken& other : m_OtherAccounts) m_Vendor->AddAccount(*server, other.Token, other.UserId, other.UserId);
    m_Vendor->AddRoutes(*server);
    // The online-video data service takes the keys of the phone's rows.
    const YoutubeRoute::Keys keys{KeyRow(phone, SharedSettings::k_YoutubeKey), KeyRow(phone, SharedSettings::k_YoutubeChannelKey)};
    if (!YoutubeRoute::Add(*server, ServicesServer::DefaultFixtureFolder() + "/" + YoutubeRoute::kDataFile, keys, error))
        return nullptr;
    return server;
}

}  // namespace dirudu
