#pragma once

#include "sdk/capture/CaptureTypes.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/math/NativeResolution.h"

namespace dirudu {

// A source of frames for a capture context: camera frames, or empty frames at a fixed rate.
class AbstractFrameProvider {
public:
    using UpdateImageFrame = ZVEvent<const UniversalTextureFrame&>;

    virtual ~AbstractFrameProvider() = default;

    UpdateImageFrame OnUpdate;

    virtual NativeResolution GetFrameInfo() { return {}; }
    virtual bool IsFrameReady() { return m_IsFrameReady; }
    virtual void Play() {}
    virtual void Stop() {}
    virtual void Release() {}

protected:
    bool m_IsFrameReady = false;
};

}  // namespace dirudu
