#pragma once

#include <string>

#include "sdk/capture/CaptureTypes.h"
#include "sdk/capture/ZVVideoCapture.h"

namespace dirudu {

// How the developer stream viewer streams, from "streamingconfig.json" in the SDK's resource
// folder: {"blendMode": n, "resolution": {"width", "height", "refreshRate"}, "useAudio": bool}.
struct StreamingConfig {
    BlendMode blendMode = BlendMode::Blend;
    CaptureResolution resolution{0, 0, 0};
    bool useAudio = false;

    // "blendMode:{0} resolution:{1} useAudio:{2}".
    std::string ToString() const;
    // The record from the file's text; std::runtime_error for text that is not such an object.
    static StreamingConfig Parse(const std::string& text);
};

}  // namespace dirudu
