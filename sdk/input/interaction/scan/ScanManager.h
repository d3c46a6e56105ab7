#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/files/SceneSingleton.h"
#include "sdk/input/interaction/scan/IScanCallback.h"
#include "tween/Tween.h"

namespace dirudu {

class ZVPointerRaycaster;

// Reads QR codes and opens the web addresses they hold. The phone scan: the phone's screen shows
// the Android side's scanner, whose answers (moved to the main thread) come here. The AR scan:
// the scan camera renders into a 512 × 512 texture that is decoded ten times a second while a frame
// follows the laser cursor; swiping the touch pad resizes the frame and what the camera covers,
// and releasing the trigger outside a swipe ends the scan. An http or https address with a host
// opens in the target web window, or through the web-view module; any other text gives a short
// "not supported" notice. One is placed in the scene. Main thread.
class ScanManager : public SceneSingleton<ScanManager>, public IScanCallback {
public:
    static constexpr int _rtWidth = 512;
    static constexpr int _rtHeight = 512;
    static constexpr float _wait = 0.1f;
    static constexpr float OrthographicSizePerScale = 0.135f;
    static constexpr float MinSwipe = 0.009f;
    static constexpr const char* SuccessSound = "Scan_Successed.wav";
    static constexpr const char* FailureSound = "Scan_Failed.wav";
    static constexpr const char* FailureTextKey = "web_scan_not_support";
    static constexpr float FailureNoticeSeconds = 2.5f;

    // Set in the scene.
    engine::Ref<engine::Camera> scanCamera;
    engine::Ref<engine::SceneObject> imgBorder;
    engine::Ref<engine::Transform> imgBar;

    bool IsScaning() const { return _isScaning; }
    const std::string& QrCode() const { return m_QrCode; }
    engine::Ref<engine::RenderTexture> RenderTarget() const { return renderTexture; }

    // Ignored while a scan runs, also for another window. Without a window the address opens
    // through the web-view module.
    void StartARScan(const engine::Ref<engine::Component>& webWidget);
    void StopARScan();

    // The phone scanner's answers, on the main thread.
    void onBackButtonClick() override;
    void onScanResult(const std::string& result) override;

    // An http or https address (in any case) with a host, and nothing that is not printable.
    static bool IsWebAddress(const std::string& text);
    // Opens the address in the web window, or through the web-view module without one.
    static void OpenUrl(const std::string& url, const engine::Ref<engine::Component>& webWidget);
    static void ShowFailureNotice();
    // Back from the phone's scanner to the application's controller with its menu enabled.
    static void ReturnToController();
    // The phone scan's steps, which need no scan manager in the scene.
    static void HandlePhoneBack();
    static void HandlePhoneResult(const std::string& result);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine ScanRoutine();
    // One attempt on the read-back: true when the scan ended.
    bool TryDecode(engine::Texture2D& texture);
    void SetCursorVisualActive(bool active);

    engine::Ref<engine::RenderTexture> renderTexture;
    // The 24-bit read-back of the render texture, made on the first scan.
    engine::Ref<engine::Texture2D> m_ReadBack;
    engine::Ref<engine::Transform> _cursor;
    engine::Ref<ZVPointerRaycaster> _raycaster;
    bool _isScaning = false;
    std::string m_QrCode;
    engine::Ref<engine::Component> _operateWidget;
    bool _isScaling = false;
    float _scaleVal = 1.0f;
    engine::RoutineHandle m_ScanRoutine;
    bool m_InRoutine = false;
    tween::Tween m_BarTween;
};

}  // namespace dirudu
