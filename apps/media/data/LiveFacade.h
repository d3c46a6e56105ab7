#pragma once

#include <memory>
#include <string>

#include "mvc/Facade.h"

namespace dirudu {

class LiveInfoProxy;

// The media centre's facade, under the live module's key "LiveModule".
class LiveFacade : public mvc::Facade {
public:
    static constexpr const char* NAME = "LiveModule";

    using mvc::Facade::Facade;

    // The facade of the key, made as the media centre's; none when another kind holds the key.
    static std::shared_ptr<LiveFacade> GetInstance();
    // The data service of the media centre's facade; none before the facade or the service is made.
    static std::shared_ptr<LiveInfoProxy> InfoProxy();
};

}  // namespace dirudu
