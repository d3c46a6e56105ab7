#pragma once

#include "mvc/Proxy.h"

namespace dirudu {

// The media centre's data service of live channels, registered by the live module. The channel
// requests are not built yet; the proxy marks the service as present.
class LiveInfoProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "LiveInfoProxy";

    LiveInfoProxy() : mvc::Proxy(NAME) {}
};

}  // namespace dirudu
