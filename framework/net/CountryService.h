#pragma once

#include <memory>

namespace dirudu {

// The user's country by IP address, as the framework asks it: the media centre registers its
// country service at start-up. Without one, a request is logged once and no answer arrives.
// Main thread.
class CountryService {
public:
    virtual ~CountryService() = default;
    // Starts one lookup and marks the request as sent.
    virtual void SendCountryRequest() = 0;
    // Sends the request first when it has not been sent; whether a successful answer has
    // arrived. isTvCountry is set on every call.
    virtual bool TryCheckCountryUS(bool& isTvCountry) = 0;
    // Whether the last lookup ended without a successful answer: none arrives before a new request.
    virtual bool LookupFailed() = 0;

    // Replaces the registered service; nullptr removes it.
    static void Register(std::shared_ptr<CountryService> service);
    static void Send();
    // False (no answer) without a registered service.
    static bool TryCheck(bool& isTvCountry);
    // False without a registered service.
    static bool Failed();
};

}  // namespace dirudu
