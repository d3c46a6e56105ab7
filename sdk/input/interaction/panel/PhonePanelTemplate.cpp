/*
 * Builds the phone panel's object tree in code and registers the builder under the template's
 * path. BuildPanel creates the root canvas first, adds CanvasAdaption and HomeVirtualController to
 * it, and then fills their public fields as each child is made. Positions and sizes are in the
 * units of the 1080 × 1920 reference resolution. The fields have to be filled before
 * HomeVirtualController starts, because its Start reads them to attach the handlers.
 */
#include "sdk/input/interaction/panel/PhonePanelTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/hud/SlamModeOptionList.h"
#include "sdk/input/interaction/panel/CanvasAdaption.h"
#include "sdk/input/interaction/panel/HomeVirtualController.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::Vector2;

const Color kMaskColour(0.05f, 0.06f, 0.08f, 0.85f);

// Makes a bare object with a RectTransform and no graphic; callers add what they need. A null
// parent makes a root, as BuildPanel does for the canvas.
Ref<engine::SceneObject> Box(const char* name, const Ref<engine::Transform>& parent, const Vector2& position,
                             const Vector2& size) {
    Ref<engine::SceneObject> object = engine::SceneObject::Create(name, parent);
    Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

Ref<engine::SceneObject> BuildPanel() {
    Ref<engine::SceneObject> root = Box(PhonePanelTemplate::Path, nullptr, {0, 0}, {1080, 1920});
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    Ref<engine::CanvasScaler> scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    const Ref<engine::Transform> canvas = root->transform();

    Ref<CanvasAdaption> adaption = root->AddComponent<CanvasAdaption>();
    adaption->m_CanvasScalar = scaler;
    // Only the image is kept here: the touch area gets no handler from this builder.
    adaption->m_TriggerButonImage =
        notices::Panel("TouchArea", canvas, {0, 200}, {960, 1100}, Color(0.19f, 0.21f, 0.26f, 1));

    Ref<HomeVirtualController> panel = root->AddComponent<HomeVirtualController>();
    panel->m_SnapshotBtn = notices::TextButton("Snapshot", canvas, {-360, -520}, {220, 120}, "SNAP");
    panel->m_ZoomBtn = notices::TextButton("Zoom", canvas, {-120, -520}, {220, 120}, "ZOOM");
    panel->m_CollectBtn = notices::TextButton("Collect", canvas, {120, -520}, {220, 120}, "RECALL");
    panel->m_TipBtn = notices::TextButton("Tip", canvas, {360, -520}, {220, 120}, "?");
    // Listing the tip button as an extra object means the panel hides it at start when the common
    // design is in use.
    panel->m_ExtraUIObjs.push_back(panel->m_TipBtn->sceneObject());

    Ref<engine::SceneObject> modes = Box("SlamModeOptionList", canvas, {0, -690}, {300, 110});
    // The list stays inactive until its three options are in m_Options, so it does not become
    // active with an empty or half-filled set.
    modes->SetActive(false);
    panel->m_SlamModeOptionList = modes->AddComponent<SlamModeOptionList>();
    for (const char* mode : {"6DoF", "3DoF", "0DoF"})
        panel->m_SlamModeOptionList->m_Options.push_back(
            notices::TextButton(mode, modes->transform(), {0, 0}, {300, 110}, mode));
    modes->SetActive(true);

    Ref<engine::SceneObject> brightness = Box("Brightness", canvas, {0, -830}, {800, 60});
    brightness->AddComponent<engine::Image>()->SetColor(Color(0.25f, 0.27f, 0.32f, 1));
    Ref<engine::Slider> slider = brightness->AddComponent<engine::Slider>();
    // The range comes from the same constants that the panel clamps to. It is set before the
    // listener is added, so setting it cannot send a brightness value.
    slider->SetMinValue(HomeVirtualController::MIN_BIGHTNESS_VALUE);
    slider->SetMaxValue(HomeVirtualController::MAX_BIGHTNESS_VALUE);
    slider->onValueChanged().AddListener([weak = panel](float value) {
        if (weak) weak->OnBrightnessSliderValueChanged(value);
    });

    // Covers the whole button row: the buttons reach from -470 to 470 across (centres at ±360,
    // half width 110), and the mask from -480 to 480. It stays hidden until
    // SwitchNormalBtnsMask(true).
    panel->m_NormalBtnsMask = notices::Panel("NormalBtnsMask", canvas, {0, -520}, {960, 140}, kMaskColour)->sceneObject();
    panel->m_NormalBtnsMask->SetActive(false);

    // Built as a button because the panel looks for a Button on this object and makes a tap close
    // it. It starts hidden, so the first tip click opens it.
    Ref<engine::Button> tipPanel = notices::TextButton("TipPanel", canvas, {0, 200}, {900, 700}, "TAP TO CLOSE");
    panel->m_TipPanel = tipPanel->sceneObject();
    panel->m_TipPanel->SetActive(false);

    Ref<engine::Text> logo = notices::Label("Logo", canvas, {0, 860}, {400, 100}, 48, "DIRUDU");
    panel->m_DebugItem = logo->sceneObject()->AddComponent<ARInteractiveItem>();
    // A marker that draws nothing: only its position is read, to move the logo from x 0 to x -380
    // at the same height in the common design.
    panel->m_LogoPosCommon = Box("LogoPosCommon", canvas, {-380, 860}, {10, 10})->transform();

    // The mask and the dialog container both have the full reference size; only the mask starts
    // hidden.
    adaption->m_Mask = notices::Panel("Mask", canvas, {0, 0}, {1080, 1920}, kMaskColour)->sceneObject();
    adaption->m_Mask->SetActive(false);
    adaption->m_DialogContainer = Box("Dialogs", canvas, {0, 0}, {1080, 1920});
    return root;
}

}  // namespace

void PhonePanelTemplate::Register() { engine::Templates::Register(Path, &BuildPanel); }

}  // namespace dirudu
