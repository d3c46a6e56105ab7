/*
 * Adds a state picture to the wheel button. Selecting previews the next state and deselecting
 * brings back the stored one; neither passes rewrite, so a preview leaves currentIndex alone.
 */
#include "home/shell/wheel/PinWheelButton.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace dirudu {

void PinWheelButton::OnSelect() {
    WheelButton::OnSelect();
    // With state 2 stored, (2 + 1) % 3 previews state 0.
    UpdateState((currentIndex + 1) % 3, false);
}

void PinWheelButton::OnDeselect() {
    WheelButton::OnDeselect();
    UpdateState(currentIndex, false);
}

void PinWheelButton::UpdateState(int index, bool rewrite) {
    engine::Ref<engine::Texture2D> picture;
    switch (index) {
        case 0: picture = StateOne; break;
        case 1: picture = StateTwo; break;
        case 2: picture = StateThree; break;
        default: return;
    }
    if (image) {
        if (engine::Ref<engine::Material> material = image->material()) material->SetMainTexture(picture);
    }
    if (rewrite) currentIndex = index;
}

}  // namespace dirudu
