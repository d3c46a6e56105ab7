#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/host/Host.h"

namespace engine::anim_detail {

// The running host's animation players, advanced once per frame after Update (before
// LateUpdate) on scaled time.
class AnimationSystem : public HostService {
public:
    AnimationSystem();
    ~AnimationSystem() override;

    static AnimationSystem* Current();

    void Register(Animation* animation);
    void Unregister(Animation* animation);
    void Register(Animator* animator);
    void Unregister(Animator* animator);
    void Update(float deltaSeconds);

private:
    std::vector<Animation*> m_Animations;
    std::vector<Animator*> m_Animators;
};

}  // namespace engine::anim_detail
