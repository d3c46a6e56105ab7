/*
 * Drives the registered players from the host's Update phase. Players add and remove themselves as
 * raw pointers, and Update works on Ref snapshots of those lists, advancing the active animators
 * first and then the active animations.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/time/Time.h"

namespace engine::anim_detail {

AnimationSystem::AnimationSystem() {
    if (Host* host = Host::Current())
        host->AddSystem("Animation", FramePhase::Update, [this] { Update(Time::deltaTime()); });
}

// The callback captures this, so it has to be removed before the object goes away.
AnimationSystem::~AnimationSystem() {
    if (Host* host = Host::Current()) host->RemoveSystem("Animation");
}

AnimationSystem* AnimationSystem::Current() { return Host::CurrentService<AnimationSystem>(); }

void AnimationSystem::Register(Animation* animation) { m_Animations.push_back(animation); }
void AnimationSystem::Unregister(Animation* animation) { std::erase(m_Animations, animation); }
void AnimationSystem::Register(Animator* animator) { m_Animators.push_back(animator); }
void AnimationSystem::Unregister(Animator* animator) { std::erase(m_Animators, animator); }

void AnimationSystem::Update(float deltaSeconds) {
    // Players may be made or destroyed while others pose their objects.
    std::vector<Ref<Animator>> animators(m_Animators.begin(), m_Animators.end());
    for (const Ref<Animator>& a : animators)
        if (Animator* p = a.Get(); p && p->isActiveAndEnabled()) p->Advance(deltaSeconds);
    // Taken after the animators ran, so an Animation registered during their pass still advances
    // this frame; one registered during the loop below waits for the next.
    std::vector<Ref<Animation>> animations(m_Animations.begin(), m_Animations.end());
    for (const Ref<Animation>& a : animations)
        if (Animation* p = a.Get(); p && p->isActiveAndEnabled()) p->Advance(deltaSeconds);
}

}  // namespace engine::anim_detail
