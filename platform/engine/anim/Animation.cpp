/*
 * Plays named clips on an object by moving the time of each enabled state and posing the object
 * from it. Play enables one state and rewinds the rest; Advance then adds the scaled time, calls
 * Sample to write the pose and last ends the states that play once. Sample maps the time into the
 * clip by wrap mode without storing the result, so a looping state's time may run past the clip's
 * length. States are held by unique_ptr, so pointers from GetState survive later additions.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"

namespace engine {

float AnimationState::length() const { return clip ? clip->length() : 0.0f; }

// A missing clip or one of length 0 reads as 0, which avoids a division by zero.
float AnimationState::normalizedTime() const {
    const float l = length();
    return l > 0.0f ? time / l : 0.0f;
}

// NaN and infinite values are ignored, since they would stick in the time. On a 4 s clip, 0.5 sets
// 2 s.
void AnimationState::SetNormalizedTime(float value) {
    if (std::isfinite(value)) time = value * length();
}

Animation::Animation() {
    if (auto* system = anim_detail::AnimationSystem::Current()) {
        system->Register(this);
        m_Registered = true;
    }
}

Animation::~Animation() = default;

// The system is looked up again because it may be gone by now. Clearing the flag makes a second
// call do nothing.
void Animation::OnObjectDestroyed() {
    if (m_Registered)
        if (auto* system = anim_detail::AnimationSystem::Current()) system->Unregister(this);
    m_Registered = false;
}

void Animation::OnEnable() {
    if (m_PlayAutomatically && m_Clip) Play();
}

void Animation::AddClip(const Ref<AnimationClip>& clip, std::string newName) {
    if (!clip) {
        Debug::LogError("Animation.AddClip: the clip for '" + newName + "' is missing");
        return;
    }
    // A known name keeps its state object, so speed, weight, wrap mode and the enabled flag carry
    // over and pointers to it stay valid; only the clip is swapped and the time rewound.
    if (AnimationState* existing = GetState(newName)) {
        existing->clip = clip;
        existing->time = 0.0f;
        return;
    }
    auto state = std::make_unique<AnimationState>();
    state->name = std::move(newName);
    state->clip = clip;
    m_States.push_back(std::move(state));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(m_States, [&](const std::unique_ptr<AnimationState>& s) { return s->name == name; });
}

std::vector<std::pair<std::string, Ref<AnimationClip>>> Animation::GetClips() const {
    std::vector<std::pair<std::string, Ref<AnimationClip>>> clips;
    for (const auto& state : m_States) clips.emplace_back(state->name, state->clip);
    return clips;
}

Ref<AnimationClip> Animation::GetClip(std::string_view name) const {
    for (const auto& s : m_States)
        if (s->name == name) return s->clip;
    return {};
}

AnimationState* Animation::GetState(std::string_view name) {
    for (const auto& s : m_States)
        if (s->name == name) return s.get();
    return nullptr;
}

bool Animation::Play() {
    if (!m_Clip) return false;
    // The default clip may have been added under another name, so it is looked for by identity
    // first. Adding it again would give it a second state.
    for (const auto& s : m_States)
        if (s->clip == m_Clip) return Play(s->name);
    AddClip(m_Clip, m_Clip->name());
    return Play(m_Clip->name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = GetState(name);
    if (!state || !state->clip) {
        Debug::LogWarning("Animation.Play: '" + std::string(name) + "' is not a clip of '" + this->name() + "'");
        return false;
    }
    for (const auto& s : m_States)
        if (s.get() != state) {
            s->enabled = false;
            s->time = 0.0f;
        }
    state->enabled = true;
    return true;
}

void Animation::Stop() {
    for (const auto& s : m_States) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

bool Animation::isPlaying() const {
    return std::any_of(m_States.begin(), m_States.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const auto& s : m_States)
        if (s->name == name) return s->enabled;
    return false;
}

// The first setting that is not Default wins, in the order state, clip, component; when all three
// are Default the clip plays once.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) return state.wrapMode;
    if (state.clip && state.clip->wrapMode() != WrapMode::Default) return state.clip->wrapMode();
    return m_WrapMode == WrapMode::Default ? WrapMode::Once : m_WrapMode;
}

void Animation::Sample() {
    for (const auto& s : m_States) {
        if (!s->enabled || !s->clip) continue;
        const float length = s->length();
        float t = s->time;
        switch (EffectiveWrap(*s)) {
            // The second fmod brings negative times into range: with length 2 and t = -0.5, the
            // first gives -0.5, adding 2 gives 1.5, and that is kept.
            case WrapMode::Loop: t = length > 0.0f ? std::fmod(std::fmod(t, length) + length, length) : 0.0f; break;
            case WrapMode::PingPong:
                if (length > 0.0f) {
                    // Folds the time into a there-and-back span of twice the length. With length
                    // 2, t = 7 becomes 3, which lies past the end and is mirrored to 4 - 3 = 1.
                    t = std::fmod(std::fmod(t, 2.0f * length) + 2.0f * length, 2.0f * length);
                    if (t > length) t = 2.0f * length - t;
                } else {
                    t = 0.0f;
                }
                break;
            // The remaining modes hold the first pose before the start and the last pose after the
            // end.
            default: t = std::clamp(t, 0.0f, length); break;
        }
        s->clip->SampleAnimation(*sceneObjectPtr(), t, s->weight);
    }
}

void Animation::Advance(float deltaSeconds) {
    for (const auto& s : m_States)
        if (s->enabled) s->time += deltaSeconds * s->speed;
    // Sampling comes before the end check: a clip that overshot its length is still enabled here,
    // so its clamped last pose is written before the state is switched off.
    Sample();
    // A clip that plays once ends on its last pose.
    for (const auto& s : m_States) {
        if (!s->enabled) continue;
        const WrapMode wrap = EffectiveWrap(*s);
        // A time below 0 also ends the clip, which covers a negative speed.
        if ((wrap == WrapMode::Once) && (s->time >= s->length() || s->time < 0.0f)) {
            s->enabled = false;
            s->time = 0.0f;
        }
    }
}

}  // namespace engine
