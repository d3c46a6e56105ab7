/*
 * Routes static country queries to one registered service. Send, TryCheck and Failed all fetch it
 * through Current, which warns on the first call without a service and then stays quiet until
 * Register resets the flag.
 */
#include "framework/net/CountryService.h"

#include <utility>

#include "engine/app/Debug.h"

namespace dirudu {
namespace {

struct Registration {
    std::shared_ptr<CountryService> service;
    bool missingLogged = false;
};

Registration& Registered() {
    static Registration s_Registration;
    return s_Registration;
}

// The permission check polls twice a second; one line says what is missing.
CountryService* Current() {
    Registration& registration = Registered();
    if (!registration.service && !registration.missingLogged) {
        engine::Debug::LogWarning("[CountryService] No country service is registered; the country stays unknown.");
        registration.missingLogged = true;
    }
    return registration.service.get();
}

}  // namespace

void CountryService::Register(std::shared_ptr<CountryService> service) {
    Registered().service = std::move(service);
    // Each registration re-arms the warning, so after a removal with nullptr the next query logs
    // one new line.
    Registered().missingLogged = false;
}

void CountryService::Send() {
    if (CountryService* service = Current()) service->SendCountryRequest();
}

bool CountryService::TryCheck(bool& isTvCountry) {
    CountryService* service = Current();
    // On this path isTvCountry keeps the caller's value; only a service writes it.
    if (!service) return false;
    return service->TryCheckCountryUS(isTvCountry);
}

bool CountryService::Failed() {
    CountryService* service = Current();
    return service && service->LookupFailed();
}

}  // namespace dirudu
