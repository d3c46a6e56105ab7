#pragma once

#include <cstdint>
#include <functional>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "tween/Ease.h"

namespace tween {

namespace detail {
class TweenCore;
}

enum class LoopType {
    Restart,  // every loop runs from the start again
    Yoyo,     // every other loop runs backwards
};

// A handle to a tween (or sequence, or delayed call) of the current host's TweenManager.
// Tweens play as soon as they are made unless paused; the manager advances them once per frame
// on scaled time (or real time with SetUpdate(true)). A completed tween is killed unless
// SetAutoKill(false), which keeps it to be played again, forwards or backwards, from wherever it
// stands. Once killed (or once its host is gone) the handle reads inactive and every call on it
// does nothing. Tweens put into a sequence are driven by the sequence: controlling them directly
// is refused. Main thread only.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::uint64_t id) : m_Id(id) {}

    std::uint64_t id() const { return m_Id; }
    // Not killed (and its host still runs).
    bool IsActive() const;
    bool IsPlaying() const;
    // At its end after playing forwards.
    bool IsComplete() const;
    bool IsBackwards() const;
    // Started at least once (its start values taken).
    bool IsStarted() const;
    bool IsNested() const;
    // Seconds of one loop, or of all loops (infinite loops read as -1).
    float Duration(bool includeLoops = true) const;
    // Seconds played, within the current loop or over all loops; delays are not included.
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    Ease ease() const;

    // Settings; a sequence takes them only before it starts.
    Tween& SetEase(Ease ease, float parameter = -1.0f);
    // loops < 0 repeats without end (not inside a sequence, where it counts as one loop).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetAutoKill(bool autoKill);
    // true: advance on real time, unaffected by the time scale.
    Tween& SetUpdate(bool ignoreTimeScale);
    // The object TweenManager::Kill(target) finds it by; a tween made for an object has it already.
    Tween& SetTarget(const engine::Ref<engine::Object>& target);
    // Killed (without completing) when this object is destroyed.
    Tween& SetLink(const engine::Ref<engine::SceneObject>& owner);

    // OnStart: the first time it starts playing, after its delay. OnUpdate: each time it moves.
    // OnComplete: each time it reaches its end playing forwards. OnKill: when it dies.
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // Playback control.
    Tween& Play();
    Tween& Pause();
    Tween& TogglePause();
    // Plays towards the end (or the start) from where it stands.
    Tween& PlayForward();
    Tween& PlayBackwards();
    // Back to the start and playing forwards; the delay runs again unless includeDelay is false.
    Tween& Restart(bool includeDelay = true);
    // Back to the start, paused.
    Tween& Rewind(bool includeDelay = true);
    // Jumps to the end (the end of the current loop for endless loops) and completes.
    Tween& Complete();
    // Moves to a time (seconds over all loops, delays not included).
    Tween& Goto(float seconds, bool andPlay = false);
    // Kills it, first completing it when complete is true.
    void Kill(bool complete = false);

    bool operator==(const Tween& other) const { return m_Id == other.m_Id; }
    explicit operator bool() const { return IsActive(); }

protected:
    detail::TweenCore* Core() const;
    // The core if the tween is active and not nested; logs a refusal for nested tweens.
    detail::TweenCore* Controllable(const char* what) const;

    std::uint64_t m_Id = 0;
};

}  // namespace tween
