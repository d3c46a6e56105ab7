/*
 * Drives one recording through a chain of asynchronous calls on a shared capture object: creation,
 * video mode, file writing, then the stop of the file and the stop of the mode. m_VideoCapture
 * marks the current recording, and an answer that belongs to a replaced object leaves the state
 * alone. Close ends in OnStopped, which disposes the object, clears the state and hands frame and
 * path to the callbacks. Nothing after Open has an effect until an object has been delivered.
 */
#include "apps/photos/tools/VideoRecordTool.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/CompositeFormatter.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/capture/FrameCaptureContext.h"

namespace dirudu {

// m_Alive dies with the tool, so a start answer that comes later finds its weak pointer expired
// and leaves the members alone.
VideoRecordTool::~VideoRecordTool() {
    if (m_VideoCapture) m_VideoCapture->Dispose();
}

void VideoRecordTool::Open() {
    ZVVideoCapture::CreateAsync(false, [this](std::shared_ptr<ZVVideoCapture> capture) {
        if (!capture) {
            ZVLogger::Error("Failed to create VideoCapture Instance!");
            return;
        }
        m_VideoCapture = std::move(capture);
        // Both flags describe the held object. Without this reset a caller waiting for the new
        // mode would read the answer of the previous recording.
        m_VideoModeAnswered = false;
        m_VideoModeStarted = false;
    });
}

void VideoRecordTool::StartVideoCapture() {
    if (!m_VideoCapture) return;
    ZVLogger::Info("Created VideoCapture Instance!");
    // Each side falls back by itself when it is not positive: an unset 0 x 0 becomes 1920 x 1080.
    const CameraParameters parameters =
        CameraParameters::WithAlpha(cameraResolution.width > 0 ? cameraResolution.width : 1920,
                                    cameraResolution.height > 0 ? cameraResolution.height : 1080,
                                    AudioState::ApplicationAndMicAudio, mode);
    // Held weakly, so a pending start does not keep the capture object alive.
    std::weak_ptr<ZVVideoCapture> started = m_VideoCapture;
    m_VideoCapture->StartVideoModeAsync(
        parameters,
        [this, alive = std::weak_ptr<int>(m_Alive), started](VideoCaptureResult result) {
            ZVLogger::Info("Started Video Capture Mode!");
            // The life test comes first because m_VideoCapture is a member and must not be read
            // once the tool is gone. The comparison then drops an answer for a capture that
            // another one has replaced.
            if (alive.lock() && started.lock() == m_VideoCapture) {
                m_VideoModeAnswered = true;
                m_VideoModeStarted = result.success();
            }
            if (result.success()) return;
            // The failure goes out on the bus even when the tool no longer exists, since this
            // needs none of its members.
            if (engine::Ref<EventCenter> bus = EventCenter::Instance())
                bus->DispatchEvent(Constant::Event_VideoRecordModule_RecordFailed, {}, result);
            // A listener of that event may have closed or destroyed the tool, so both tests are
            // repeated before onError is read.
            if (!alive.lock() || started.lock() != m_VideoCapture) return;
            // Iterates over a copy, as a callback may change onError or destroy the tool that owns
            // it.
            const std::vector<OnError> callbacks = onError;
            for (const OnError& callback : callbacks)
                if (callback) callback();
        },
        false);
}

void VideoRecordTool::OnStartedVideoCaptureMode() {
    ZVLogger::Info("Started Video Capture Mode!");
    if (!m_VideoCapture) return;
    // Kept in the member so that Close can hand on the path of the file begun here.
    LastPath = SdcardSavePath();
    m_VideoCapture->StartRecordingAsync(LastPath, [this, alive = std::weak_ptr<int>(m_Alive)](VideoCaptureResult result) {
        ZVLogger::Info("Started Recording Video!");
        if (!alive.lock()) return;
        if (result.success()) VideoRecordEvent.Invoke(true);
    });
    // The start may answer at once and a listener may close the tool in it, hence the second test
    // of the pointer. Mask and watermark are set without waiting for the answer.
    if (FrameCaptureContext* context = m_VideoCapture ? m_VideoCapture->GetContext() : nullptr)
        if (CaptureBehaviourBase* behaviour = context->GetBehaviour())
            if (behaviour->CaptureCamera) {
                behaviour->SetCameraMask(LayerMask);
                SetLogo(*behaviour->CaptureCamera);
            }
}

std::string VideoRecordTool::SdcardSavePath() {
    std::string seconds;
    CompositeFormatter::AppendValue(seconds, FormatArg(engine::Time::time()), "");
    // Leaves a plain run of digits in the name: a time written as 12.5 gives Zelvo_Video_125.mp4.
    std::erase_if(seconds, [](char c) { return c == '.' || c == ':'; });
    const std::string name = "Zelvo_Video_" + seconds + ".mp4";
    return (std::filesystem::path(engine::Application::persistentDataPath()) / name).string();
}

void VideoRecordTool::SetLogo(engine::Camera& camera) {
    if (!spirte) return;
    engine::Ref<engine::SceneObject> logo = engine::SceneObject::Create("logo", camera.transform());
    // offset is in the camera's own axes, with z counted from the near plane so that a positive
    // value keeps the logo from being clipped. With a near plane at 0.3 and offset.z at 0.1 it
    // sits 0.4 ahead.
    logo->transform()->SetLocalPosition(engine::Vector3::forward * (camera.nearClipPlane() + offset.z) +
                                        engine::Vector3::right * offset.x + engine::Vector3::up * offset.y);
    logo->transform()->SetLocalRotation(engine::Quaternion::identity);
    logo->transform()->SetLocalScale(scale);
    logo->AddComponent<engine::SpriteRenderer>()->SetSprite(spirte);
    logo->SetLayer(LOGO_LAYER);
}

engine::Ref<engine::Texture2D> VideoRecordTool::ConvertToTexture2D(const engine::Ref<engine::RenderTexture>& texture) {
    if (!texture) {
        ZVLogger::Error("ConvertToTexture2D failed! Texture is null");
        return nullptr;
    }
    // The caller owns the new texture and has to destroy it.
    engine::Ref<engine::Texture2D> copy =
        engine::Object::New<engine::Texture2D>(texture->width(), texture->height(), engine::TextureFormat::RGBA32, false);
    // ReadPixels copies from the active render texture, so the source is made active for the copy
    // and the earlier one put back; otherwise later drawing or reading would use the wrong target.
    const engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active();
    engine::RenderTexture::SetActive(texture);
    copy->ReadPixels(engine::Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())), 0, 0,
                     false);
    copy->Apply(false);
    engine::RenderTexture::SetActive(previous);
    return copy;
}

void VideoRecordTool::Close() {
    if (!m_VideoCapture) return;
    // The local copies keep the object alive through both stops and tie this path to this
    // recording, whatever the members hold by then.
    std::shared_ptr<ZVVideoCapture> capture = m_VideoCapture;
    const std::string path = LastPath;
    if (!capture->IsRecording()) {
        // Stopped before the file was begun (or after it failed to begin): nothing to hand on.
        capture->StopVideoModeAsync([this, capture, path](VideoCaptureResult) { OnStopped(capture, nullptr, path, false); });
        return;
    }
    ZVLogger::Info("Stop Video Capture!");
    // Taken before the stop is requested, while the preview still belongs to a running recording.
    // It is empty when there is no preview texture.
    engine::Ref<engine::Texture2D> frame = ConvertToTexture2D(capture->PreviewTexture());
    capture->StopRecordingAsync([this, capture, frame, path](VideoCaptureResult stopped) {
        ZVLogger::Info("Stopped Recording Video!");
        // The mode is stopped only after the recording has answered, and the file counts as
        // recorded only if both stops succeed.
        capture->StopVideoModeAsync([this, capture, frame, path, stopped](VideoCaptureResult result) {
            OnStopped(capture, frame, path, stopped.success() && result.success());
        });
    });
}

void VideoRecordTool::OnStopped(const std::shared_ptr<ZVVideoCapture>& capture, const engine::Ref<engine::Texture2D>& frame,
                                const std::string& path, bool recorded) {
    // A second Close during the stops ends up here: the first answer has already emptied
    // m_VideoCapture, so the later one just frees its own frame.
    if (capture != m_VideoCapture) {
        if (frame) engine::Object::Destroy(frame);
        return;
    }
    if (recorded) ZVLogger::Info("Stopped Video Capture Mode,Save file to :" + path);
    m_VideoCapture->Dispose();
    // State is cleared before the callbacks run, so that a callback sees the tool closed and may
    // open the next recording.
    m_VideoCapture.reset();
    m_VideoModeAnswered = false;
    m_VideoModeStarted = false;
    // On success the frame passes to the callbacks; on failure they get none, so it is freed here.
    if (!recorded && frame) engine::Object::Destroy(frame);
    // The encoder has closed the file: only now is it whole.
    const std::vector<OnCapturedVideoDelegate> callbacks = onCapturedVideoToMemoryDelegate;
    for (const OnCapturedVideoDelegate& callback : callbacks)
        if (callback) callback(recorded ? frame : engine::Ref<engine::Texture2D>(), recorded ? path : std::string());
    if (recorded) VideoRecordEvent.Invoke(false);
}

}  // namespace dirudu
