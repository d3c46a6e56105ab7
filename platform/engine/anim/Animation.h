#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AnimationClip;

// The legacy clip player: named clips on an object, one of them the default. Playing a clip
// stops the others; each frame (after Update) the playing clip advances on scaled time and poses
// the object's tree. With playAutomatically (the default), enabling the component plays the
// default clip.
class Animation : public Behaviour {
public:
    Animation();
    ~Animation() override;

    Ref<AnimationClip> clip() const { return m_Clip; }
    void SetClip(const Ref<AnimationClip>& clip) { m_Clip = clip; }
    bool playAutomatically() const { return m_PlayAutomatically; }
    void SetPlayAutomatically(bool value) { m_PlayAutomatically = value; }
    WrapMode wrapMode() const { return m_WrapMode; }
    void SetWrapMode(WrapMode value) { m_WrapMode = value; }

    // Adds (or replaces) the clip under the name.
    void AddClip(const Ref<AnimationClip>& clip, std::string newName);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(m_States.size()); }
    Ref<AnimationClip> GetClip(std::string_view name) const;
    // The state of a clip by name; nullptr when there is none. Valid while the clip stays.
    AnimationState* GetState(std::string_view name);
    // Every clip with its name, in the order they were added.
    std::vector<std::pair<std::string, Ref<AnimationClip>>> GetClips() const;

    // Plays the default clip (added under its own name when missing). False when there is none.
    bool Play();
    // Plays the named clip; one already playing goes on where it is. False (logged) when the
    // name is unknown.
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Poses the object as the playing clips have it now.
    void Sample();

    // Engine internals: one frame of playback.
    void Advance(float deltaSeconds);

protected:
    void OnEnable() override;
    void OnObjectDestroyed() override;

private:
    WrapMode EffectiveWrap(const AnimationState& state) const;

    Ref<AnimationClip> m_Clip;
    bool m_PlayAutomatically = true;
    WrapMode m_WrapMode = WrapMode::Default;
    std::vector<std::unique_ptr<AnimationState>> m_States;
    bool m_Registered = false;
};

}  // namespace engine
