#include "home/frame/pet/SkyElement.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "home/frame/pet/PetInfo.h"

namespace dirudu {

namespace {

engine::Color Blend(const engine::Color& from, const engine::Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return engine::Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                         from.a + (to.a - from.a) * t);
}

}  // namespace

engine::Color SkyElement::GetLerpColor(int hour) const {
    if (hour >= 6 && hour <= 15) return Blend(whiteBeginColor, whiteEndColor, static_cast<float>(hour - 6) * 0.125f);
    // The evening's factor starts past 1, so it is the end colour throughout.
    if (hour >= 16 && hour <= 19) return Blend(orangeBeginColor, orangeEndColor, static_cast<float>(hour - 6) * 0.125f);
    if (hour >= 20) return Blend(blueBeginColor, blueEndColor, static_cast<float>(hour - 20) * 0.125f);
    return Blend(blueBeginColor, blueEndColor, static_cast<float>(hour) * 0.125f);
}

void SkyElement::UpdateColor() {
    if (!skyRender) return;
    if (engine::Ref<engine::Material> material = skyRender->material())
        material->SetColor("_Color", GetLerpColor(PetTime::LocalNow().tm_hour));
}

void SkyElement::Start() { UpdateColor(); }

void SkyElement::Update() {
    m_Timer += engine::Time::deltaTime();
    if (m_Timer < m_UpdateInterval) return;
    m_Timer = 0.0f;
    UpdateColor();
}

}  // namespace dirudu
