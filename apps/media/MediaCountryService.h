#pragma once

#include "framework/net/CountryService.h"

namespace dirudu {

// The framework's country service answered by the media centre's CountryGetter.
class MediaCountryService : public CountryService {
public:
    void SendCountryRequest() override;
    bool TryCheckCountryUS(bool& isTvCountry) override;
    bool LookupFailed() override;
};

}  // namespace dirudu
