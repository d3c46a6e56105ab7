#pragma once

#include <memory>
#include <string>

#include "mvc/Facade.h"

namespace dirudu {

// The media centre's facade, under the live module's key "LiveModule".
class LiveFacade : public mvc::Facade {
public:
    static constexpr const char* NAME = "LiveModule";

    using mvc::Facade::Facade;

    // The facade of the key, made as the media centre's; none when another kind holds the key.
    static std::shared_ptr<LiveFacade> GetInstance();
};

}  // namespace dirudu
