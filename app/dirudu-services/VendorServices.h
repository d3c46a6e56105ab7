#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/dirudu-services/ImServer.h"
#include "app/dirudu-services/RoomServer.h"
#include "app/dirudu-services/RtcRelay.h"
#include "app/dirudu-services/ServiceSigner.h"
#include "app/dirudu-services/ServicesServer.h"

namespace dirudu {

// The vendor SDKs' far end: the messaging server, the channel relay, the room server, the sign-in routes that give an
// account its messaging signature and its channel tokens, and the video service's channel query
// (HTTP Basic with the REST key and secret). Tokens are signed with the secret of the options; the
// secret, key and REST secret are random when not given and never logged.
class VendorServices {
public:
    struct Options {
        std::string SigningSecret;  // empty: a random one
        std::int64_t ImAppId = 0;
        std::string SoundAppId;
        std::string RoomAppId;  // the room service's application id; empty: a random one no client knows
        std::string RestKey;     // empty: a random one
        std::string RestSecret;  // empty: a random one
        std::int64_t SignatureSeconds = 24 * 3600;  // life of a messaging signature
        std::int64_t ChannelTokenSeconds = 3600;    // life of a channel token
    };

    static constexpr const char* kChannelTokenPath = "/api/thirdparty-sign/v1/rest/agora/sign";
    static constexpr const char* kImSignPath = "/api/thirdparty-sign/v1/rest/im/sign";
    // Followed by "{appid}/{channel}".
    static constexpr const char* kChannelUserPath = "/dev/v1/channel/user/";
    // A signed-in account's view of where the vendor servers listen:
    // {"im": port, "rtc": port, "room": port, "roomAppId": id}, so a second phone finds them.
    static constexpr const char* kVendorPortsPath = "/api/dirudu/v1/services/vendor";

    explicit VendorServices(Options options);
    ~VendorServices();
    VendorServices(const VendorServices&) = delete;
    VendorServices& operator=(const VendorServices&) = delete;

    // An account that may sign in: its token goes to the HTTP server, its user to the messaging server.
    void AddAccount(ServicesServer& http, const std::string& token, const std::string& userId,
                    const std::string& nickName);
    // Adds the sign-in routes to `http`.
    void AddRoutes(ServicesServer& http);
    // Starts the messaging server, the channel relay and the room server on host (0 picks a free port).
    bool Start(int imPort = 0, int rtcPort = 0, const std::string& host = "127.0.0.1", int roomPort = 0);
    void Stop();

    int ImPort() const { return m_Im.GetPort(); }
    int RtcPort() const { return m_Rtc.GetPort(); }
    int RoomPort() const { return m_Rooms.GetPort(); }
    const ServiceSigner& Signer() const { return m_Signer; }
    ImServer& Im() { return m_Im; }
    RtcRelay& Rtc() { return m_Rtc; }
    // "key:secret" of the channel query.
    std::string RestCredential() const { return m_RestKey + ":" + m_RestSecret; }
    // The room service's application id, drawn at random when the options give none.
    const std::string& RoomAppId() const { return m_RoomAppId; }

private:
    const Options m_Options;
    const std::string m_RestKey;
    const std::string m_RestSecret;
    const std::string m_RoomAppId;
    ServiceSigner m_Signer;
    ImServer m_Im;
    RtcRelay m_Rtc;
    RoomServer m_Rooms;
};

}  // namespace dirudu
