#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "apps/media/data/IpCountry.h"
#include "engine/routine/Routine.h"
#include "sdk/core/SingleTon.h"

namespace dirudu {

// The user's country by IP address, asked of the maker's check-IP endpoint once per request.
// The lookup waits until the glasses session is initialised and the network is reachable; a TV
// country answered becomes the online-video region.
// Main thread; the lookup runs on the shared routine runner. A new engine run starts afresh
// (the lookups of an earlier run ended with it).
class CountryGetter : public SingleTon<CountryGetter> {
public:
    static constexpr const char* CheckIpPath = "/v1/checkip";

    // The check-IP endpoint: the services domain of the shared settings + CheckIpPath.
    std::string url;

    // Starts one lookup and marks the request as sent.
    void SendCountryRequest();
    // Sends the request first when it has not been sent; whether a successful answer has
    // arrived. isTvCountry is set on every call: true unless the phone runs the mainland edition.
    bool TryCheckCountryUS(bool& isTvCountry);
    // Sends the request first when it has not been sent; whether a successful answer has arrived.
    // countryCode is the answer's country, empty before one.
    bool TryGetCountryByIp(std::string& countryCode);
    // One of the countries with the TV widget: US, JP, KR, GB, ES, DE (as written).
    static bool GetIsTvCountry(const std::string& str);

    bool IsSendRequest() { return Sync().m_IsSendRequest; }
    // The last lookup ended without a successful answer; cleared by a new request.
    bool LookupFailed() { return Sync().m_LookupFailed; }
    // The last answer read, when one could be read.
    const std::optional<IpCountry>& CountryData() { return Sync().m_CountryData; }

private:
    CountryGetter& Sync();
    engine::Routine Lookup(std::uint64_t run);

    bool m_IsSendRequest = false;
    bool m_IsReturnResult = false;
    bool m_LookupFailed = false;
    std::optional<IpCountry> m_CountryData;
    std::uint64_t m_Run = 0;
};

}  // namespace dirudu
