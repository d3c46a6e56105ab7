#pragma once

#include "framework/modules/Module.h"

namespace dirudu {

// The screen recording tool's module, loaded by the home module; present without the capture
// pipeline.
class VideoRecordModule : public Module {
public:
    static constexpr const char* NAME = "VideoRecordModule";

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
