#include "app/dirudu-services/VendorServices.h"

#include <chrono>

#include "intake/JsonDepth.h"
#include "intake/TextCodes.h"

namespace dirudu {
namespace {

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string Envelope(int code, const std::string& message, nlohmann::json data, bool success) {
    return nlohmann::json{{"code", code}, {"msg", message}, {"data", std::move(data)}, {"success", success}}.dump();
}

// Compares without stopping at the first difference, so timing tells nothing of the credential.
bool SameText(const std::string& a, const std::string& b) {
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i % (b.empty() ? 1 : b.size())]);
    return difference == 0;
}

void Refuse(ServiceResponse& response, int status, const std::string& message) {
    response.Status = status;
    response.Body = Envelope(status, message, nullptr, false);
}

}  // namespace

VendorServices::VendorServices(Options options)
    : m_Options(std::move(options)),
      m_RestKey(m_Options.RestKey.empty() ? ServiceSigner::RandomSecret().substr(0, 32) : m_Options.RestKey),
      m_RestSecret(m_Options.RestSecret.empty() ? ServiceSigner::RandomSecret() : m_Options.RestSecret),
      m_RoomAppId(m_Options.RoomAppId.empty() ? ServiceSigner::RandomSecret() : m_Options.RoomAppId),
      m_Signer(m_Options.SigningSecret.empty() ? ServiceSigner::RandomSecret() : m_Options.SigningSecret),
      m_Im(m_Signer),
      m_Rtc(m_Signer),
      m_Rooms(m_Signer, m_Options.ImAppId, m_RoomAppId) {}

VendorServices::~VendorServices() { Stop(); }

void VendorServices::AddAccount(ServicesServer& http, const std::string& token, const std::string& userId,
                                const std::string& nickName) {
    http.AddBearerToken(token, userId);
    m_Im.AddUser(userId, nickName);
}

void VendorServices::AddRoutes(ServicesServer& http) {
    RouteOptions bearer;
    bearer.Bearer = true;
    http.AddRoute(
        "POST", kImSignPath,
        [this](const ServiceRequest& request, ServiceResponse& response) {
            if (request.UserId.empty()) return Refuse(response, 401, "the token names no account");
            const std::int64_t expireAt = SystemSeconds() + m_Options.SignatureSeconds;
            const std::string sig = m_Signer.Sign(ImServer::SignedFields(m_Options.ImAppId, request.UserId), expireAt);
            response.Body = Envelope(200, "ok", {{"userSig", sig}, {"expireAt", std::to_string(expireAt)}}, true);
        },
        bearer);
    http.AddRoute(
        "POST", kChannelTokenPath,
        [this](const ServiceRequest& request, ServiceResponse& response) {
            if (request.UserId.empty()) return Refuse(response, 401, "the token names no account");
            const nlohmann::json body = intake::TryParseJson(request.Body);
            const auto channel = body.is_object() ? body.find("channelName") : body.end();
            if (body.is_discarded() || !body.is_object() || channel == body.end() || !channel->is_string() ||
                channel->get<std::string>().empty())
                return Refuse(response, 400, "a channelName is needed");
            const std::int64_t expireAt = SystemSeconds() + m_Options.ChannelTokenSeconds;
            const std::string token =
                m_Signer.Sign(RtcRelay::TokenFields(m_Options.SoundAppId, channel->get<std::string>(), request.UserId), expireAt);
            response.Body = Envelope(200, "ok", {{"expireAt", std::to_string(expireAt)}, {"agoraToken", token}}, true);
        },
        bearer);
    http.AddRoute(
        "GET", kVendorPortsPath,
        [this](const ServiceRequest& request, ServiceResponse& response) {
            if (request.UserId.empty()) return Refuse(response, 401, "the token names no account");
            response.Body = nlohmann::json{{"im", ImPort()}, {"rtc", RtcPort()}, {"room", RoomPort()}, {"roomAppId", RoomAppId()}}.dump();
        },
        bearer);

    RouteOptions rest;
    rest.Public = true;  // the video service's own interface: Basic credentials, no application header
    rest.Prefix = true;
    http.AddRoute(
        "GET", kChannelUserPath,
        [this](const ServiceRequest& request, ServiceResponse& response) {
            const auto refuse = [&](int status, const char* message) {
                response.Status = status;
                response.Body = nlohmann::json{{"success", false}, {"message", message}}.dump();
            };
            if (!SameText(request.GetHeader("Authorization"), "Basic " + intake::Base64(RestCredential())))
                return refuse(401, "invalid credentials");
            const std::string rest = request.Path.substr(std::string_view(kChannelUserPath).size());
            const std::size_t slash = rest.find('/');
            if (slash == std::string::npos || slash == 0 || slash + 1 == rest.size() ||
                rest.find('/', slash + 1) != std::string::npos)
                return refuse(404, "the path needs an application id and a channel");
            const RtcRelay::ChannelInfo info = m_Rtc.QueryChannel(rest.substr(0, slash), rest.substr(slash + 1));
            response.Body = nlohmann::json{{"success", true},
                                           {"data",
                                            {{"channel_exist", info.Exists},
                                             {"mode", 1},
                                             {"total", info.Accounts.size()},
                                             {"users", info.Accounts}}}}
                                .dump();
        },
        rest);
}

bool VendorServices::Start(int imPort, int rtcPort, const std::string& host, int roomPort) {
    return m_Im.Start(imPort, host) && m_Rtc.Start(rtcPort, host) && m_Rooms.Start(roomPort, host);
}

void VendorServices::Stop() {
    m_Im.Stop();
    m_Rtc.Stop();
    m_Rooms.Stop();
}

}  // namespace dirudu
