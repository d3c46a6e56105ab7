#include "apps/share/report/RiskControlScreenShot.h"

#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/PhotoCaptureFrame.h"
#include "sdk/capture/ZVPhotoCapture.h"
#include "sdk/capture/ZVVideoCapture.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

RiskControlScreenShot::RiskControlScreenShot() = default;

RiskControlScreenShot::~RiskControlScreenShot() {
    if (m_PhotoCaptureObject) {
        std::shared_ptr<ZVPhotoCapture> closing = std::move(m_PhotoCaptureObject);
        closing->StopPhotoModeAsync([closing](PhotoCaptureResult) { closing->Dispose(); });
    }
}

void RiskControlScreenShot::TakeAPhoto(bool release, const std::string& fileName) {
    if (m_IsOnPhotoProcess) {
        ZVDebugger::Warning("Currently in the process of taking pictures, Can not take photo .");
        return;
    }
    m_IsRelease = release;
    m_FileName = fileName;
    m_IsOnPhotoProcess = true;
    if (m_PhotoCaptureObject)
        Take();
    else
        Create([this] { Take(); });
}

void RiskControlScreenShot::Create(std::function<void()> onCreated) {
    m_CameraResolution = LargestResolution(ZVPhotoCapture::SupportedResolutions());
    std::weak_ptr<int> alive = m_Alive;
    ZVPhotoCapture::CreateAsync(false, [this, alive, onCreated](std::shared_ptr<ZVPhotoCapture> captureObject) {
        if (!alive.lock()) return;
        if (!captureObject) {
            ZVDebugger::Error("Can not get a captureObject.");
            m_IsOnPhotoProcess = false;
            return;
        }
        m_PhotoCaptureObject = std::move(captureObject);
        ++m_PhotoModeStarts;
        const CameraParameters parameters =
            CameraParameters::WithAlpha(m_CameraResolution.width, m_CameraResolution.height, AudioState::MicAudio);
        m_PhotoCaptureObject->StartPhotoModeAsync(parameters, [this, alive, onCreated](PhotoCaptureResult result) {
            if (alive.lock()) OnPhotoModeStarted(result, onCreated);
        });
    });
}

void RiskControlScreenShot::OnPhotoModeStarted(PhotoCaptureResult result, const std::function<void()>& onCreated) {
    ZVDebugger::Info("Start PhotoMode Async");
    if (result.success()) {
        onCreated();
        return;
    }
    m_IsOnPhotoProcess = false;
    Close();
    ZVDebugger::Error(std::string("Start PhotoMode faild.") +
                      (result.resultType == CaptureResultType::TimeOutError ? "TimeOutError" : "UnknownError"));
}

void RiskControlScreenShot::Take() {
    if (!m_PhotoCaptureObject) {
        m_IsOnPhotoProcess = false;
        return;
    }
    std::weak_ptr<int> alive = m_Alive;
    m_PhotoCaptureObject->TakePhotoAsync([this, alive](PhotoCaptureResult, std::shared_ptr<PhotoCaptureFrame> frame) {
        if (alive.lock()) OnPhoto(frame);
    });
}

void RiskControlScreenShot::OnPhoto(const std::shared_ptr<PhotoCaptureFrame>& frame) {
    if (frame && !frame->data.empty()) {
        engine::Ref<engine::Texture2D> texture = engine::Object::New<engine::Texture2D>(m_CameraResolution.width, m_CameraResolution.height);
        frame->UploadImageDataToTexture(*texture);
        if (OnTakeOver) OnTakeOver(texture, m_FileName);
    } else {
        ZVDebugger::Error("The photo for " + m_FileName + " did not come.");
        if (OnTakeOver) OnTakeOver(nullptr, m_FileName);
    }
    if (m_IsRelease)
        Close();
    else
        m_IsOnPhotoProcess = false;
}

void RiskControlScreenShot::Close() {
    if (!m_PhotoCaptureObject) {
        ZVDebugger::Error("The ZVPhotoCapture has not been created.");
        return;
    }
    std::shared_ptr<ZVPhotoCapture> closing = m_PhotoCaptureObject;
    std::weak_ptr<int> alive = m_Alive;
    closing->StopPhotoModeAsync([this, alive, closing](PhotoCaptureResult result) {
        if (!alive.lock()) return;
        if (!result.success()) {
            ZVDebugger::Error("The ZVPhotoCapture operation faield");
            return;
        }
        closing->Dispose();
        if (m_PhotoCaptureObject == closing) m_PhotoCaptureObject.reset();
        m_IsOnPhotoProcess = false;
    });
}

}  // namespace dirudu
