#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/dirudu-services/AccountTokens.h"
#include "app/dirudu-services/ServicesServer.h"
#include "app/dirudu-services/VendorServices.h"

namespace phone {
class Phone;
}

namespace dirudu {

// The loopback services started by the simulator itself, on the address of the companion
// settings' "Domain" row: the same routes and fixtures as dirudu-services, with the phone's
// account token handed over in memory. When the row's port is taken, a free one is used and
// written back into the row, so the settings read afterwards find the services. Beside the HTTP
// routes run the vendor SDKs' servers (VendorServices) for the phone's account, with the application
// ids of its "imAppId" and "soundAppId" rows and the channel query's credentials of its "soundKey"
// and "soundSecret" rows (drawn at random and written into the rows when empty). The online-video
// data service accepts the keys of the "YoutubeKey" and "YoutubeChannelKey" rows, drawn alike.
class InProcessServices {
public:
    InProcessServices() = default;
    InProcessServices(const InProcessServices&) = delete;
    InProcessServices& operator=(const InProcessServices&) = delete;

    // Whether url is "http://HOST[:PORT][/]" on a loopback host, the only services on this machine.
    static bool IsLoopbackUrl(const std::string& url);
    // Accounts of other phones (second instances run with --services) the services answer beside
    // the phone's own; given before Start.
    void AcceptAccounts(std::vector<AccountToken> accounts) { m_OtherAccounts = std::move(accounts); }
    // False, with the reason in error, when the row names no loopback HTTP address or nothing
    // can be bound.
    bool Start(phone::Phone& phone, std::string& error);
    void Stop() {
        if (m_Server) m_Server->Stop();
        if (m_Vendor) m_Vendor->Stop();
    }
    bool IsRunning() const { return m_Server && m_Server->IsRunning(); }
    // For a second instance: asks the services of another at url, signed in with the phone's
    // token, where their messaging server, channel relay and room server listen; the ports below
    // then answer those. False, with the reason in error, when they do not tell.
    bool FindRemote(const std::string& url, const std::string& token, std::string& error);
    std::string BaseUrl() const { return m_Server ? m_Server->GetBaseUrl() : std::string(); }
    // The messaging server's port on the services' host; 0 while it does not run.
    int ImPort() const { return m_Vendor ? m_Vendor->ImPort() : m_Remote.im; }
    // The channel relay's port on the services' host; 0 while it does not run.
    int RtcPort() const { return m_Vendor ? m_Vendor->RtcPort() : m_Remote.rtc; }
    // The room server's port on the services' host and its application id; 0 and empty while it
    // does not run.
    int RoomPort() const { return m_Vendor ? m_Vendor->RoomPort() : m_Remote.room; }
    std::string RoomAppId() const { return m_Vendor ? m_Vendor->RoomAppId() : m_Remote.roomAppId; }

private:
    // A server binds once: a taken port needs a new one.
    std::unique_ptr<ServicesServer> NewServer(phone::Phone& phone, std::string& error);

    std::vector<AccountToken> m_OtherAccounts;
    struct Remote {
        int im = 0;
        int rtc = 0;
        int room = 0;
        std::string roomAppId;
    } m_Remote;
    std::unique_ptr<VendorServices> m_Vendor;
    std::unique_ptr<ServicesServer> m_Server;
};

}  // namespace dirudu
