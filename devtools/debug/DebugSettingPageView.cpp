/*
 * Builds the debug settings page, places it before the wearer and connects its controls to the
 * app. The template fills the fields of the view and its content page; their Start methods then
 * attach the listeners, most of which lead to one method per button. The recording flag, the
 * stream viewer and the bus that holds the recording listener are process-wide, so their state
 * outlives a page and the next one picks it up. Update and OnRecordOver bring the labels back in
 * line when a stream or a recording ends by itself.
 */
#include "devtools/debug/DebugSettingPageView.h"

#include <cmath>
#include <memory>
#include <string>

#include "devtools/FPSStreamViewer.h"
#include "devtools/debug/DebugViewLayout.h"
#include "devtools/debug/GlassesInfoView.h"
#include "devtools/debug/TabButton.h"
#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/video/WebCamTexture.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/Constant.h"
#include "framework/utilities/CacheTransform.h"
#include "home/icons/IconPageView.h"
#include "home/shell/WidgetManager.h"
#include "sdk/core/profiler/ZVVisualProfiler.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/hud/HomeHUDToast.h"
#include "sdk/input/interaction/panel/HomeVirtualController.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {

namespace {

// Shared by the opening position in Start and the follow's distance, so that both put the page
// equally far away.
constexpr float kPageDistance = 1.3f;
const engine::Color kTabNormal(0.22f, 0.24f, 0.3f, 1.0f);
const engine::Color kTabHover(0.3f, 0.55f, 0.95f, 1.0f);

// Lives to the end of the process: it is never torn down after the engine it captures from.
FPSStreamViewer*& SharedStreamViewer() {
    static FPSStreamViewer* viewer = nullptr;
    return viewer;
}

// The event bus the recording listener was added to; a new bus needs it again.
EventCenter* g_RecordListenerBus = nullptr;

// A free function bound to no page, so it can answer after the page that asked has closed. The
// flag drops before the pages refresh, because RefreshUIState chooses the label from it. When the
// flag is already down, as after a click on stop, there is nothing left to change.
void OnRecordOver(const std::any&, const EventCenter::Args&) {
    if (!DebugSettingPageOne::isRecording()) return;
    DebugSettingPageOne::isRecording() = false;
    for (const engine::Ref<DebugSettingPageOne>& page : engine::Object::FindObjectsOfType<DebugSettingPageOne>(true))
        page->RefreshUIState();
}

}  // namespace

// --- the page view ---

void DebugSettingPageView::Start() {
    ZVLogger::Info("[DebugSettingPageView] Opened");
    // The listeners test this reference on each call, since the page may be destroyed by the time
    // one runs.
    const engine::Ref<DebugSettingPageView> self(this);
    if (m_CloseBtn) m_CloseBtn->onClick().AddListener([self] {
        if (self) engine::Object::Destroy(self->sceneObject());
    });
    // A tab's place in the list is the page index it asks for. An empty entry is skipped without
    // shifting the numbers of those after it.
    for (std::size_t i = 0; i < m_TabButtons.size(); ++i) {
        if (!m_TabButtons[i]) continue;
        m_TabButtons[i]->Regist(static_cast<int>(i), [self](int index) {
            if (self) self->OnTabButtonClick(index);
        });
    }
    SwitchToPage(0);
    // Opened before the wearer, wherever its parent stands.
    if (const engine::Ref<engine::Transform> head = ZVInput::CameraCenter()) {
        // The gaze is flattened so that the page stands upright at head height: a forward of (0,
        // -0.6, 0.8) becomes (0, 0, 0.8), then (0, 0, 1), and the page opens 1.3 straight ahead. A
        // gaze straight up or down leaves no heading, and the page then stays where its parent put
        // it.
        const engine::Vector3 heading = engine::Vector3::ProjectOnPlane(head->forward(), engine::Vector3::up).Normalized();
        if (heading.SqrMagnitude() > 0.0f)
            transform()->SetPositionAndRotation(head->position() + heading * kPageDistance,
                                                engine::Quaternion::LookRotation(heading, engine::Vector3::up));
    }
    // The follow took its distance where the page was made; it follows at the page's own.
    if (const engine::Ref<CameraSmoothFollow> follow = GetComponent<CameraSmoothFollow>()) follow->SetDefaultDistance(kPageDistance);
}

// Pages are matched by their own index field, not by their place in the list. An index that no
// page carries hides them all.
void DebugSettingPageView::SwitchToPage(int index) {
    for (const engine::Ref<DebugSettingPageBase>& page : m_SettingPages)
        if (page) page->sceneObject()->SetActive(page->index == index);
}

void DebugSettingPageView::OnTabButtonClick(int index) { SwitchToPage(index); }

// --- page one ---

DebugSettingPageOne::DebugSettingPageOne() = default;
// Defined here, where WebCamTexture is a complete type: the unique_ptr member needs that to delete
// it.
DebugSettingPageOne::~DebugSettingPageOne() = default;

bool& DebugSettingPageOne::isRecording() {
    static bool recording = false;
    return recording;
}

// Returned by reference, so that assigning to the result replaces the check for the whole process.
std::function<bool()>& DebugSettingPageOne::SecureWindowCheck() {
    static std::function<bool()> check = [] { return WidgetManager::Instance().IsAnySecureWidgetOpened(); };
    return check;
}

FPSStreamViewer* DebugSettingPageOne::StreamViewer() { return SharedStreamViewer(); }

// The pointer is cleared after the delete because Start makes a new viewer when it finds none.
// With no viewer yet, the delete does nothing.
void DebugSettingPageOne::ResetStreamViewer() {
    delete SharedStreamViewer();
    SharedStreamViewer() = nullptr;
}

// Comparing with the remembered bus keeps the handlers from being added twice to the same one, so
// this may be called at each page start and each recording click. With no bus nothing is
// remembered, and the next call tries again.
void DebugSettingPageOne::EnsureRecordListener() {
    const engine::Ref<EventCenter> bus = EventCenter::Instance();
    if (!bus || bus.Get() == g_RecordListenerBus) return;
    g_RecordListenerBus = bus.Get();
    bus->AddEventListener(Constant::Event_VideoRecordModule_RecordFailed, EventCenter::Handler(&OnRecordOver));
    bus->AddEventListener(Constant::Event_VideoRecordModule_FinishRecordVideo, EventCenter::Handler(&OnRecordOver));
}

void DebugSettingPageOne::Start() {
    const engine::Ref<DebugSettingPageOne> self(this);
    const int target = engine::Application::targetFrameRate();
    if (m_FPSSlider) {
        // Showing the present state is not a user's change, hence the setters without notification
        // here and on the toggles below.
        m_FPSSlider->SetValueWithoutNotify(static_cast<float>(target));
        m_FPSSlider->onValueChanged().AddListener([self](float value) {
            if (!self) return;
            // The slider's fraction is cut off: 59.9 sets a target of 59, and the label shows that
            // same number.
            const int fps = static_cast<int>(value);
            engine::Application::SetTargetFrameRate(fps);
            if (self->m_TargetFPS) self->m_TargetFPS->SetText(std::to_string(fps));
        });
    }
    if (m_TargetFPS) m_TargetFPS->SetText(std::to_string(target));
    if (m_ProfilerToggle) {
        // With no profiler the toggle shows off. The listener looks the instance up again on each
        // change instead of keeping this one.
        const engine::Ref<ZVVisualProfiler> profiler = ZVVisualProfiler::Instance();
        m_ProfilerToggle->SetIsOnWithoutNotify(profiler && profiler->sceneObject()->activeInHierarchy());
        m_ProfilerToggle->onValueChanged().AddListener([](bool on) {
            if (const engine::Ref<ZVVisualProfiler> profiler = ZVVisualProfiler::Instance()) profiler->Switch(on);
        });
    }
    if (m_FollowHeadToggle) {
        m_FollowHeadToggle->SetIsOnWithoutNotify(m_FollowHeadComp && m_FollowHeadComp->enabled());
        m_FollowHeadToggle->onValueChanged().AddListener([self](bool on) {
            if (self && self->m_FollowHeadComp) self->m_FollowHeadComp->SetEnabled(on);
        });
    }
    // Binds a button to a member function and holds the null and lifetime checks for the five
    // plain buttons in one place. A button that is not set is left out.
    const auto wire = [self](const engine::Ref<engine::Button>& button, void (DebugSettingPageOne::*step)()) {
        if (button) button->onClick().AddListener([self, step] {
            if (self) (self.Get()->*step)();
        });
    };
    wire(m_ClearUserDataBtn, &DebugSettingPageOne::ClearUserData);
    wire(m_RecordBtn, &DebugSettingPageOne::OnClickRecord);
    wire(m_GlassesInfoBtn, &DebugSettingPageOne::CreateGlassesInfoView);
    wire(m_CamStartBtn, &DebugSettingPageOne::StartCamera);
    wire(m_CamStopBtn, &DebugSettingPageOne::StopCamera);
    // Must come before the stream state is read further down, which uses the viewer without a
    // check. Later pages find the viewer in place and do not run Init again.
    if (!SharedStreamViewer()) {
        SharedStreamViewer() = new FPSStreamViewer();
        SharedStreamViewer()->Init();
    }
    if (m_StreamingBtn) m_StreamingBtn->onClick().AddListener([self] {
        // The answer may come after the page is closed; the viewer itself lives on.
        SharedStreamViewer()->Stream([self](bool result) {
            if (self) self->OnClickStream(result);
        });
    });
    EnsureRecordListener();
    RefreshUIState();
    // A stream begun from an earlier page may still be running, so the label starts from the
    // viewer's state, not from "Stream".
    m_ShownStreaming = SharedStreamViewer()->IsStreamStarted();
    RefreshStreamButtonState(m_ShownStreaming);
}

void DebugSettingPageOne::Update() {
    // The number shown is a plain count of the frames since the last write, not divided by the
    // time passed: 72 frames in 1.004 s show as 72.
    ++m_FrameCnt;
    const float now = engine::Time::realtimeSinceStartup();
    if (now - m_FPSTime > 1.0f) {
        if (m_CurrentFPS) m_CurrentFPS->SetText(std::to_string(m_FrameCnt));
        m_FrameCnt = 0;
        m_FPSTime = now;
    }
    // A stop ends after its answer, and a lost server stops the stream unasked: the label follows.
    if (const FPSStreamViewer* viewer = SharedStreamViewer(); viewer && viewer->IsStreamStarted() != m_ShownStreaming)
        RefreshStreamButtonState(viewer->IsStreamStarted());
    // The camera's texture exists from its first picture on.
    if (m_WebCamTex && previewImg) {
        // Compared before it is set, so the image gets a texture when the picture changes and not
        // on each frame.
        const engine::Ref<engine::Texture2D> picture = m_WebCamTex->texture();
        if (picture && previewImg->texture() != engine::Ref<engine::Texture>(picture)) previewImg->SetTexture(picture);
    }
}

void DebugSettingPageOne::RefreshUIState() {
    if (!m_RecordBtn) return;
    if (const engine::Ref<engine::Text> label = m_RecordBtn->GetComponentInChildren<engine::Text>(true))
        label->SetText(isRecording() ? STOP_RECORD_LABEL : RECORD_LABEL);
}

void DebugSettingPageOne::RefreshStreamButtonState(bool isopen) {
    // Stored before the early returns. Without a button or label, Update would otherwise see a
    // difference and call this again on each frame.
    m_ShownStreaming = isopen;
    if (!m_StreamingBtn) return;
    const engine::Ref<engine::Text> label = m_StreamingBtn->GetComponentInChildren<engine::Text>(true);
    const char* text = isopen ? STOP_STREAM_LABEL : STREAM_LABEL;
    // A label that already reads right is left alone, which also keeps the log to real changes.
    if (!label || label->text() == text) return;
    label->SetText(text);
    ZVLogger::Info("[DebugSettingPageOne] Stream button: {0}", std::string(text));
}

// The answer says that the request went through, not which way, so the state is read from the
// viewer. After a stop it may still read as started; Update corrects the label later.
void DebugSettingPageOne::OnClickStream(bool result) {
    if (result) RefreshStreamButtonState(SharedStreamViewer() && SharedStreamViewer()->IsStreamStarted());
}

// A running recording passes before the window check, so it can be stopped even while a secure
// window is open. The check guards the start alone, and an empty check function counts as no such
// window.
bool DebugSettingPageOne::CheckRecordingValid() {
    if (isRecording()) return true;
    if (SecureWindowCheck() && SecureWindowCheck()()) {
        WidgetManager::Instance().ShowCaptureContentInvalidWarning();
        return false;
    }
    return true;
}

void DebugSettingPageOne::OnClickRecord() {
    if (!CheckRecordingValid()) return;
    // Flipped before the event goes out. If a start fails within the dispatch, OnRecordOver finds
    // the flag up and clears it, and the refresh below shows "Record". Flipped afterwards, the
    // failure would be passed over and the label would read "StopRecord" with nothing running.
    isRecording() = !isRecording();
    PersistenceDataProxy::isRecordingVideo = isRecording();
    // Repeated before the dispatch, since the bus may be a new one since Start and the answer
    // would then go unheard.
    EnsureRecordListener();
    EventCenter::Instance()->DispatchEvent(isRecording() ? Constant::Event_VideoRecordModule_StartRecordVideo
                                                         : Constant::Event_VideoRecordModule_StopRecordVideo);
    RefreshUIState();
}

void DebugSettingPageOne::CreateGlassesInfoView() {
    // Pressing the button again while a view is found adds no second one.
    if (engine::Object::FindObjectOfType<GlassesInfoView>()) return;
    const engine::Ref<HomeVirtualController> controller = engine::Object::FindObjectOfType<HomeVirtualController>();
    if (!controller) return;
    // The view hangs under the controller's canvas, or under the controller itself when it has
    // none.
    const engine::Ref<engine::Canvas> canvas = controller->GetComponentInChildren<engine::Canvas>(true);
    GlassesInfoView::Create(canvas ? canvas->transform() : controller->transform());
}

void DebugSettingPageOne::ClearUserData() {
    ZVLogger::Error("ClearUserData");
    // The cast yields null when the cached page is missing or of another type. The group data is
    // then left alone, and the steps below still run.
    if (const engine::Ref<CacheTransform> cache = CacheTransform::Instance())
        if (auto* pages = dynamic_cast<IconPageView*>(cache->IconPageView.Get())) pages->ClearGroupData();
    DataPersistence::Delete(LASER_LOST_KEY);
    HomeHUDToast::ShowToast(USER_DATA_CLEARED, USER_DATA_CLEARED_SECONDS);
}

void DebugSettingPageOne::StartCamera() {
    const std::vector<engine::WebCamDevice> devices = engine::WebCamTexture::devices();
    ZVLogger::Info("StartCamera CamDevices: len={0}", static_cast<int>(devices.size()));
    // Takes the first camera that does not face the user: of front, back, back, the second entry
    // is opened. With front cameras alone nothing starts and the preview stays hidden.
    for (const engine::WebCamDevice& device : devices) {
        ZVLogger::Info("CamDevices cam: name={0}, isFrontFacing={1}", device.name, device.isFrontFacing);
        if (device.isFrontFacing) continue;
        // A second press without a stop keeps the existing texture and its device, and just plays
        // it again.
        if (!m_WebCamTex)
            m_WebCamTex = std::make_unique<engine::WebCamTexture>(device.name, engine::Screen::width(), engine::Screen::height());
        if (previewImg) {
            previewImg->SetTexture(m_WebCamTex->texture());
            previewImg->sceneObject()->SetActive(true);
        }
        m_WebCamTex->Play();
        break;
    }
}

void DebugSettingPageOne::StopCamera() {
    ZVLogger::Info("StopCamera");
    // The preview lets go of the picture before the camera behind it is stopped and destroyed.
    if (previewImg) {
        previewImg->SetTexture(nullptr);
        previewImg->sceneObject()->SetActive(false);
    }
    if (m_WebCamTex) {
        m_WebCamTex->Stop();
        // Clearing the pointer ends the picture check in Update and lets the next start choose a
        // device afresh.
        m_WebCamTex.reset();
    }
}

// --- the template ---

void DebugSettingPageView::RegisterTemplate() {
    engine::Templates::Register(TEMPLATE, [] {
        using engine::Vector2;
        const Vector2 size(1000, 720);
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(TEMPLATE);
        root->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
        root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        root->AddComponent<CanvasRaycastTarget>();
        // Brings the layout units down to world size: 1000 x 720 becomes 1.0 x 0.72.
        root->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
        engine::Ref<DebugSettingPageView> view = root->AddComponent<DebugSettingPageView>();
        engine::Ref<CameraSmoothFollow> follow = root->AddComponent<CameraSmoothFollow>();
        follow->SetDefaultDistance(kPageDistance);
        follow->SetAnchor(4);
        follow->SetOffset({0, 0});
        // Off until the "Follow head" toggle turns it on; that toggle takes its first state from
        // here.
        follow->SetEnabled(false);
        debugview::Panel("Background", root->transform(), {0, 0}, size, engine::Color(0.08f, 0.08f, 0.1f, 0.92f));
        view->m_CloseBtn = debugview::TextButton("Close", root->transform(), {450, 320}, {80, 60}, "X", 32);

        const engine::Ref<engine::Sprite> normal = debugview::ColourSprite(kTabNormal);
        const engine::Ref<engine::Sprite> hover = debugview::ColourSprite(kTabHover);
        engine::Ref<engine::Button> tabButton = debugview::TextButton("Tab0", root->transform(), {-370, 320}, {220, 60}, "General", 28);
        engine::Ref<TabButton> tab = tabButton->sceneObject()->AddComponent<TabButton>();
        tab->spritNormal = normal;
        tab->spritHover = hover;
        if (engine::Ref<engine::Image> image = tabButton->GetComponent<engine::Image>()) {
            // TextButton paints its background blue; white lets the sprite show in its own colour.
            // The hover sprite marks this tab as chosen, in step with the SwitchToPage(0) in
            // Start.
            image->SetColor(engine::Color(1, 1, 1, 1));
            image->SetSprite(hover);
        }
        view->m_TabButtons.push_back(tab);

        engine::Ref<engine::SceneObject> pageObject = engine::SceneObject::Create("PageOne", root->transform());
        pageObject->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 620});
        // Lowered by 40 to clear the tab row: 620 high, the page reaches from -350 to 270, while
        // the tabs begin at 290.
        pageObject->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, -40});
        engine::Ref<DebugSettingPageOne> page = pageObject->AddComponent<DebugSettingPageOne>();
        // Must equal the tab's place in m_TabButtons, or its click would hide this page.
        page->index = 0;
        page->m_FollowHeadComp = follow;
        const engine::Ref<engine::Transform> at = pageObject->transform();
        debugview::Label("FPSTitle", at, {-380, 250}, {200, 50}, 28, "FPS");
        page->m_CurrentFPS = debugview::Label("CurrentFPS", at, {-230, 250}, {100, 50}, 28, "0");
        debugview::Label("TargetTitle", at, {-380, 180}, {200, 50}, 28, "Target");
        page->m_TargetFPS = debugview::Label("TargetFPS", at, {-230, 180}, {100, 50}, 28, "");
        page->m_FPSSlider = debugview::FillSlider("FPSSlider", at, {130, 180}, {480, 36}, 10.0f, 120.0f);
        page->m_ProfilerToggle = debugview::LabelledToggle("Profiler", at, {-420, 100}, "Profiler");
        page->m_FollowHeadToggle = debugview::LabelledToggle("FollowHead", at, {20, 100}, "Follow head");
        page->m_ClearUserDataBtn = debugview::TextButton("ClearUserData", at, {-330, 10}, {280, 70}, "Clear user data", 26);
        // The label is a starting value; RefreshUIState corrects it in Start if a recording is
        // already under way.
        page->m_RecordBtn = debugview::TextButton("Record", at, {0, 10}, {280, 70}, DebugSettingPageOne::RECORD_LABEL, 26);
        page->m_GlassesInfoBtn = debugview::TextButton("GlassesInfo", at, {330, 10}, {280, 70}, "Glasses info", 26);
        page->m_CamStartBtn = debugview::TextButton("CamStart", at, {-330, -80}, {280, 70}, "Start camera", 26);
        page->m_CamStopBtn = debugview::TextButton("CamStop", at, {0, -80}, {280, 70}, "Stop camera", 26);
        page->m_StreamingBtn = debugview::TextButton("Streaming", at, {-330, -170}, {280, 70}, DebugSettingPageOne::STREAM_LABEL, 26);
        engine::Ref<engine::SceneObject> preview = engine::SceneObject::Create("CameraPreview", at);
        engine::Ref<engine::RectTransform> previewRect = preview->AddComponent<engine::RectTransform>();
        previewRect->SetSizeDelta({320, 180});
        previewRect->SetAnchoredPosition({330, -190});
        page->previewImg = preview->AddComponent<engine::RawImage>();
        preview->SetActive(false);
        view->m_SettingPages.push_back(page);
        return root;
    });
}

}  // namespace dirudu
