/*
 * Reads QR codes in two ways and opens those that hold web addresses. Results from the phone's
 * scanner go through HandlePhoneResult, which ends by returning to the controller. The in-scene
 * scan is a coroutine: StartARScan launches it, ScanRoutine calls TryDecode at intervals on what
 * scanCamera drew, and Update lets the user aim, resize or cancel. Both ways share IsWebAddress,
 * OpenUrl and ShowFailureNotice. StopARScan is the one way a scan is wound down, and it restores
 * what the scan changed so that the next can start.
 */
#include "sdk/input/interaction/scan/ScanManager.h"

#include <cctype>
#include <cmath>
#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/app/Debug.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "framework/uikit/LocalizedText.h"
#include "framework/uikit/SoundEffect.h"
#include "imaging/BarcodeReader.h"
#include "intake/AsciiCase.h"
#include "mvc/Facade.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/rendering/EngineExtendedUtility.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "sdk/input/interaction/CustomiseControllerExtendHandler.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/interaction/scan/WebSearchFromHome.h"
#include "sdk/input/laser/BrightLaserReticle.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "tween/TransformTweens.h"

namespace dirudu {

namespace {

const engine::Vector3 kBarRest(0, 70, -100);
const engine::Vector3 kBarEnd(0, -70, -100);

}  // namespace

// Accepts only http or https text with a non-empty host, in any letter case. It checks the form
// alone; nothing is looked up.
bool ScanManager::IsWebAddress(const std::string& text) {
    // Spaces and control characters rule the text out anywhere in it. The unsigned type keeps
    // bytes from 0x80 up, as in UTF-8 text, from comparing as negative and being refused.
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7f) return false;
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return false;
    const std::string scheme = intake::ToLowerAscii(text.substr(0, colon));
    if (scheme != "http" && scheme != "https") return false;
    if (text.compare(colon + 1, 2, "//") != 0) return false;
    // Skips the colon and two slashes: with "http" the colon is at 4 and the host starts at 7. The
    // check above ensures these characters exist, so substr cannot throw.
    const std::size_t hostStart = colon + 3;
    const std::size_t authorityEnd = text.find_first_of("/?#", hostStart);
    std::string authority = text.substr(hostStart, authorityEnd == std::string::npos ? std::string::npos : authorityEnd - hostStart);
    // User data is removed before the port is looked for, because it may contain a colon itself:
    // "u:p@h:80" becomes "h:80" and then "h".
    if (const std::size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    std::string host = authority;
    // A bracketed IPv6 host has colons inside, so it is cut at the bracket and not at the first
    // colon.
    if (!host.empty() && host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string::npos) return false;
        host = host.substr(0, close + 1);
    } else if (const std::size_t port = host.find(':'); port != std::string::npos) {
        const std::string digits = host.substr(port + 1);
        // An empty port passes. The cast matters because isdigit is undefined for negative char
        // values.
        for (char c : digits)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        host.erase(port);
    }
    return !host.empty();
}

void ScanManager::OpenUrl(const std::string& url, const engine::Ref<engine::Component>& webWidget) {
    // Without a window to reuse, the request goes to the web view module as a notification; if
    // there is no facade, nothing opens.
    if (!webWidget) {
        if (const std::shared_ptr<mvc::Facade> facade = FacadeRefer::WebViewFacade())
            facade->SendNotification(Constant::Event_WebViewModule_SearchFromHome,
                                     WebSearchFromHome{url, WebSearchFromHome::OpenAnimation::Normal});
        return;
    }
    InteractionHome::Get()->OpenUrlInWebWindow(webWidget, url);
}

void ScanManager::ShowFailureNotice() {
    MessageDialogRequest request;
    request.message = LocalizedText::GetText(FailureTextKey);
    request.aliveTimeout = FailureNoticeSeconds;
    InteractionHome::Get()->ShowMessageDialog(request);
    SoundEffect::Play(FailureSound, 1.0f, 0.0f, 1.0f, false, nullptr);
}

void ScanManager::ReturnToController() {
    if (const engine::Ref<ZVVirtualDisplayer> displayer = ZVVirtualDisplayer::Inst()) displayer->SwitchToNativeTouchPad();
    CustomiseControllerExtendHandler::SetEnablePopupMenu(true);
}

void ScanManager::onBackButtonClick() { HandlePhoneBack(); }

void ScanManager::onScanResult(const std::string& result) { HandlePhoneResult(result); }

void ScanManager::HandlePhoneBack() {
    engine::Debug::Log("onBackButtonClick .........................");
    ReturnToController();
}

void ScanManager::HandlePhoneResult(const std::string& result) {
    engine::Debug::Log("onScanResult QrCode success .......................... : " + result);
    // The phone's scanner has no web window to reuse, so the empty reference sends the address
    // through the facade.
    if (IsWebAddress(result)) OpenUrl(result, {});
    else ShowFailureNotice();
    ReturnToController();
}

void ScanManager::Start() {
    // The reticle is optional: without it _cursor and _raycaster stay null, and the code that uses
    // them checks for that.
    if (const engine::Ref<BrightLaserReticle> reticle = engine::Object::FindObjectOfType<BrightLaserReticle>()) {
        _cursor = reticle->transform();
        _raycaster = reticle->Raycaster();
    }
    renderTexture = EngineExtendedUtility::CreateRenderTexture(_rtWidth, _rtHeight, 24, engine::RenderTextureFormat::Default,
                                                               false);
    if (imgBorder) imgBorder->SetActive(false);
}

void ScanManager::OnDestroy() {
    // The scan is stopped before the textures are destroyed, since stopping detaches the camera
    // from renderTexture and releases it. The running routine is tested too, for a scan still in
    // its first frame.
    if (_isScaning || m_ScanRoutine.IsRunning()) StopARScan();
    if (renderTexture) engine::Object::Destroy(renderTexture);
    if (m_ReadBack) engine::Object::Destroy(m_ReadBack);
    SceneSingleton<ScanManager>::OnDestroy();
}

void ScanManager::SetCursorVisualActive(bool active) {
    if (!_cursor || _cursor->childCount() == 0) return;
    // Only the first child is hidden, so the cursor's own transform stays active and can still
    // place the border.
    if (const engine::Ref<engine::Transform> visual = _cursor->GetChild(0)) visual->sceneObject()->SetActive(active);
}

void ScanManager::StartARScan(const engine::Ref<engine::Component>& webWidget) {
    // Scanning is marked only after the first end of frame: a running routine counts as well.
    if (_isScaning || m_ScanRoutine.IsRunning()) return;
    // Kept for TryDecode, which opens the address in this window when a code is found.
    _operateWidget = webWidget;
    if (imgBorder) {
        // Placed by hand once, because Update does not move the border until _isScaning is set.
        if (_cursor) imgBorder->transform()->SetPosition(_cursor->position());
        imgBorder->SetActive(true);
    }
    m_ScanRoutine = StartCoroutine(ScanRoutine());
    if (imgBar) {
        // Loops without end, so it runs until StopARScan kills it. Each pass moves the bar from 70
        // down to -70 in one second.
        m_BarTween = tween::LocalMove(imgBar, kBarEnd, 1.0f).SetEase(tween::Ease::Linear).SetLoops(-1, tween::LoopType::Restart);
    }
}

engine::Routine ScanManager::ScanRoutine() {
    SetCursorVisualActive(false);
    // StopARScan releases the texture's surface but keeps the object, so a later scan has to
    // create the surface again.
    if (renderTexture && !renderTexture->IsCreated()) renderTexture->Create();
    if (scanCamera) scanCamera->SetTargetTexture(renderTexture);
    // Waits for the end of the frame so that the camera can draw into the texture before the first
    // read.
    co_await engine::EndOfFrame{};
    _isScaning = true;
    if (!m_ReadBack)
        m_ReadBack = engine::Object::New<engine::Texture2D>(_rtWidth, _rtHeight, engine::TextureFormat::RGB24, false);
    while (m_QrCode.empty()) {
        bool ended = false;
        try {
            // Tells StopARScan that it is being called from the routine's own step. The flag is
            // cleared on the exception path as well; left set, a later cancel from Update would
            // not stop the routine.
            m_InRoutine = true;
            ended = TryDecode(*m_ReadBack);
            m_InRoutine = false;
        } catch (const std::exception& error) {
            m_InRoutine = false;
            engine::Debug::LogWarning(error.what());
        }
        // The loop condition alone would not end the loop after a hit, because StopARScan has
        // already cleared m_QrCode by then; the returned flag does.
        if (ended) break;
        co_await engine::WaitForSeconds{_wait};
    }
}

// Returns true when the scan has been ended, whether or not the code held a web address, and false
// when the routine should try again.
bool ScanManager::TryDecode(engine::Texture2D& texture) {
    if (!renderTexture) return false;
    const engine::Ref<engine::RenderTexture> previous = engine::RenderTexture::active();
    // ReadPixels reads from the active render texture, so ours is made active for the read and the
    // previous one put back for other code.
    engine::RenderTexture::SetActive(renderTexture);
    texture.ReadPixels(engine::Rect(0, 0, _rtWidth, _rtHeight), 0, 0);
    engine::RenderTexture::SetActive(previous);
    const std::optional<imaging::BarcodeReader::Result> result =
        imaging::BarcodeReader::Decode(texture.GetRawTextureData(), _rtWidth, _rtHeight, 3, true);
    if (!result) return false;
    m_QrCode = result->text;
    engine::Debug::Log("scan QrCode success: " + m_QrCode);
    if (!IsWebAddress(m_QrCode)) {
        ShowFailureNotice();
        StopARScan();
        return true;
    }
    // Must come before StopARScan, which clears the m_QrCode passed here by reference.
    OpenUrl(m_QrCode, _operateWidget);
    ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low);
    SoundEffect::Play(SuccessSound, 1.0f, 0.0f, 1.0f, false, nullptr);
    StopARScan();
    return true;
}

void ScanManager::Update() {
    if (!_isScaning) return;
    if (_cursor && imgBorder) {
        const engine::Ref<engine::Transform> frame = imgBorder->transform();
        frame->SetPosition(_cursor->position());
        if (_raycaster) {
            engine::Vector3 forward = _raycaster->transform()->forward();
            // Dropping the height keeps the border upright. When the pointer aims almost straight
            // up or down, too little direction is left for LookRotation, and the last rotation
            // stays.
            forward.y = 0;
            if (forward.SqrMagnitude() > 1e-8f) frame->SetRotation(engine::Quaternion::LookRotation(forward));
        }
    }
    const float deltaX = ZVInput::GetDeltaTouch().x;
    if (ZVInput::IsTouching() && std::fabs(deltaX) >= MinSwipe && imgBorder) {
        // A swipe starts from the border's present scale, then adds each step: from 1.0, a deltaX
        // of 0.2 gives 1.2. The camera's orthographic size grows by the same factor, so the view
        // follows the border.
        if (!_isScaling) {
            _isScaling = true;
            _scaleVal = imgBorder->transform()->localScale().x;
        }
        _scaleVal += deltaX;
        imgBorder->transform()->SetLocalScale(engine::Vector3(_scaleVal, _scaleVal, _scaleVal));
        if (scanCamera) scanCamera->SetOrthographicSize(_scaleVal * OrthographicSizePerScale);
    }
    if (ZVInput::GetButtonUp(ControllerButton::TRIGGER)) {
        // The release that ends a resize only ends the resize; a release without one cancels the
        // scan.
        if (_isScaling) _isScaling = false;
        else StopARScan();
    }
}

void ScanManager::StopARScan() {
    engine::Debug::Log("StopARScan .........................");
    // From inside the routine it simply ends after this step.
    if (!m_InRoutine && m_ScanRoutine.IsRunning()) StopCoroutine(m_ScanRoutine);
    // Dropped in both cases, so the IsRunning test in StartARScan does not see the old routine.
    m_ScanRoutine = {};
    _isScaning = false;
    _isScaling = false;
    m_QrCode.clear();
    if (imgBorder) {
        imgBorder->SetActive(false);
        // The next resize reads its starting value from this scale, so it goes back to one, and
        // the camera size below returns to the value that matches it.
        imgBorder->transform()->SetLocalScale(engine::Vector3::one);
    }
    SetCursorVisualActive(true);
    if (renderTexture) renderTexture->Release();
    if (scanCamera) {
        scanCamera->SetTargetTexture({});
        scanCamera->SetOrthographicSize(OrthographicSizePerScale);
    }
    m_BarTween.Kill();
    // Set after the tween is killed, which would otherwise move the bar again. The next tween
    // starts from this position.
    if (imgBar) imgBar->SetLocalPosition(kBarRest);
}

}  // namespace dirudu
