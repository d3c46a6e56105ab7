/*
 * Drives a photo capture object through a chain of callbacks: Open creates it and starts photo
 * mode, OnPhotoModeStarted sets up the camera and marks the tool open, and only then does
 * TakeAPhoto pass a request on. OnPhotoTaken fills the texture that Open prepared and gives it to
 * the captured callbacks. Close ends the chain, and its effect on the state comes with the answer
 * to the stop request. IsOpen and HasCaptureObject therefore differ while photo mode is starting,
 * and callers have to look at both before closing.
 */
#include "apps/photos/tools/TakePictureTool.h"

#include <stdexcept>

#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/logging/ZVLogger.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/PhotoCaptureFrame.h"
#include "sdk/capture/ZVCameraInitializer.h"
#include "sdk/capture/ZVCaptureBehaviour.h"
#include "sdk/capture/ZVPhotoCapture.h"
#include "sdk/core/device/NativeDevice.h"

namespace dirudu {

namespace {
constexpr const char* kNotCreated = "[TakePicture] The ZVPhotoCapture has not been created.";
}

TakePictureTool::TakePictureTool() = default;

TakePictureTool::~TakePictureTool() {
    if (photoCaptureObject) photoCaptureObject->Dispose();
}

void TakePictureTool::Open() {
    if (photoCaptureObject) {
        ZVLogger::Error("[TakePicture] The ZVPhotoCapture has already been created.");
        return;
    }
    ZVLogger::Info("[TakePicture] Take photo: start to create photoCaptureObject");
    ZVPhotoCapture::CreateAsync(false, [this](std::shared_ptr<ZVPhotoCapture> captureObject) {
        // One texture is made per created object, and OnPhotoTaken takes it away, so a second
        // photo without a new Open reaches the callbacks as null.
        targetTexture = engine::Object::New<engine::Texture2D>(cameraResolution.width, cameraResolution.height);
        photoCaptureObject = std::move(captureObject);
        if (!photoCaptureObject) {
            ZVLogger::Error("[TakePicture] Can not get a captureObject.");
            return;
        }
        ZVLogger::Info("[TakePicture] Take photo: start to activate rgb camera");
        const CameraParameters parameters =
            CameraParameters::WithAlpha(cameraResolution.width, cameraResolution.height, AudioState::MicAudio, mode);
        std::weak_ptr<ZVPhotoCapture> started = photoCaptureObject;
        photoCaptureObject->StartPhotoModeAsync(
            parameters,
            [this, alive = std::weak_ptr<int>(m_Alive), started](PhotoCaptureResult result) {
                // An answer for an object closed in the meantime changes nothing.
                if (!alive.lock() || started.lock() != photoCaptureObject) return;
                OnPhotoModeStarted(result);
            },
            false);
    });
}

void TakePictureTool::OnPhotoModeStarted(PhotoCaptureResult result) {
    // The error callbacks run before Close, so they still find the capture object held and need
    // not close the tool themselves.
    if (!result.success()) {
        RaiseError();
        Close();
        return;
    }
    ZVLogger::Info("[TakePicture] Take photo: Start PhotoMode Async");
    engine::Ref<ZVCaptureBehaviour> behaviour = engine::Object::FindObjectOfType<ZVCaptureBehaviour>();
    // Without a capture behaviour or its camera the tool still opens, but with no layer mask and
    // no logo set.
    if (behaviour && behaviour->CaptureCamera) {
        behaviour->SetCameraMask(LayerMask);
        if (engine::Ref<ZVCameraInitializer> initializer =
                behaviour->CaptureCamera->sceneObject()->GetComponent<ZVCameraInitializer>())
            initializer->SwitchToEyeParam(NativeDevice::LEFT_DISPLAY);
        SetLogo(*behaviour->CaptureCamera);
    }
    m_IsOpened = true;
}

void TakePictureTool::RaiseError() {
    // Looping over a copy lets a callback add or remove entries in onError without upsetting the
    // iteration.
    const std::vector<ErrorCallback> callbacks = onError;
    for (const ErrorCallback& callback : callbacks)
        if (callback) callback();
}

void TakePictureTool::SetLogo(engine::Camera& camera) {
    if (!spirte) return;
    engine::Ref<engine::Transform> parent = camera.transform();
    engine::Ref<engine::SceneObject> logo = engine::SceneObject::Create("logo", parent);
    // The z offset counts from the near clip plane, so a positive one lies beyond it: a plane at
    // 0.3 with offset.z 0.1 puts the logo 0.4 ahead of the camera. A negative offset.y puts it
    // below the centre.
    logo->transform()->SetLocalPosition(engine::Vector3::forward * (camera.nearClipPlane() + offset.z) +
                                        engine::Vector3::right * offset.x + engine::Vector3::up * offset.y);
    logo->transform()->SetLocalRotation(engine::Quaternion::identity);
    logo->transform()->SetLocalScale(scale);
    logo->AddComponent<engine::SpriteRenderer>()->SetSprite(spirte);
    logo->SetLayer(LOGO_LAYER);
}

void TakePictureTool::TakeAPhoto() {
    ZVLogger::Info("[TakePicture] Take photo: start to take photo.");
    // The object exists before its photo mode runs, so both are checked. A refused call only logs
    // and reaches no callback; a caller that needs an answer has to check IsOpen first.
    if (!photoCaptureObject || !m_IsOpened) {
        ZVLogger::Error(kNotCreated);
        return;
    }
    photoCaptureObject->TakePhotoAsync([this, alive = std::weak_ptr<int>(m_Alive)](PhotoCaptureResult,
                                                                                  std::shared_ptr<PhotoCaptureFrame> frame) {
        // m_Alive dies with the tool, so a photo that arrives after its destruction fails this
        // lock and does not touch the freed members.
        if (alive.lock()) OnPhotoTaken(frame);
    });
}

void TakePictureTool::OnPhotoTaken(const std::shared_ptr<PhotoCaptureFrame>& frame) {
    ZVLogger::Info("[TakePicture] Take photo: C");
    // The tool gives its texture away here; from now on the callbacks decide how long it lives.
    engine::Ref<engine::Texture2D> texture = std::move(targetTexture);
    targetTexture = nullptr;
    // A photo that did not come leaves no picture to hand on.
    if (texture && (!frame || frame->data.empty())) texture = nullptr;
    if (texture) frame->UploadImageDataToTexture(*texture);
    const std::vector<CapturedCallback> callbacks = onCapturedPhotoToMemoryDelegate;
    for (const CapturedCallback& callback : callbacks)
        if (callback) callback(texture);
}

void TakePictureTool::Close() {
    if (!photoCaptureObject) {
        ZVLogger::Error(kNotCreated);
        return;
    }
    std::shared_ptr<ZVPhotoCapture> closing = photoCaptureObject;
    // The captured pointer keeps the object alive until the stop is answered, and until then
    // m_IsOpened keeps its value. The result is not looked at: the object is disposed even if
    // stopping failed.
    closing->StopPhotoModeAsync([this, closing](PhotoCaptureResult) {
        // After two Close calls in a row the first answer disposes the object, and the second one
        // finds it gone and only logs.
        if (photoCaptureObject != closing) {
            ZVLogger::Error(kNotCreated);
            return;
        }
        photoCaptureObject->Dispose();
        photoCaptureObject.reset();
        m_IsOpened = false;
    });
}

void TakePictureTool::InsertImage(const std::vector<std::uint8_t>& data, const std::string& foldename,
                                  const std::string& filename) {
    if (!galleryDataTool) galleryDataTool = std::make_unique<photo::NativeGalleryDataProvider>();
    // The provider takes the file name before the folder, the reverse of this method's own order.
    // A refusal becomes an exception, so that the caller has one way of failing to handle.
    if (!galleryDataTool->InsertImageData(data, filename, foldename))
        throw std::runtime_error("the gallery did not take " + filename);
}

}  // namespace dirudu
