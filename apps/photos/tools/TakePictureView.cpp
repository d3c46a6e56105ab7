/*
 * Takes one shot as a sequence that m_IsPlaying guards from start to answer. Both triggers start
 * CoCapturePhoto, which opens the tool while it waits, checks that a photo is allowed and
 * possible, and requests it. The coroutine ends there; the tool's callback carries on in
 * OnCapturedPhotoToMemory, which saves the picture and drops the preview, or in OnCaptureError if
 * photo mode fails. The ways out that report a result put the state back first and call SendFinish
 * last, so that a listener may start the next shot at once.
 */
#include "apps/photos/tools/TakePictureView.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "apps/photos/tools/CaptureViewParts.h"
#include "apps/photos/tools/PhotoItem.h"
#include "apps/photos/tools/TakePictureTool.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/android/media/NativeMediaActionHelper.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeResources.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/events/CallbackUtil.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/PictureSaveDialog.h"
#include "home/shell/WidgetManager.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/tools/ZVTools.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

namespace {

constexpr const char* kFinishInvoke = "FinishSnapShot";

}  // namespace

void TakePictureView::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(TEMPLATE);
        root->AddComponent<engine::RectTransform>();
        engine::Ref<TakePictureView> view = root->AddComponent<TakePictureView>();
        view->m_KacaSfxSource = root->AddComponent<engine::AudioSource>();
        // The countdown, 1.5 m ahead.
        engine::Ref<engine::SceneObject> number = engine::SceneObject::Create("Number", root->transform());
        number->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 200});
        number->transform()->SetLocalPosition(engine::Vector3(0, 0, 1500));
        engine::Ref<engine::Text> text = number->AddComponent<engine::Text>();
        text->SetFontSize(160);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetRaycastTarget(false);
        view->number = number;
        // The viewfinder corners around the view.
        CaptureViewParts::BuildCorners(root->transform(), nullptr);
        view->photoRenderer = CaptureViewParts::BuildPhotoRenderer(root->transform());
        CaptureViewParts::FinishTemplate(*view, root, VIEW_LAYER);
        return root;
    });
}

void TakePictureView::Start() {
    ZVLogger::Info("TakePictureView start.");
    CallbackUtil::Init();
    if (!m_KacaSfxSource) m_KacaSfxSource = GetComponent<engine::AudioSource>();
    BuildTool();
    if (number) number->SetActive(false);
    if (photoRenderer) {
        photoRenderer->sceneObject()->SetActive(false);
        // The scale is noted before the first drop, and PhotoDrop hands this same value on for
        // each shot.
        m_CachedPhotoScale = photoRenderer->transform()->localScale();
    }
    m_Corners = CaptureViewParts::SetUpCorners(transform());
    if (number) m_TextGui = number->GetComponent<engine::Text>();
}

void TakePictureView::BuildTool() {
    engine::Ref<engine::Sprite> logo = SharedSettings::IsZelvoWren() ? m_WaterMarkLightLogo_X : m_WaterMarkLightLogo;
    BlendMode mode = BlendMode::Blend;
    engine::Vector3 offset(0.12f, -0.083f, 0.1f);
    // This device replaces all three choices together: its own logo, a blend mode with only the
    // virtual content, and an offset that fits the logo there.
    if (CaptureViewParts::IsPlover()) {
        logo = m_WaterMarkAirLogo;
        mode = BlendMode::VirtualOnly;
        offset = engine::Vector3(0.11f, -0.078f, 0.1f);
    }
    engine::Ref<TakePictureView> self(this);
    // The mask is the complement of m_IgnoreLayer: 0 gives a mask with every bit set, and a value
    // with bit 31 set gives one with the bit of VIEW_LAYER clear.
    m_TakePictureTool = TakePictureTool::Builder()
                            .SetLayerMask(~m_IgnoreLayer)
                            .SetResolution({RESOLUTION_WIDTH, RESOLUTION_HEIGHT, 30})
                            .SetMode(mode)
                            .SetOnCapturedDelegate([self](engine::Ref<engine::Texture2D> texture) {
                                if (self) self->OnCapturedPhotoToMemory(texture);
                            })
                            .SetOnErrorDelegate([self] {
                                if (self) self->OnCaptureError();
                            })
                            .SetLogo(logo, engine::Vector3(0.01f, 0.01f, 0.01f), offset)
                            .Create();
}

void TakePictureView::OnEnable() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->AddEventListener(Constant::Event_TakePictureModule_SnapShot,
                              EventCenter::Handler(this, &TakePictureView::TakingPhoto));
    // The handler is kept in a member so that OnDisable can remove the very one that was added.
    m_KeyHandler = ZVEvent<ZVKeyEventInfo>::Handler(this, &TakePictureView::DoubleClickTakingPhoto);
    if (std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem()) device->AddKeyEventListener(m_KeyHandler);
}

void TakePictureView::OnDisable() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_TakePictureModule_SnapShot,
                                 EventCenter::Handler(this, &TakePictureView::TakingPhoto));
    if (std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem()) device->RemoveKeyEventListener(m_KeyHandler);
}

void TakePictureView::OnDestroy() {
    if (m_TakePictureTool && m_TakePictureTool->HasCaptureObject()) m_TakePictureTool->Close();
    // The tool's answers hold a pointer to it; it goes only once none can come.
    m_TakePictureTool.reset();
}

void TakePictureView::TakingPhoto(const std::any&, const EventCenter::Args&) {
    ZVLogger::Info("[TakePicture] TakePhoto: take photo event triggered");
    // A request during a running shot is dropped, not queued, and gets no finish event of its own.
    // The flag is set before the coroutine starts, so a second request cannot slip in between.
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(ANALYTICS_CLICK);
    if (m_Corners) m_Corners->SetActive(true);
    // The handle lets OnCaptureError stop the countdown midway.
    m_Sequence = StartCoroutine(CoCapturePhoto(false));
}

void TakePictureView::DoubleClickTakingPhoto(ZVKeyEventInfo keyEvtInfo) {
    ZVLogger::Info("[TakePicture] DoubleClickTakingPhoto ... ");
    engine::Ref<TakePictureView> self(this);
    // Nothing is decided on the calling thread: m_IsPlaying has no lock, so it is read and written
    // only after the move to the main thread. The key info travels as a copy.
    CallbackUtil::MainThreadCall(Action([self, keyEvtInfo] {
        if (self) self->OnDoubleClickOnMainThread(keyEvtInfo);
    }));
}

void TakePictureView::OnDoubleClickOnMainThread(ZVKeyEventInfo keyEvtInfo) {
    // Other keys and other kinds of press come through the same listener and end here. Unlike
    // TakingPhoto, this path does not switch the corners on.
    if (keyEvtInfo.keyType != ZVKeyType::MULTI_KEY || keyEvtInfo.keyFunc != ZVKeyFunction::DOUBLE_CLICK) return;
    if (m_IsPlaying) return;
    m_IsPlaying = true;
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent(ANALYTICS_CLICK);
    m_Sequence = StartCoroutine(CoCapturePhoto(true));
}

void TakePictureView::OpenUnlessOpen() {
    // IsOpen stays false while photo mode is starting, so Open may be called again then; with a
    // capture object already held, the tool logs an error and returns.
    if (!m_TakePictureTool->IsOpen()) m_TakePictureTool->Open();
}

engine::Routine TakePictureView::CoShortWait() {
    const float started = engine::Time::realtimeSinceStartup();
    OpenUnlessOpen();
    const float opening = engine::Time::realtimeSinceStartup() - started;
    // The wait comes on top of the time Open itself blocked: 0.2 s of opening is followed by 0.5
    // s, 0.8 s by another 0.8 s.
    co_await engine::WaitForSeconds{std::max(0.5f, opening)};
}

engine::Routine TakePictureView::CoCountdown() {
    if (number) number->SetActive(true);
    // Shows 3, 2 and 1 for about a second each, which also gives photo mode time to come up.
    for (int t = 3; t >= 1; --t) {
        if (m_TextGui) m_TextGui->SetText(std::to_string(t));
        const float started = engine::Time::realtimeSinceStartup();
        // Later rounds retry while photo mode is still starting.
        OpenUnlessOpen();
        const float opening = engine::Time::realtimeSinceStartup() - started;
        // Time spent in Open is taken off the round: 0.3 s leaves a wait of 0.7 s, and 1 s or more
        // leaves none, so the next number follows directly.
        if (opening < 1.0f) co_await engine::WaitForSeconds{1.0f - opening};
    }
    if (number) number->SetActive(false);
    // The number gets one frame to disappear before the sequence goes on to the shot.
    co_await engine::NextFrame{};
}

engine::Routine TakePictureView::CoCapturePhoto(bool isClick) {
    ZVLogger::Info("[TakePicture] TakePhoto: 3 seconds countdown start");
    if (isClick) {
        // The flag is written at the first double click only; later ones find it true.
        if (!DataPersistence::Get<bool>(FIRST_DOUBLE_CLICK_KEY, false)) DataPersistence::Set<bool>(FIRST_DOUBLE_CLICK_KEY, true);
        co_await CoShortWait();
    } else {
        co_await CoCountdown();
    }
    if (m_Corners) m_Corners->SetActive(false);
    PauseControllerVisual();
    co_await engine::WaitForSeconds{0.1f};
    // The check stands after the countdown, so that a secure widget opened while it ran also stops
    // the photo.
    if (WidgetManager::Instance().IsAnySecureWidgetOpened()) {
        SuspendCapturePhoto();
        WidgetManager::Instance().ShowCaptureContentInvalidWarning();
        // Every started shot is answered, a refused one too.
        SendFinish(false);
        co_return;
    }
    if (!m_TakePictureTool->IsOpen()) {
        // Photo mode never came up: nothing would answer the photo request.
        ZVLogger::Error("[TakePicture] The ZVPhotoCapture has not been created.");
        FinishCapturePhoto();
        SendFinish(false);
        co_return;
    }
    // The shot is not over here: m_IsPlaying stays true until the tool's callback has led to
    // FinishCapturePhoto.
    m_TakePictureTool->TakeAPhoto();
    PlayShutter();
}

void TakePictureView::PlayShutter() {
    // The photo is already requested at this point, so a missing sound costs a warning and not the
    // shot.
    try {
        const int id = NativeActivity::GetResources().GetIdentifier(SHUTTER_SOUND, "raw", NativeActivity::GetPackageName());
        NativeMediaActionHelper::Instance().Play(id, SHUTTER_VOLUME);
    } catch (const std::exception& e) {
        ZVLogger::Warning(std::string("[TakePicture] Shutter sound: ") + e.what());
    }
}

void TakePictureView::OnCapturedPhotoToMemory(const engine::Ref<engine::Texture2D>& targetTexture) {
    ZVLogger::Info("[TakePicture] Take photo: F");
    if (!targetTexture) {
        ZVLogger::Error("captured targetTexture is null");
        FinishCapturePhoto();
        SendFinish(false);
        return;
    }
    ZVLogger::Info("[TakePicture] Captured targetTexture width:" + std::to_string(targetTexture->width()));
    // The preview takes the texture before it is saved; if saving fails, ClearTexture in
    // FinishCapturePhoto disposes of it.
    if (photoRenderer) photoRenderer->SetTexture(targetTexture);
    if (!SaveTextureAsPNG(targetTexture)) {
        // A photo that was not saved is not shown as saved.
        FinishCapturePhoto();
        SendFinish(false);
        return;
    }
    PhotoDrop();
}

// Runs inside the tool's RaiseError, which closes the tool right afterwards, so this method does
// not call Close. It can come in the middle of the countdown, hence the hiding of number and
// corners.
void TakePictureView::OnCaptureError() {
    ZVLogger::Error("[TakePicture] Capture error.");
    // The sequence stops here, so that a later shot does not meet this one's countdown.
    if (m_Sequence) StopCoroutine(m_Sequence);
    m_Sequence = {};
    if (number) number->SetActive(false);
    if (m_Corners) m_Corners->SetActive(false);
    // The error may come before PauseControllerVisual has run; without the flag, states from an
    // earlier shot would be written back.
    if (m_VisualPaused) ResumeControllerVisual();
    m_IsPlaying = false;
    SendFinish(false);
}

bool TakePictureView::SaveTextureAsPNG(const engine::Ref<engine::Texture2D>& texture) {
    try {
        const std::string name = "Zelvo_Shot_" + std::to_string(ZVTools::GetTimeStamp()) + ".png";
        const std::vector<std::uint8_t> bytes = texture->EncodeToPNG();
        // An empty encoding is thrown into the catch below, so it ends like a refusal by the
        // gallery: logged, with false returned.
        if (bytes.empty()) throw std::runtime_error("no PNG");
        // The size is in whole kilobytes, rounded down: 1500 bytes are logged as 1Kb.
        ZVLogger::Info(std::to_string(bytes.size() / 1024) + "Kb was saved as: " + name);
        m_TakePictureTool->InsertImage(bytes, SAVE_FOLDER, name);
        return true;
    } catch (const std::exception& e) {
        ZVLogger::Error(std::string("[TakePicture] Save picture faild! ") + e.what());
        return false;
    }
}

void TakePictureView::PhotoDrop() {
    m_DroppedPreview = CaptureViewParts::DropPicture(photoRenderer, m_CachedPhotoScale, VIEW_LAYER, DROP_DISTANCE,
                                                     "save_picture_tips_title", "save_picture_tips_message", ALERT_SECONDS);
    if (!m_DroppedPreview) return;
    engine::Ref<TakePictureView> self(this);
    // FINISH_DELAY outlasts the alert by half a second, 3.5 s against 3.0 s. The shot counts as
    // running until then, so new requests are dropped while the preview is up.
    Invoke(kFinishInvoke, [self] {
        if (!self) return;
        self->FinishCapturePhoto();
        self->SendFinish(true);
    }, FINISH_DELAY);
}

void TakePictureView::FinishCapturePhoto() {
    // HasCaptureObject covers a photo mode that is still starting, when IsOpen is false but an
    // object is there to be closed.
    if (m_TakePictureTool->IsOpen() || m_TakePictureTool->HasCaptureObject()) m_TakePictureTool->Close();
    if (photoRenderer) photoRenderer->ClearTexture();
    // A preview the alert did not take stays nowhere.
    if (m_DroppedPreview && photoRenderer && m_DroppedPreview->transform()->parent() == photoRenderer->transform()->parent())
        engine::Object::Destroy(m_DroppedPreview);
    // Dropping the reference leaves a preview that moved to another parent alone and keeps the
    // next shot from judging this one's.
    m_DroppedPreview = nullptr;
    if (m_VisualPaused) ResumeControllerVisual();
    m_IsPlaying = false;
}

// The shorter ending for a shot refused before its photo was requested: there is no texture or
// preview of this shot to clear.
void TakePictureView::SuspendCapturePhoto() {
    if (m_TakePictureTool->IsOpen() || m_TakePictureTool->HasCaptureObject()) m_TakePictureTool->Close();
    if (m_VisualPaused) ResumeControllerVisual();
    m_IsPlaying = false;
}

void TakePictureView::PauseControllerVisual() {
    // Only notes whether laser and reticle are showing and switches neither;
    // ResumeControllerVisual writes the noted values back.
    m_TempLaserVisibleState = ZVInput::LaserVisualActive();
    m_TempReticleVisibleState = ZVInput::ReticleVisualActive();
    m_VisualPaused = true;
}

void TakePictureView::ResumeControllerVisual() {
    ZVInput::SetLaserVisualActive(m_TempLaserVisibleState);
    ZVInput::SetReticleVisualActive(m_TempReticleVisibleState);
    m_VisualPaused = false;
}

void TakePictureView::SendFinish(bool success) {
    // The handle is cleared before the event goes out: a listener may start a new shot during the
    // dispatch, and clearing afterwards would wipe that shot's handle.
    m_Sequence = {};
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_TakePictureModule_SnapShot_Finish, engine::Ref<TakePictureView>(this), success);
}

}  // namespace dirudu
