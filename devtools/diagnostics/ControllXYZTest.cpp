/*
 * Adjusts the transform of the first PlayerVideoWidget found at start, adding each given value to
 * the current height, scale or tilt; without such a widget the setters do nothing.
 */
#include "devtools/diagnostics/ControllXYZTest.h"

#include <string>

#include "apps/riding/panels/PlayerVideoWidget.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace dirudu {

void ControllXYZTest::Start() {
    if (engine::Ref<PlayerVideoWidget> widget = engine::Object::FindObjectOfType<PlayerVideoWidget>()) Target = widget->transform();
}

// The value is a step, not a target: 0.1 given twice raises the screen by 0.2.
void ControllXYZTest::SetHeight(float value) {
    if (!Target) return;
    engine::Vector3 position = Target->localPosition();
    position.y += value;
    Target->SetLocalPosition(position);
    if (HText) HText->SetText(std::to_string(position.y));
}

void ControllXYZTest::SetScale(float value) {
    if (!Target) return;
    // Width and height grow by the same amount and z stays as it is; the text shows x alone.
    engine::Vector3 scale = Target->localScale();
    scale.x += value;
    scale.y += value;
    Target->SetLocalScale(scale);
    if (SText) SText->SetText(std::to_string(scale.x));
}

void ControllXYZTest::SetRotation(float value) {
    if (!Target) return;
    engine::Vector3 angles = Target->localEulerAngles();
    angles.x += value;
    Target->SetLocalEulerAngles(angles);
    // Reads the angle back from the transform, so the text shows what the engine reports after the
    // change, not the plain sum.
    if (RText) RText->SetText(std::to_string(Target->localEulerAngles().x));
}

}  // namespace dirudu
