#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "sdk/capture/CaptureTypes.h"
#include "sdk/capture/ZVVideoCapture.h"

namespace dirudu {

class PhotoCaptureFrame;
class ZVPhotoCapture;

// Screenshots of the glasses' view for a report, at the capture's largest resolution. The capture
// stays in photo mode between screenshots until one is taken with `release`. Main thread.
class RiskControlScreenShot {
public:
    using TakeOver = std::function<void(engine::Ref<engine::Texture2D> texture, const std::string& fileName)>;

    RiskControlScreenShot();
    ~RiskControlScreenShot();

    // Refused (with a warning) while a screenshot is under way.
    void TakeAPhoto(bool release, const std::string& fileName);
    void Close();

    TakeOver OnTakeOver;
    bool isOnPhotoProcess() const { return m_IsOnPhotoProcess; }
    bool HasCapture() const { return static_cast<bool>(m_PhotoCaptureObject); }
    // How often photo mode was started, for the tests of its reuse.
    int PhotoModeStarts() const { return m_PhotoModeStarts; }

private:
    void Create(std::function<void()> onCreated);
    void Take();
    void OnPhotoModeStarted(PhotoCaptureResult result, const std::function<void()>& onCreated);
    void OnPhoto(const std::shared_ptr<PhotoCaptureFrame>& frame);

    std::shared_ptr<ZVPhotoCapture> m_PhotoCaptureObject;
    CaptureResolution m_CameraResolution;
    bool m_IsOnPhotoProcess = false;
    std::string m_FileName;
    bool m_IsRelease = false;
    int m_PhotoModeStarts = 0;
    // Answers that come after the screenshot object went change nothing.
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

}  // namespace dirudu
