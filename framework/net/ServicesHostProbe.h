#pragma once

#include "framework/net/INetworkProbe.h"

#include <memory>
#include <string>

namespace dirudu {

// Probes whether the maker's services host answers: a ping is answered once the host replies
// to a HEAD request of its base address with any HTTP status; a host that cannot be reached
// never answers. The default probe of every NetworkStateSimpleDetector.
class ServicesHostProbe : public INetworkProbe {
public:
    explicit ServicesHostProbe(std::string baseUrl);

    std::unique_ptr<INetworkPing> BeginPing() override;

    // The address of the services host that the default probe asks (set at start-up from the
    // configured services domain); empty: no host, so no ping is ever answered.
    static void SetServicesAddress(std::string baseUrl);
    static std::string servicesAddress();

    // The probe detectors use when they are given none; replaceable (tests script answers).
    static std::shared_ptr<INetworkProbe> Default();
    static void SetDefault(std::shared_ptr<INetworkProbe> probe);

private:
    std::string m_BaseUrl;
};

}  // namespace dirudu
