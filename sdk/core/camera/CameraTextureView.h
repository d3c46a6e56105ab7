#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "sdk/core/camera/CameraModelView.h"
#include "sdk/core/camera/CameraTextureFrame.h"

namespace dirudu {

// A camera view shown as one texture at the camera's resolution, without mipmaps, loaded from the
// bytes each frame leaves in RawData. Main thread; needs the glasses' device for the resolution.
class CameraTextureView : public CameraModelView {
public:
    // Stops the view, which forgets the texture and the bytes.
    ~CameraTextureView() override;

    // The texture, made again when it was destroyed.
    engine::Ref<engine::Texture2D> GetTexture();
    // The bytes of the last frame.
    const std::vector<std::uint8_t>& RawData() const { return m_RawData; }
    const CameraTextureFrame& CurrentFrame() const { return m_CurrentFrame; }

    // Called with each frame shown, or nothing.
    std::function<void(const CameraTextureFrame&)> OnUpdate;

protected:
    // A view without a proxy yet.
    CameraTextureView(engine::TextureFormat textureFormat, bool linear);
    // A view of the colour camera's proxy in the given image format.
    CameraTextureView(engine::TextureFormat textureFormat, bool linear, CameraImageFormat imageFormat);

    void MakeTexture();
    // The frame's stamps with the texture become the current frame, handed to OnUpdate.
    void Show(const FrameRawData& frame);
    // Destroys the texture and forgets it and the bytes.
    void OnStopped() override;

    engine::Ref<engine::Texture2D> m_Texture;
    std::vector<std::uint8_t> m_RawData;

private:
    CameraTextureFrame m_CurrentFrame;
    engine::TextureFormat m_TextureFormat;
    bool m_Linear;
};

}  // namespace dirudu
