#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/CaptureTypes.h"
#include "sdk/capture/IEncoder.h"

namespace dirudu {

// Renders the observer camera into one render texture on transparent black and hands each frame
// of it to the encoder; nothing is copied on the way. Main thread only.
class ObserverViewBlender : public IFrameConsumer {
public:
    void Config(engine::Ref<engine::Camera> camera, IEncoder* encoder, const CameraParameters& parameters);
    void OnFrame(const UniversalTextureFrame& frame) override;
    engine::Ref<engine::RenderTexture> BlendTexture() const;
    void Dispose() {}

    int Width = 0;
    int Height = 0;

private:
    engine::Ref<engine::Camera> m_TargetCamera;
    IEncoder* m_Encoder = nullptr;
};

}  // namespace dirudu
