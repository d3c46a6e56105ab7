#pragma once

#include "framework/modules/Module.h"

namespace dirudu {

// The snapshot tool's module, loaded by the home module. The capture pipeline is not built yet:
// the module only marks the tool as present.
class TakePictureModule : public Module {
public:
    static constexpr const char* NAME = "TakePictureModule";

protected:
    void OnLoad() override;
    void OnUnload() override;
};

// The screen recording tool's module, loaded by the home module; as the snapshot tool, present
// without the capture pipeline.
class VideoRecordModule : public Module {
public:
    static constexpr const char* NAME = "VideoRecordModule";

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
