/*
 * Gives blenders a base whose hooks do nothing: no texture, and frames are ignored until a
 * subclass overrides them. The public BlendMode is read directly by the capture behaviour to place
 * its camera.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/CaptureTypes.h"

namespace dirudu {

class IEncoder;

// Renders the capture camera for each frame and commits the picture to the encoder.
class BlenderBase : public IFrameConsumer {
public:
    virtual engine::Ref<engine::RenderTexture> BlendTexture() const { return {}; }
    virtual void SetBlendTexture(const engine::Ref<engine::RenderTexture>&) {}
    virtual void Init(const engine::Ref<engine::Camera>& camera, IEncoder* encoder, const CameraParameters& parameters) {
        (void)camera, (void)encoder, (void)parameters;
    }
    void OnFrame(const UniversalTextureFrame&) override {}
    virtual void Dispose() {}

    int Width = 0;
    int Height = 0;
    // The type is qualified because the member of the same name hides it inside the class.
    dirudu::BlendMode BlendMode = dirudu::BlendMode::Blend;
    int FrameCount = 0;
};

}  // namespace dirudu
