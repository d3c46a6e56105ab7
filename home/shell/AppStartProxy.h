#pragma once

namespace dirudu {

// The application-start data of the home: for now only whether its main menu is initialised,
// which the home frame waits for before it refreshes its view.
class AppStartProxy {
public:
    static bool& MainMenuInitialized();
};

}  // namespace dirudu
