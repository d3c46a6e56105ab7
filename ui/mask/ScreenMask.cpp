/*
 * Runs fades of a mask image one after another. The static calls find the instance and lead
 * through the Excute methods to Take, which runs a request when idle or puts it in the single
 * waiting slot. Run starts a tween that holds the request; Finish, called at its end, starts the
 * waiting request and then calls the completions. ClearState and OnDestroy kill the fade without
 * calling them.
 */
#include "ui/mask/ScreenMask.h"

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "tween/TweenManager.h"
#include "tween/UITweens.h"

namespace dirudu {

engine::Ref<ScreenMask> ScreenMask::s_Instance;

void ScreenMask::FadeIn(Complete complete) { FadeIn(0.0f, DEFAULT_FADE_IN_DURATION, std::move(complete)); }
void ScreenMask::FadeIn(float delay, Complete complete) { FadeIn(delay, DEFAULT_FADE_IN_DURATION, std::move(complete)); }
void ScreenMask::FadeIn(float delay, float duration, Complete complete) {
    if (CheckInstance()) s_Instance->ExcuteFadeIn(delay, duration, std::move(complete));
}

void ScreenMask::FadeOut(Complete complete) { FadeOut(0.0f, DEFAULT_FADE_OUT_DURATION, std::move(complete)); }
void ScreenMask::FadeOut(float delay, Complete complete) {
    FadeOut(delay, DEFAULT_FADE_OUT_DURATION, std::move(complete));
}
void ScreenMask::FadeOut(float delay, float duration, Complete complete) {
    FadeOut(delay, duration, 1.0f, std::move(complete));
}
void ScreenMask::FadeOut(float delay, float duration, float alpha, Complete complete) {
    if (CheckInstance()) s_Instance->ExcuteFadeOut(alpha, delay, duration, std::move(complete));
}

void ScreenMask::Clear() {
    if (CheckInstance()) s_Instance->ClearState();
}

bool ScreenMask::CheckInstance() {
    if (!s_Instance) s_Instance = engine::Object::FindObjectOfType<ScreenMask>();
    return static_cast<bool>(s_Instance);
}

void ScreenMask::Awake() { s_Instance = this; }

void ScreenMask::OnDestroy() {
    // The tween's callback holds a plain this pointer, so the fade must end before the mask goes.
    m_Fade.Kill();
    // Another mask may have taken the slot in its own Awake, so only the current holder empties
    // it.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void ScreenMask::ExcuteFadeIn(float delay, float duration, Complete complete) {
    Take({MaskState::FadeIn, 0.0f, delay, duration, std::move(complete), {}});
}

void ScreenMask::ExcuteFadeOut(float alpha, float delay, float duration, Complete complete) {
    Take({MaskState::FadeOut, alpha, delay, duration, std::move(complete), {}});
}

void ScreenMask::ExcuteFadeOut(float delay, float duration, Complete complete) {
    ExcuteFadeOut(1.0f, delay, duration, std::move(complete));
}

void ScreenMask::ClearState() {
    m_CurrentMaskState = MaskState::None;
    m_Waiting.reset();
    m_Fade.Kill();
    if (m_MaskImg) tween::TweenManager::Kill(m_MaskImg);
}

void ScreenMask::Take(Request request) {
    if (m_CurrentMaskState == MaskState::None) {
        Run(std::move(request));
        return;
    }
    // If A, B and C arrive in turn while a fade runs, B takes over [A] and C takes over [A, B], so
    // the end of C calls A, B and C in the order they were asked for.
    if (m_Waiting) {
        request.replaced = std::move(m_Waiting->replaced);
        request.replaced.push_back(std::move(m_Waiting->complete));
    }
    m_Waiting = std::move(request);
}

void ScreenMask::Run(Request request) {
    m_CurrentMaskState = request.kind;
    float target = 0.0f;
    if (request.kind == MaskState::FadeIn) {
        // After a fade-out to 0.5 the image is set to alpha 0.5 here and fades from there to 0.
        if (m_MaskImg) m_MaskImg->SetColor(fadeOutColor);
    } else {
        if (m_MaskImg) m_MaskImg->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
        fadeOutColor.a = request.alpha;
        target = request.alpha;
    }
    // The tween holds the request until it completes; a killed fade drops it uncalled.
    auto held = std::make_shared<Request>(std::move(request));
    // With no image to tween, delay and duration are skipped and the request completes at once.
    if (!m_MaskImg) {
        Finish(std::move(*held));
        return;
    }
    m_Fade = tween::Fade(m_MaskImg, target, held->duration);
    m_Fade.SetDelay(held->delay).OnComplete([this, held] { Finish(std::move(*held)); });
}

void ScreenMask::Finish(Request request) {
    // Reset before anything else runs: a completion that asks for a fade then starts it at once,
    // or queues it behind the waiting request started here.
    m_CurrentMaskState = MaskState::None;
    // The request that waited was made before anything these completions ask for, so it runs first.
    if (m_Waiting) {
        Request next = std::move(*m_Waiting);
        // Emptied before Run, because without an image Run calls Finish again straight away, and
        // that call would find the slot still filled.
        m_Waiting.reset();
        Run(std::move(next));
    }
    for (Complete& replaced : request.replaced)
        if (replaced) replaced();
    if (request.complete) request.complete();
}

}  // namespace dirudu
