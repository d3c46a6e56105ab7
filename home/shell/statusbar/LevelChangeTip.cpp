/*
 * Drives a level bar that appears on an event and fades by itself. OnKeyPressed sets the countdown
 * m_ShowTimer and shows the bar; Update then works out the alpha from the time left, lowers the
 * countdown and hides the bar at zero. No fade state is stored: the alpha is read back from the
 * bar's own images and texts to tell whether a fade-in still has to rise.
 */
#include "home/shell/statusbar/LevelChangeTip.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "ui/sliders/CustomSlider.h"

namespace dirudu {

namespace {

// Squares x: 0.5 gives 0.25, so the fade-in starts slowly, and the fade-out, whose x falls from 1,
// drops quickly at first.
float EaseOutQuad(float x) { return x * x; }

// The tip's level as its raisers send it: a float, or any other number.
float LevelOf(const std::any& param) {
    if (const auto* f = std::any_cast<float>(&param)) return *f;
    if (const auto* d = std::any_cast<double>(&param)) return static_cast<float>(*d);
    if (const auto* i = std::any_cast<int>(&param)) return static_cast<float>(*i);
    return 0.0f;
}

}  // namespace

void LevelChangeTip::Start() {
    if (engine::Ref<CustomSlider> bar = Bar()) bar->sceneObject()->SetActive(false);
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(EventName(), EventCenter::Handler(this, &LevelChangeTip::OnKeyPressed));
        m_Listening = true;
    }
}

void LevelChangeTip::OnDestroy() {
    if (!m_Listening) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(EventName(), EventCenter::Handler(this, &LevelChangeTip::OnKeyPressed));
}

void LevelChangeTip::OnKeyPressed(const std::any&, const EventCenter::Args& args) {
    const float value = LevelOf(args.param);
    ZVLogger::Info(std::string(LogPrefix()) + StringUtility::Format("{0}", value));
    m_ShowTimer = SHOW_DURATION;
    engine::Ref<CustomSlider> bar = Bar();
    if (!bar) return;
    if (!bar->sceneObject()->activeSelf()) {
        bar->sceneObject()->SetActive(true);
        // The fade-in starts from zero. Update raises the alpha only when it is lower than the
        // fade-in's, so a leftover value would cut the fade short.
        ApplyAlpha(0.0f);
    }
    bar->SetValue(value);
}

void LevelChangeTip::Update() {
    if (m_ShowTimer <= 0.0f) return;
    const float t = m_ShowTimer;
    // True for the last third of a second: with 0.2 s left x is 0.6 and the alpha 0.36.
    if (t * 3.0f <= 1.0f) {
        ApplyAlpha(EaseOutQuad(std::clamp(t * 3.0f, 0.0f, 1.0f)));
    } else {
        // Also after the first 0.2 s: the fade-in's last frame rarely lands on 0.2 s exactly, and
        // the tip must not stay part transparent until its fade-out.
        const float fadeIn = EaseOutQuad(std::clamp((SHOW_DURATION - t) * 5.0f, 0.0f, 1.0f));
        const float current = CurrentAlpha();
        // An event during full display puts fadeIn back to 0 while the alpha stays at 1; one
        // during the fade-out holds the current alpha until fadeIn passes it.
        if (fadeIn > current) ApplyAlpha(fadeIn);
    }
    m_ShowTimer -= engine::Time::deltaTime();
    if (m_ShowTimer <= 0.0f) {
        m_ShowTimer = 0.0f;
        if (engine::Ref<CustomSlider> bar = Bar()) bar->sceneObject()->SetActive(false);
    }
}

float LevelChangeTip::CurrentAlpha() const {
    engine::Ref<CustomSlider> bar = Bar();
    if (!bar) return 0.0f;
    const std::vector<engine::Ref<engine::Image>> images = bar->sceneObject()->GetComponentsInChildren<engine::Image>(true);
    // ApplyAlpha gives the images and texts one common alpha, so the first stands for the rest.
    if (!images.empty()) return images.front()->color().a;
    const std::vector<engine::Ref<engine::Text>> texts = bar->sceneObject()->GetComponentsInChildren<engine::Text>(true);
    if (!texts.empty()) return texts.front()->color().a;
    return 0.0f;
}

void LevelChangeTip::ApplyAlpha(float alpha) {
    engine::Ref<CustomSlider> bar = Bar();
    if (!bar) return;
    for (const engine::Ref<engine::Image>& image : bar->sceneObject()->GetComponentsInChildren<engine::Image>(true)) {
        engine::Color color = image->color();
        color.a = alpha;
        image->SetColor(color);
    }
    for (const engine::Ref<engine::Text>& text : bar->sceneObject()->GetComponentsInChildren<engine::Text>(true)) {
        engine::Color color = text->color();
        color.a = alpha;
        text->SetColor(color);
    }
}

}  // namespace dirudu
