/*
 * Answers network pings with a HEAD request to a base address. Each BeginPing builds a new ping,
 * which sends its request while being constructed and is then polled through isDone. A probe built
 * with an empty address looks up the shared services address at every ping, so the default probe
 * follows later changes to it. One mutex guards that address and the default probe.
 */
#include "framework/net/ServicesHostProbe.h"

#include "engine/net/WebRequest.h"
#include "framework/http/HttpRequestCore.h"

#include <mutex>

namespace dirudu {

namespace {

std::mutex s_Mutex;
std::string s_ServicesAddress;
std::shared_ptr<INetworkProbe> s_Default;

// A probe answer comes within the detector's 2.2 s or not at all.
constexpr double kProbeTimeoutSeconds = 2.2;

class ServicesHostPing : public INetworkPing {
public:
    explicit ServicesHostPing(const std::string& baseUrl) : m_Request(engine::WebRequest::Head(baseUrl)) {
        m_Request->SetRequestHeader(HttpRequestCore::DEFAULT_HEADER_KEY, HttpRequestCore::DEFAULT_HEADER_VALUE);
        m_Request->SetConnectTimeout(kProbeTimeoutSeconds);
        m_Request->SetTimeout(kProbeTimeoutSeconds);
        m_Request->SetRedirectLimit(0);
        m_Request->SendWebRequest();
    }

    // A reply such as 404 still counts, because the host was reached. A request that ends in any
    // other failure stays false for good, so a caller must bound its own waiting.
    bool isDone() const override {
        if (!m_Request->isDone()) return false;
        const auto result = m_Request->result();
        return result == engine::WebRequest::Result::Success || result == engine::WebRequest::Result::ProtocolError;
    }

private:
    std::unique_ptr<engine::WebRequest> m_Request;
};

}  // namespace

ServicesHostProbe::ServicesHostProbe(std::string baseUrl) : m_BaseUrl(std::move(baseUrl)) {}

std::unique_ptr<INetworkPing> ServicesHostProbe::BeginPing() {
    return std::make_unique<ServicesHostPing>(m_BaseUrl.empty() ? servicesAddress() : m_BaseUrl);
}

void ServicesHostProbe::SetServicesAddress(std::string baseUrl) {
    std::lock_guard lock(s_Mutex);
    s_ServicesAddress = std::move(baseUrl);
}

std::string ServicesHostProbe::servicesAddress() {
    std::lock_guard lock(s_Mutex);
    // Returned as a copy made under the lock, so a caller holds nothing that SetServicesAddress
    // can replace meanwhile.
    return s_ServicesAddress;
}

std::shared_ptr<INetworkProbe> ServicesHostProbe::Default() {
    std::lock_guard lock(s_Mutex);
    // Built at first use, and again after SetDefault(nullptr). The constructor must not call
    // servicesAddress: it would lock this non-recursive mutex twice.
    if (!s_Default) s_Default = std::make_shared<ServicesHostProbe>(std::string());
    return s_Default;
}

void ServicesHostProbe::SetDefault(std::shared_ptr<INetworkProbe> probe) {
    std::lock_guard lock(s_Mutex);
    s_Default = std::move(probe);
}

}  // namespace dirudu
