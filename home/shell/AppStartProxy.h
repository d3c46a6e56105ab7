#pragma once
#include "mvc/Proxy.h"

namespace dirudu {

// The application-start data of the home, registered with the application-start module's facade:
// whether the home is initialised, which the home frame waits for before it refreshes its view.
class AppStartProxy : public mvc::Proxy {
public:
    static constexpr const char* NAME = "AppStartProxy";

    AppStartProxy() : mvc::Proxy(NAME) {}

    // Set once the home is initialised; false from the start of the run.
    static bool& MainMenuInitialized();
};

}  // namespace dirudu
