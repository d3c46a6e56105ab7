/*
 * Forwards each call to the CountryGetter singleton and keeps no state, so request flags and
 * answers are shared with the getter's other users.
 */
#include "apps/media/MediaCountryService.h"

#include "apps/media/data/CountryGetter.h"

namespace dirudu {

void MediaCountryService::SendCountryRequest() { CountryGetter::Instance().SendCountryRequest(); }

bool MediaCountryService::TryCheckCountryUS(bool& isTvCountry) {
    return CountryGetter::Instance().TryCheckCountryUS(isTvCountry);
}

bool MediaCountryService::LookupFailed() { return CountryGetter::Instance().LookupFailed(); }

}  // namespace dirudu
