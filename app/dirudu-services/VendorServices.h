#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/dirudu-services/ImServer.h"
#include "app/dirudu-services/ServiceSigner.h"
#include "app/dirudu-services/ServicesServer.h"

namespace dirudu {

// The vendor SDKs' far end: the messaging server, and the sign-in routes that give an account its
// messaging signature and its channel tokens. Tokens are signed with the secret of the options
// (random when none is given); the secret is never logged.
class VendorServices {
public:
    struct Options {
        std::string SigningSecret;  // empty: a random one
        std::int64_t ImAppId = 0;
        std::string SoundAppId;
        std::int64_t SignatureSeconds = 24 * 3600;  // life of a messaging signature
        std::int64_t ChannelTokenSeconds = 3600;    // life of a channel token
    };

    static constexpr const char* kChannelTokenPath = "/api/thirdparty-sign/v1/rest/agora/sign";
    static constexpr const char* kImSignPath = "/api/thirdparty-sign/v1/rest/im/sign";

    explicit VendorServices(Options options);
    ~VendorServices();
    VendorServices(const VendorServices&) = delete;
    VendorServices& operator=(const VendorServices&) = delete;

    // The fields a channel token signs.
    static std::vector<std::string> ChannelTokenFields(const std::string& appId, const std::string& channel,
                                                       const std::string& account);

    // An account that may sign in: its token goes to the HTTP server, its user to the messaging server.
    void AddAccount(ServicesServer& http, const std::string& token, const std::string& userId,
                    const std::string& nickName);
    // Adds the sign-in routes to `http`.
    void AddRoutes(ServicesServer& http);
    // Starts the messaging server on host:port (0 picks a free port).
    bool Start(int imPort = 0, const std::string& host = "127.0.0.1");
    void Stop();

    int ImPort() const { return m_Im.GetPort(); }
    const ServiceSigner& Signer() const { return m_Signer; }
    ImServer& Im() { return m_Im; }

private:
    const Options m_Options;
    ServiceSigner m_Signer;
    ImServer m_Im;
};

}  // namespace dirudu
