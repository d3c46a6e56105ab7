#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "apps/photos/tools/CaptureToolBuilder.h"
#include "sdk/capture/CaptureTypes.h"
#include "sdk/capture/ZVVideoCapture.h"

namespace dirudu {

class PhotoCaptureFrame;
class ZVPhotoCapture;

namespace photo {
class NativeGalleryDataProvider;
}

// One reusable snapshot camera: Open makes a photo capture object and starts its photo mode,
// TakeAPhoto hands the next photo to the captured callback as a texture, Close stops the mode and
// disposes the object. Main thread.
class TakePictureTool {
public:
    using CapturedCallback = std::function<void(engine::Ref<engine::Texture2D>)>;
    using ErrorCallback = std::function<void()>;
    // The layer the watermark is drawn on.
    static constexpr int LOGO_LAYER = 16;

    class Builder;

    // Out of line, where the gallery helper it owns is complete.
    TakePictureTool();
    ~TakePictureTool();

    bool IsOpen() const { return m_IsOpened; }
    // Whether a capture object is held (photo mode starting or running).
    bool HasCaptureObject() const { return photoCaptureObject != nullptr; }

    void Open();
    void TakeAPhoto();
    void Close();
    // Stores the bytes as the image filename in the gallery folder foldename; throws what the
    // gallery throws.
    void InsertImage(const std::vector<std::uint8_t>& data, const std::string& foldename, const std::string& filename);

    std::shared_ptr<ZVPhotoCapture> photoCaptureObject;
    engine::Ref<engine::Texture2D> targetTexture;
    CaptureResolution cameraResolution;
    BlendMode mode = BlendMode::Blend;
    engine::Ref<engine::Sprite> spirte;
    engine::Vector3 scale = engine::Vector3::one;
    engine::Vector3 offset;
    int LayerMask = -1;
    std::vector<CapturedCallback> onCapturedPhotoToMemoryDelegate;
    std::vector<ErrorCallback> onError;

private:
    void OnPhotoModeStarted(PhotoCaptureResult result);
    void OnPhotoTaken(const std::shared_ptr<PhotoCaptureFrame>& frame);
    void SetLogo(engine::Camera& camera);
    void RaiseError();

    bool m_IsOpened = false;
    std::unique_ptr<photo::NativeGalleryDataProvider> galleryDataTool;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

class TakePictureTool::Builder
    : public CaptureToolBuilder<TakePictureTool, TakePictureTool::CapturedCallback, &TakePictureTool::onCapturedPhotoToMemoryDelegate> {};

}  // namespace dirudu
