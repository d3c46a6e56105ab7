#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "devtools/sdk_samples/gallery/NativeGalleryDataProvider.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Texture2D.h"
#include "sdk/capture/PhotoCaptureFrame.h"
#include "sdk/capture/ZVPhotoCapture.h"

namespace dirudu {

// The photo sample: each trigger press takes one photo of the glasses' view over the RGB camera,
// shows it on a quad "picture" 3 m ahead of the head and saves it as PNG into the gallery's
// "Screenshots". Every photo makes, uses and disposes its own capture. Main thread.
class PhotoCaptureExample : public engine::Behaviour {
public:
    static constexpr const char* PICTURE_SHADER = "Record/Shaders/CaptureScreen";
    static constexpr const char* FOLDER = "Screenshots";

    void TakeAPhoto();
    void Create(std::function<void(std::shared_ptr<ZVPhotoCapture>)> onCreated);
    void Close();
    void SaveTextureToGallery(const engine::Ref<engine::Texture2D>& texture);

    void OnCapturedPhotoToMemory(PhotoCaptureResult result, const std::shared_ptr<PhotoCaptureFrame>& frame);
    void OnStoppedPhotoMode(PhotoCaptureResult result);

    bool IsOnPhotoProcess() const { return isOnPhotoProcess; }
    const CaptureResolution& CameraResolution() const { return m_CameraResolution; }
    const std::shared_ptr<ZVPhotoCapture>& PhotoCaptureObject() const { return m_PhotoCaptureObject; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartedPhotoMode(PhotoCaptureResult result, const std::shared_ptr<ZVPhotoCapture>& started,
                            const std::function<void(std::shared_ptr<ZVPhotoCapture>)>& onCreated);

    std::shared_ptr<ZVPhotoCapture> m_PhotoCaptureObject;
    CaptureResolution m_CameraResolution;
    bool isOnPhotoProcess = false;
    std::unique_ptr<samples::NativeGalleryDataProvider> galleryDataTool;
    // Callbacks of the capture that come after the component went find it expired.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace dirudu
