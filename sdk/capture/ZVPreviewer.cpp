/*
 * Polls the APP button once a frame, flips the panel's visibility together with that of the laser
 * and the reticle, and then places the panel ahead of the controller. Without a Root the whole
 * update is skipped.
 */
#include "sdk/capture/ZVPreviewer.h"

#include "engine/core/Transform.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerAnchorEnum.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {

void ZVPreviewer::SetData(const engine::Ref<engine::Texture>& texture, bool isPlaying) {
    if (PreviewScreen) PreviewScreen->SetTexture(texture);
    if (StateIcon) StateIcon->SetColor(isPlaying ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
}

void ZVPreviewer::SwitchPerview(bool show) {
    if (Root) Root->SetActive(show);
}

void ZVPreviewer::Show(bool show) {
    SwitchPerview(show);
    ZVInput::SetLaserVisualActive(!show);
    ZVInput::SetReticleVisualActive(!show);
}

// Hides only the panel: unlike Show(false), this leaves the laser and the reticle as they were.
void ZVPreviewer::Start() { SwitchPerview(false); }

void ZVPreviewer::Update() {
    if (!Root) return;
    if (ZVInput::GetButtonDown(ControllerButton::APP)) Show(!Root->activeSelf());
    // activeSelf is read again after the button, so a panel opened in this frame is also placed in
    // this frame.
    if (!isBindToController || !Root->activeSelf()) return;
    engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper();
    engine::Ref<engine::Transform> anchor = anchors ? anchors->GetAnchor(ControllerAnchorEnum::RightModelAnchor) : nullptr;
    if (!anchor) return;
    const engine::Vector3 forward = anchor->forward();
    Root->transform()->SetPositionAndRotation(anchor->position() + forward * Distance, engine::Quaternion::LookRotation(forward));
}

}  // namespace dirudu
