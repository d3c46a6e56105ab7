#pragma once

#include "framework/modules/Module.h"

namespace dirudu {

// Sets up the photo facade when the home module loads it (the photo feature is on): the album
// list command and the album proxy.
class PhotoModule : public Module {
public:
    static constexpr const char* NAME = "PhotoModule";

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
