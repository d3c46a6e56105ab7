/*
 * Takes a recording from the start event to the finish event. A coroutine starts the video mode,
 * counts down and begins the file; the various stops meet in Finish, which closes the tool. The
 * tool then answers through OnCapturedPhotoToMemory, which stores the file and either finishes at
 * once or first shows the last frame. m_IsPlaying stays set over this whole chain and is cleared
 * in SendFinish, while m_Sequence is set during the countdown and so tells Finish whether a file
 * was begun. m_IsEnterMR chooses between the quiet ending and the one with the alert.
 */
#include "apps/photos/tools/VideoRecordView.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "android/bridges/NativeMediaActionSound.h"
#include "apps/photos/photo/NativeGalleryDataProvider.h"
#include "apps/photos/tools/CaptureViewParts.h"
#include "apps/photos/tools/PhotoItem.h"
#include "apps/photos/tools/RecordStatusBar.h"
#include "apps/photos/tools/VideoRecordTool.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/CallbackUtil.h"
#include "framework/settings/Constant.h"
#include "framework/settings/SharedSettings.h"
#include "home/dialogs/PictureSaveDialog.h"
#include "home/shell/main/HomeCenter.h"
#include "sdk/capture/ZVVideoCapture.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/tools/ZVTools.h"
#include "tween/DelayedCall.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

namespace {

constexpr const char* kFinishInvoke = "FinishRecordVideo";
// Seconds between the end of the recording and the drop of its picture.
constexpr float kShowDelay = 0.1f;

engine::Ref<engine::Text> Label(const engine::Ref<engine::Transform>& parent, const char* name, int size) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name, parent);
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({220, 60});
    engine::Ref<engine::Text> text = object->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The text must not catch the pointer in place of what lies around it.
    text->SetRaycastTarget(false);
    return text;
}

// The status bar above the view: the mark, the time left and the stop button.
engine::Ref<RecordStatusBar> BuildStatusBar(const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> bar = engine::SceneObject::Create("RecordStatusBar", parent);
    bar->AddComponent<engine::RectTransform>()->SetSizeDelta({360, 70});
    // In millimetres like the rest of the canvas: 420 up and 1.5 m ahead.
    bar->transform()->SetLocalPosition(engine::Vector3(0, 420, 1500));
    bar->AddComponent<engine::Image>()->SetColor(engine::Color(0.75f, 0.1f, 0.1f, 0.85f));
    engine::Ref<RecordStatusBar> status = bar->AddComponent<RecordStatusBar>();
    engine::Ref<engine::SceneObject> mark = engine::SceneObject::Create("RecordMark", bar->transform());
    mark->AddComponent<engine::RectTransform>()->SetSizeDelta({24, 24});
    mark->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 1));
    // The bar is 360 wide, so it reaches from -180 to 180. The mark covers -162 to -138, the label
    // -110 to 110 and the stop button 125 to 175, which leaves the three apart.
    mark->transform()->SetLocalPosition(engine::Vector3(-150, 0, 0));
    status->mAnimGO = mark;
    status->timeTips = Label(bar->transform(), "TimeTips", 40);
    engine::Ref<engine::SceneObject> stop = engine::SceneObject::Create("StopBtn", bar->transform());
    stop->AddComponent<engine::RectTransform>()->SetSizeDelta({50, 50});
    stop->transform()->SetLocalPosition(engine::Vector3(150, 0, 0));
    stop->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 1));
    // Canvas millimetres: the button's box is 50 x 50 mm.
    stop->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(50, 50, 5));
    status->stopBtn = stop->AddComponent<MXTweenButton>();
    return status;
}

}  // namespace

void VideoRecordView::RegisterTemplate() {
    // Registers a factory, so the objects are built when the template is used. The fields filled
    // in here are the ones Start looks at, and Start skips those that are empty.
    engine::Templates::Register(TEMPLATE, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(TEMPLATE);
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::AudioSource>();
        engine::Ref<VideoRecordView> view = root->AddComponent<VideoRecordView>();
        // The countdown, 1.5 m ahead.
        engine::Ref<engine::Text> text = Label(root->transform(), "Number", 160);
        // Label makes a 220 x 60 box, too low for a digit of size 160.
        text->rectTransform()->SetSizeDelta({200, 200});
        text->transform()->SetLocalPosition(engine::Vector3(0, 0, 1500));
        view->number = text->sceneObject();
        // The recording frame's corners, in red.
        const engine::Color red(1, 0.2f, 0.2f, 0.9f);
        CaptureViewParts::BuildCorners(root->transform(), &red);
        view->photoRenderer = CaptureViewParts::BuildPhotoRenderer(root->transform());
        view->recordStatusBar = BuildStatusBar(root->transform());
        CaptureViewParts::FinishTemplate(*view, root, VIEW_LAYER);
        return root;
    });
}

void VideoRecordView::Start() {
    ZVLogger::Info("VideoRecordView start.");
    CallbackUtil::Init();
    // Nothing can be recorded before this has run, since the event handlers work on the tool made
    // here.
    BuildTool();
    m_KacaSfxSource = GetComponent<engine::AudioSource>();
    if (number) {
        number->SetActive(false);
        m_TextGui = number->GetComponent<engine::Text>();
    }
    if (photoRenderer) {
        // The scale is noted before any drop, because each later picture is dropped with this
        // value.
        m_CachedPhotoScale = photoRenderer->transform()->localScale();
        photoRenderer->sceneObject()->SetActive(false);
    }
    m_Corners = CaptureViewParts::SetUpCorners(transform());
    if (recordStatusBar) {
        recordStatusBar->sceneObject()->SetActive(false);
        engine::Ref<VideoRecordView> self(this);
        // The status bar keeps this action, so it tests the reference before use in case the view
        // has been destroyed.
        recordStatusBar->SetAction([self] {
            if (self) self->FinishVideo();
        });
    }
}

void VideoRecordView::BuildTool() {
    // One resolution is picked here and serves each recording this tool makes.
    const CaptureResolution largest = LargestResolution(ZVVideoCapture::SupportedResolutions());
    engine::Ref<engine::Sprite> logo = SharedSettings::IsZelvoWren() ? m_WaterMarkLightLogo_X : m_WaterMarkLightLogo;
    BlendMode mode = BlendMode::Blend;
    float scale = 0.02f;
    engine::Vector3 offset(0.146f, -0.11f, 0.1f);
    // This device takes its own logo, smaller and nearer to the middle, and records the virtual
    // content without blending.
    if (CaptureViewParts::IsPlover()) {
        logo = m_WaterMarkAirLogo;
        mode = BlendMode::VirtualOnly;
        scale = 0.013f;
        offset = engine::Vector3(0.1f, -0.079f, 0.1f);
    }
    engine::Ref<VideoRecordView> self(this);
    m_VideoRecordTool = VideoRecordTool::Builder()
                            .SetLayerMask(~m_IgnoreLayer)
                            .SetOnCapturedDelegate([self](engine::Ref<engine::Texture2D> texture, const std::string& path) {
                                if (self) self->OnCapturedPhotoToMemory(texture, path);
                            })
                            .SetOnErrorDelegate([self] {
                                if (self) self->OnVideoModeFailed();
                            })
                            .SetResolution(largest)
                            .SetMode(mode)
                            .SetLogo(logo, engine::Vector3(scale, scale, scale), offset)
                            .Create();
}

void VideoRecordView::Listen(bool on) {
    engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus) return;
    // One table serves both directions, so what OnEnable adds is what OnDisable removes. A new
    // event belongs in this table rather than in a separate call.
    const std::pair<const char*, void (VideoRecordView::*)(const std::any&, const EventCenter::Args&)> handlers[] = {
        {Constant::Event_VideoRecordModule_StartRecordVideo, &VideoRecordView::OnStartRecordVideo},
        {Constant::Event_VideoRecordModule_StopRecordVideo, &VideoRecordView::OnStopRecordVideo},
        {Constant::Event_VideoRecordModule_FinishRecordVideo_MR, &VideoRecordView::OnFinishRecordVideoMR},
        {Constant::Event_Application_ReadyToQuit, &VideoRecordView::OnReadyToQuit},
        // The pause the home raises.
        {HomeCenter::Event_Orvik_OnApplicationPause, &VideoRecordView::OnApplicationPaused},
    };
    for (const auto& [name, handler] : handlers) {
        if (on)
            bus->AddEventListener(name, EventCenter::Handler(this, handler));
        else
            bus->RemoveEventListener(name, EventCenter::Handler(this, handler));
    }
}

void VideoRecordView::OnEnable() { Listen(true); }
void VideoRecordView::OnDisable() { Listen(false); }

void VideoRecordView::OnDestroy() {
    // A recording running now still ends with a whole file in the gallery.
    if (m_VideoRecordTool && m_VideoRecordTool->IsOpen()) {
        m_IsEnterMR = true;
        Finish();
    }
    m_VideoRecordTool.reset();
}

void VideoRecordView::OnStartRecordVideo(const std::any&, const EventCenter::Args&) {
    ZVLogger::Info("TakeVideo: take video event triggered");
    // Still true while the saved picture is on show, so a start is also refused until the finish
    // event has gone out.
    if (m_IsPlaying) {
        ZVLogger::Warning("TakeVideo: a recording is running; the start is ignored");
        return;
    }
    // Set before the coroutine starts, because the coroutine reads it to learn whether the video
    // mode was refused at once.
    m_IsPlaying = true;
    m_IsEnterMR = false;
    if (m_Corners) m_Corners->SetActive(true);
    m_Sequence = StartCoroutine(CoRecordVideo());
}

// Runs the start in a fixed order: capture object, video mode, countdown, file. The mode is
// requested before the countdown so that its start-up time overlaps with it. If no object could be
// made the countdown still runs, and the failure is handled after it.
engine::Routine VideoRecordView::CoRecordVideo() {
    ZVLogger::Info(std::string("TakeVideo: VideoCapture object isCreated ") + (m_VideoRecordTool->IsOpen() ? "True" : "False"));
    if (!m_VideoRecordTool->IsOpen()) m_VideoRecordTool->Open();
    m_VideoRecordTool->StartVideoCapture();
    // A video mode refused at once has already ended the chain.
    if (!m_IsPlaying) co_return;
    ZVLogger::Info("TakeVideo: 3 seconds countdown start");
    if (number) number->SetActive(true);
    // Shows 3, 2 and 1 for a second each; with the 0.1 s pause below, the file begins no sooner
    // than 3.1 s after the start.
    for (int t = 3; t >= 1; --t) {
        if (m_TextGui) m_TextGui->SetText(std::to_string(t));
        co_await engine::WaitForSeconds{1.0f};
    }
    if (number) number->SetActive(false);
    if (m_Corners) m_Corners->SetActive(false);
    co_await engine::WaitForSeconds{0.1f};
    // A permission question may still be open.
    co_await engine::WaitWhile{[this] { return m_VideoRecordTool->IsOpen() && !m_VideoRecordTool->VideoModeAnswered(); }};
    // Cleared before either branch. OnVideoModeFailed would otherwise stop the very coroutine it
    // is called from, and Finish would take a running recording for a countdown.
    m_Sequence = {};
    if (!m_VideoRecordTool->IsOpen() || !m_VideoRecordTool->VideoModeStarted()) {
        OnVideoModeFailed();
        co_return;
    }
    m_VideoRecordTool->OnStartedVideoCaptureMode();
    NativeMediaActionSound::Play(NativeMediaActionSound::START_VIDEO_RECORDING);
    PersistenceDataProxy::isRecordingVideo = true;
    if (recordStatusBar) recordStatusBar->Begin();
}

// Reached from the tool's error callback during the countdown or from the coroutine after it.
// Outside a recording it does nothing.
void VideoRecordView::OnVideoModeFailed() {
    if (!m_IsPlaying) return;
    if (m_Sequence) StopCoroutine(m_Sequence);
    m_Sequence = {};
    Reset();
    // Closing answers through the captured callback, which ends the chain.
    if (m_VideoRecordTool->IsOpen())
        m_VideoRecordTool->Close();
    else
        SendFinish();
}

// Puts the display back only. m_IsPlaying stays set, since the chain is over only when SendFinish
// has run.
void VideoRecordView::Reset() {
    if (number) number->SetActive(false);
    if (m_Corners) m_Corners->SetActive(false);
    if (recordStatusBar) recordStatusBar->Stop();
}

void VideoRecordView::OnStopRecordVideo(const std::any&, const EventCenter::Args&) {
    ZVLogger::Info("TakeVideo: take video finished event triggered");
    // Cleared so that this stop shows the picture and the alert.
    m_IsEnterMR = false;
    Finish();
}

void VideoRecordView::OnReadyToQuit(const std::any&, const EventCenter::Args&) {
    m_IsEnterMR = false;
    Finish();
}

void VideoRecordView::OnApplicationPaused(const std::any&, const EventCenter::Args& args) {
    const bool* paused = std::any_cast<bool>(&args.param);
    // An explicit false is a resume and is ignored. A missing parameter, or one that is not a
    // bool, counts as a pause.
    if (paused && !*paused) return;
    m_IsEnterMR = false;
    Finish();
}

void VideoRecordView::OnFinishRecordVideoMR(const std::any&, const EventCenter::Args&) {
    // Without an open recording the flag keeps its value, so a stray event does not change how an
    // ending is shown.
    if (!m_VideoRecordTool->IsOpen()) return;
    m_IsEnterMR = true;
    Finish();
}

// The status bar's action, and a way for other code to stop with the alert.
void VideoRecordView::FinishVideo() {
    m_IsEnterMR = false;
    Finish();
}

// Common end of the stops. With no open capture it does nothing, so a stop that arrives when idle
// has no effect. It only begins the closing; the finish event follows from the tool's answer.
void VideoRecordView::Finish() {
    if (!m_VideoRecordTool || !m_VideoRecordTool->IsOpen()) return;
    if (m_Sequence) {
        // Stopped during the countdown: no file was begun.
        StopCoroutine(m_Sequence);
        m_Sequence = {};
        Reset();
        // The tool is not recording yet, so it answers with an empty path and the chain ends
        // without a gallery entry, a stop sound or an alert.
        m_VideoRecordTool->Close();
        return;
    }
    // Closing comes first because it reads the last frame from the live preview.
    m_VideoRecordTool->Close();
    PersistenceDataProxy::isRecordingVideo = false;
    NativeMediaActionSound::Play(NativeMediaActionSound::STOP_VIDEO_RECORDING);
    if (recordStatusBar) recordStatusBar->Stop();
}

// The tool's answer to Close. It owns the frame from here on: the frame is freed on the quiet
// route or when the view is gone, and otherwise goes to the picture.
void VideoRecordView::OnCapturedPhotoToMemory(const engine::Ref<engine::Texture2D>& texture, const std::string& path) {
    if (path.empty()) {
        // Nothing was recorded; the callers still hear that the recording is over.
        PersistenceDataProxy::isRecordingVideo = false;
        SendFinish();
        return;
    }
    // Stored before the routes part, so the quiet ending keeps the video too. The gallery name
    // comes from a timestamp and differs from the file's own name.
    InsertVideo(path, "Zelvo_Shot_Video_" + std::to_string(ZVTools::GetTimeStamp()) + ".mp4", SAVE_FOLDER);
    if (m_IsEnterMR) {
        if (texture) engine::Object::Destroy(texture);
        SendFinish();
        return;
    }
    engine::Ref<VideoRecordView> self(this);
    // The view may be destroyed during the delay. Then nobody is left to show the frame, and it
    // has to be freed here.
    tween::DelayedCall(kShowDelay, [self, texture] {
        if (!self) {
            if (texture) engine::Object::Destroy(texture);
            return;
        }
        if (self->photoRenderer) self->photoRenderer->SetTexture(texture);
        self->PhotoDrop();
    });
}

void VideoRecordView::InsertVideo(const std::string& originFilePath, const std::string& displayName,
                                  const std::string& folderName) {
    // A refusal and an exception are both just logged. If one got out, the caller would not reach
    // SendFinish and the view would stay busy.
    try {
        // Made at the first insert and kept for later ones.
        if (!galleryDataTool) galleryDataTool = std::make_unique<photo::NativeGalleryDataProvider>();
        if (!galleryDataTool->InsertVideo(originFilePath, displayName, folderName))
            ZVLogger::Error("TakeVideo: the gallery did not take " + originFilePath);
    } catch (const std::exception& e) {
        ZVLogger::Error(std::string("TakeVideo: insert into the gallery failed: ") + e.what());
    }
}

void VideoRecordView::PhotoDrop() {
    m_DroppedPreview = CaptureViewParts::DropPicture(photoRenderer, m_CachedPhotoScale, VIEW_LAYER, DROP_DISTANCE,
                                                     "save_video_tips_title", "save_video_tips_message", ALERT_SECONDS);
    // With no picture on show there is nothing to wait for.
    if (!m_DroppedPreview) {
        SendFinish();
        return;
    }
    engine::Ref<VideoRecordView> self(this);
    // The finish comes 3.5 s after the drop, half a second longer than the alert's 3 s, so the
    // alert is over when callers hear of it.
    Invoke(kFinishInvoke, [self] {
        if (self) self->SendFinish();
    }, FINISH_DELAY);
}

// Last step of each route, with a picture or without. It releases what was shown before the others
// are told.
void VideoRecordView::SendFinish() {
    if (photoRenderer) photoRenderer->ClearTexture();
    // A picture the alert did not take stays nowhere.
    if (m_DroppedPreview && photoRenderer && m_DroppedPreview->transform()->parent() == photoRenderer->transform()->parent())
        engine::Object::Destroy(m_DroppedPreview);
    m_DroppedPreview = nullptr;
    // Cleared before the event goes out, so that a listener may ask for the next recording from
    // within its handler; the other way round that start would be ignored.
    m_IsPlaying = false;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(Constant::Event_VideoRecordModule_FinishRecordVideo, engine::Ref<VideoRecordView>(this));
}

}  // namespace dirudu
