#include "app/dirudu-services/VendorServices.h"

#include <chrono>

#include "intake/JsonDepth.h"

namespace dirudu {
namespace {

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string Envelope(int code, const std::string& message, nlohmann::json data, bool success) {
    return nlohmann::json{{"code", code}, {"msg", message}, {"data", std::move(data)}, {"success", success}}.dump();
}

void Refuse(ServiceResponse& response, int status, const std::string& message) {
    response.Status = status;
    response.Body = Envelope(status, message, nullptr, false);
}

}  // namespace

VendorServices::VendorServices(Options options)
    : m_Options(std::move(options)),
      m_Signer(m_Options.SigningSecret.empty() ? ServiceSigner::RandomSecret() : m_Options.SigningSecret),
      m_Im(m_Signer) {}

VendorServices::~VendorServices() { Stop(); }

std::vector<std::string> VendorServices::ChannelTokenFields(const std::string& appId, const std::string& channel,
                                                            const std::string& account) {
    return {"rtc", appId, channel, account};
}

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
                m_Signer.Sign(ChannelTokenFields(m_Options.SoundAppId, channel->get<std::string>(), request.UserId), expireAt);
            response.Body = Envelope(200, "ok", {{"expireAt", std::to_string(expireAt)}, {"agoraToken", token}}, true);
        },
        bearer);
}

bool VendorServices::Start(int imPort, const std::string& host) { return m_Im.Start(imPort, host); }

void VendorServices::Stop() { m_Im.Stop(); }

}  // namespace dirudu
