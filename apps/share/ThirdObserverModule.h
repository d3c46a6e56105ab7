#pragma once
#include "framework/modules/Module.h"

namespace dirudu {

// The third-person observer's feature module, loaded by the home module; for now it loads and logs.
class ThirdObserverModule : public Module {
public:
    static constexpr const char* NAME = "ThirdObserverModule";

    // Set while the wearer has accepted an observer through the invitation pop-up and the
    // session's status panel is open. Main thread.
    static inline bool InShareTaking = false;

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
