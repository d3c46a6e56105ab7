/*
 * Separates the capture pipeline from the kind of output: the context configures, starts, stops
 * and releases an encoder, while a blender commits finished textures to it.
 */
#pragma once

#include <cstdint>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "sdk/capture/CameraParameters.h"

namespace dirudu {

// Anything the shared native encoder keeps registered.
class IEncoderBase {
public:
    // Virtual, so deleting through this base runs the concrete encoder's destructor.
    virtual ~IEncoderBase() = default;
};

class IEncoder : public IEncoderBase {
public:
    virtual void Config(const CameraParameters& parameters) = 0;
    virtual void Commit(const engine::Ref<engine::RenderTexture>& texture, std::uint64_t timeStamp) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual void Release() = 0;
};

}  // namespace dirudu
