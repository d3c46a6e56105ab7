/*
 * Drives a glasses preview from a page and from a test scene in the same way: Start creates the
 * preview, sets it playing and puts its texture on a screen, and LateUpdate turns the finger pinch
 * into the camera's field of view. Each owner must destroy its preview, which lives outside the
 * owner's own object tree.
 */
#include "devtools/debug/GlassesPoseMonitorPage.h"

#include <algorithm>

#include "devtools/debug/GlassesStatusPreview.h"
#include "devtools/debug/TouchGestures.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void PreviewZoom::Step() {
    Zoom *= TouchGestures::GetPinchRatio(TouchGestures::GetFingers(true, true, RequiredFingerCount), WheelSensitivity);
    // With the default range a zoom of 25 and a ratio of 0.9 give 22.5, which is put back to 25;
    // the test scene's lower limit of 10 lets 22.5 stand.
    if (ZoomClamp) Zoom = std::clamp(Zoom, ZoomMin, ZoomMax);
}

// --- the pose monitor page ---

void GlassesPoseMonitorPage::Start() {
    // An OnEnable that comes before Start finds no preview to play, so a newly created one is
    // started here.
    if (!statusPreview) {
        statusPreview = GlassesStatusPreview::Create();
        if (statusPreview) statusPreview->Play();
    }
    const engine::Ref<GlassesPoseMonitorPage> self(this);
    if (m_ResetBtn) m_ResetBtn->onClick().AddListener([self] {
        if (self && self->statusPreview) self->statusPreview->ResetTargetToCameraCenter();
    });
    // The view switch, which the page's template carries.
    if (m_ViewChangeBtn) m_ViewChangeBtn->OnClick.Subscribe([self] {
        if (self && self->statusPreview) self->statusPreview->NextView();
    });
    // This has to follow Create, which makes the texture while initialising the preview.
    if (previewer && statusPreview) previewer->SetTexture(statusPreview->GetPreviewTexture());
}

void GlassesPoseMonitorPage::OnEnable() {
    if (statusPreview) statusPreview->Play();
}

void GlassesPoseMonitorPage::OnDisable() {
    if (statusPreview) statusPreview->Pause();
}

void GlassesPoseMonitorPage::OnDestroy() {
    // The preview is created without a parent and kept across scene loads, so it would outlive the
    // page if it were not destroyed here.
    if (statusPreview) engine::Object::Destroy(statusPreview->sceneObject());
}

void GlassesPoseMonitorPage::SetZoom(float value) {
    zoom.Zoom = value;
    if (statusPreview) statusPreview->AdjustScale(zoom.Zoom);
}

void GlassesPoseMonitorPage::LateUpdate() {
    zoom.Step();
    // The value is passed on every frame, even unchanged, so the preview's initial field of view
    // soon gives way to this zoom.
    SetZoom(zoom.Zoom);
}

// --- the preview test scene ---

void GlassesPreviewTest::Start() {
    Preview = GlassesStatusPreview::Create();
    if (!Preview) return;
    Preview->Play();
    if (testScreen) testScreen->SetTexture(Preview->GetPreviewTexture());
}

void GlassesPreviewTest::Update() {
    if (!Preview) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) Preview->ChangeView(GlassesStatusPreview::ViewType::Front);
    if (engine::Input::GetKeyDown(engine::KeyCode::B)) Preview->ChangeView(GlassesStatusPreview::ViewType::Right);
    if (engine::Input::GetKeyDown(engine::KeyCode::C)) Preview->ChangeView(GlassesStatusPreview::ViewType::Top);
    if (engine::Input::GetKeyDown(engine::KeyCode::R)) Preview->ResetTargetToCameraCenter();
}

void GlassesPreviewTest::SetZoom(float value) {
    zoom.Zoom = value;
    if (Preview) Preview->AdjustScale(zoom.Zoom);
}

void GlassesPreviewTest::LateUpdate() {
    zoom.Step();
    SetZoom(zoom.Zoom);
}

void GlassesPreviewTest::OnDestroy() {
    if (Preview) engine::Object::Destroy(Preview->sceneObject());
}

}  // namespace dirudu
