/*
 * Takes a photo through a chain of asynchronous callbacks: create a capture, start photo mode,
 * take the picture, show and save it, then stop photo mode and dispose the capture.
 * isOnPhotoProcess is set when the chain begins, and TakeAPhoto refuses to start while it holds.
 * It is cleared once the capture is disposed, or when creating or starting it fails. Each callback
 * locks m_Alive before it touches the component, which may have gone in the meantime.
 */
#include "devtools/sdk_samples/capture/PhotoCaptureExample.h"

#include <exception>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "foundation/text/StringUtility.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/tools/ZVTools.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

namespace {

const char* ResultName(CaptureResultType type) {
    switch (type) {
    case CaptureResultType::Success: return "Success";
    case CaptureResultType::TimeOutError: return "TimeOutError";
    // Shares the return below, so a value outside the enumerators also reads "UnknownError".
    case CaptureResultType::UnknownError: break;
    }
    return "UnknownError";
}

}  // namespace

void PhotoCaptureExample::Update() {
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) TakeAPhoto();
}

void PhotoCaptureExample::OnDestroy() {
    // Disposes directly instead of through Close, whose disposal waits for a callback that does
    // nothing once m_Alive has expired.
    if (m_PhotoCaptureObject) m_PhotoCaptureObject->Dispose();
    m_PhotoCaptureObject.reset();
}

void PhotoCaptureExample::TakeAPhoto() {
    if (isOnPhotoProcess) {
        ZVDebugger::Warning("Currently in the process of taking pictures, Can not take photo .");
        return;
    }
    isOnPhotoProcess = true;
    std::weak_ptr<int> alive = m_Alive;
    auto take = [this, alive](const std::shared_ptr<ZVPhotoCapture>& capture) {
        if (!alive.lock() || !capture) return;
        capture->TakePhotoAsync([this, alive](PhotoCaptureResult result, std::shared_ptr<PhotoCaptureFrame> frame) {
            if (alive.lock()) OnCapturedPhotoToMemory(result, frame);
        });
    };
    // A capture is already there if, for instance, Create was called directly; it is used as it
    // is, since Create would return without calling take.
    if (m_PhotoCaptureObject)
        take(m_PhotoCaptureObject);
    else
        Create(take);
}

// onCreated runs only after photo mode has started, not when the capture merely exists. It isn't
// called if a capture is already there or a step fails.
void PhotoCaptureExample::Create(std::function<void(std::shared_ptr<ZVPhotoCapture>)> onCreated) {
    if (m_PhotoCaptureObject) {
        ZVDebugger::Info("The ZVPhotoCapture has already been created.");
        return;
    }
    std::weak_ptr<int> alive = m_Alive;
    ZVPhotoCapture::CreateAsync(false, [this, alive, onCreated](std::shared_ptr<ZVPhotoCapture> captureObject) {
        if (!alive.lock()) {
            // Nobody else holds this late capture for the component, so it is disposed here.
            if (captureObject) captureObject->Dispose();
            return;
        }
        // Kept in a member because OnCapturedPhotoToMemory sizes its texture by the same
        // resolution that photo mode is started with.
        m_CameraResolution = LargestResolution(ZVPhotoCapture::SupportedResolutions());
        if (!captureObject) {
            ZVDebugger::Error("Can not get a captureObject.");
            // The next press may try again.
            isOnPhotoProcess = false;
            return;
        }
        m_PhotoCaptureObject = std::move(captureObject);
        const CameraParameters parameters =
            CameraParameters::WithAlpha(m_CameraResolution.width, m_CameraResolution.height, AudioState::MicAudio);
        // The callback keeps its own reference, so the capture object outlives a reset of
        // m_PhotoCaptureObject while the start is pending.
        std::shared_ptr<ZVPhotoCapture> started = m_PhotoCaptureObject;
        started->StartPhotoModeAsync(
            parameters,
            [this, alive, onCreated, started](PhotoCaptureResult result) {
                if (alive.lock()) OnStartedPhotoMode(result, started, onCreated);
            },
            true);
    });
}

void PhotoCaptureExample::OnStartedPhotoMode(PhotoCaptureResult result, const std::shared_ptr<ZVPhotoCapture>& started,
                                             const std::function<void(std::shared_ptr<ZVPhotoCapture>)>& onCreated) {
    ZVDebugger::Info("Start PhotoMode Async");
    if (result.success()) {
        if (onCreated) onCreated(started);
        return;
    }
    isOnPhotoProcess = false;
    // A capture that failed to start still has to go: the callback of Close disposes it, after
    // which a press creates a new one.
    Close();
    ZVDebugger::Error(std::string("Start PhotoMode faild.") + ResultName(result.resultType));
}

void PhotoCaptureExample::OnCapturedPhotoToMemory(PhotoCaptureResult, const std::shared_ptr<PhotoCaptureFrame>& frame) {
    engine::Ref<engine::Texture2D> texture =
        engine::Object::New<engine::Texture2D>(m_CameraResolution.width, m_CameraResolution.height);
    // A missing or empty frame skips only the upload; the quad, the saving and Close still follow.
    if (frame && !frame->data.empty()) frame->UploadImageDataToTexture(*texture);

    engine::Ref<engine::SceneObject> quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
    quad->SetName("picture");
    engine::Ref<engine::Shader> shader = engine::Shader::Find(PICTURE_SHADER);
    if (!shader) shader = engine::Shader::Find("Unlit/Texture");
    engine::Ref<engine::Material> material = engine::Object::New<engine::Material>(shader);
    if (engine::Ref<engine::MeshRenderer> renderer = quad->GetComponent<engine::MeshRenderer>()) renderer->SetMaterial(material);
    const engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    const engine::Ref<engine::Transform> head = tracker ? tracker->centerAnchor : engine::Ref<engine::Transform>();
    // Without a head anchor the quad stays at the position and rotation it was created with.
    if (head) {
        quad->transform()->SetPosition(head->position() + head->forward() * 3.0f);
        quad->transform()->SetRotation(engine::Quaternion::LookRotation(head->forward()));
    }
    // A fixed 16:9 shape (1.6 / 0.9), whatever the camera's resolution.
    quad->transform()->SetLocalScale(engine::Vector3(1.6f, 0.9f, 0.0f));
    material->SetTexture("_MainTex", texture);
    SaveTextureToGallery(texture);
    Close();
}

void PhotoCaptureExample::SaveTextureToGallery(const engine::Ref<engine::Texture2D>& texture) {
    const std::string filename = StringUtility::Format("Zelvo_Shot_{0}.png", ZVTools::GetTimeStamp());
    try {
        const std::vector<std::uint8_t> png = texture->EncodeToPNG();
        ZVDebugger::Info(std::to_string(png.size() / 1024) + "Kb was saved as: " + filename);
        // Made on the first save and kept for later photos.
        if (!galleryDataTool) galleryDataTool = std::make_unique<samples::NativeGalleryDataProvider>();
        galleryDataTool->InsertImage(png, filename, FOLDER);
    } catch (const std::exception&) {
        ZVDebugger::Error("[TakePicture] Save picture faild!");
        throw;
    }
}

// Only requests the stop. m_PhotoCaptureObject stays set until OnStoppedPhotoMode disposes it.
void PhotoCaptureExample::Close() {
    if (!m_PhotoCaptureObject) {
        ZVDebugger::Error("The ZVPhotoCapture has not been created.");
        return;
    }
    std::weak_ptr<int> alive = m_Alive;
    m_PhotoCaptureObject->StopPhotoModeAsync([this, alive](PhotoCaptureResult result) {
        if (alive.lock()) OnStoppedPhotoMode(result);
    });
}

// The result is ignored, so a failed stop also disposes the capture and lets the next press
// through.
void PhotoCaptureExample::OnStoppedPhotoMode(PhotoCaptureResult) {
    if (m_PhotoCaptureObject) m_PhotoCaptureObject->Dispose();
    m_PhotoCaptureObject.reset();
    isOnPhotoProcess = false;
}

}  // namespace dirudu
