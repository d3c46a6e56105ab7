#pragma once

// Internal to the tween library: the state behind a Tween handle.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "tween/Ease.h"
#include "tween/Tween.h"

namespace tween {
class TweenManager;
}

namespace tween::detail {

class SequenceCore;

// Loop lengths below this are treated as this, so zero-length tweens and sequences of callbacks
// still run from start to end in their first frame.
inline constexpr double kMinimumLoopDuration = 1e-6;

class TweenCore {
public:
    using Callback = std::function<void()>;

    explicit TweenCore(TweenManager& manager);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    virtual bool IsSequence() const { return false; }

    double LoopDuration() const;
    bool Infinite() const { return m_Loops < 0; }
    // Over all loops (infinite for endless loops).
    double FullDuration() const;
    // The length it takes inside a sequence: its delay and all its loops.
    double TotalInParent() const;
    int CompletedLoops() const;
    double ElapsedInLoop() const;

    // A frame's step of a top-level tween.
    void Advance(double delta);
    // Moves the play head (seconds over all loops, delay excluded), applying values, firing
    // OnComplete on reaching the end forwards and, with fireInternal, a sequence's callbacks.
    void GotoPosition(double position, bool fireInternal);
    // The same for a time measured from where a sequence placed it (delay included).
    void GotoInParent(double local, bool fireInternal);

    void PlayForward();
    void PlayBackwards();
    void Play();
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    void Complete();
    void Kill(bool complete);

    // Its target or linked owner was destroyed.
    bool OwnerGone() const;
    bool HasTarget(int instanceId) const { return m_HasTarget && m_TargetId == instanceId; }

    void Invoke(const Callback& callback, std::string_view what);

    // A value tween's new end; with snapStart a started tween takes its start from where the value
    // stands. False for tweens of another kind of value (and for sequences and calls).
    virtual bool SetEndValue(const engine::Vector3&, bool /*snapStart*/) { return false; }
    virtual bool SetEndValue(const engine::Quaternion&, bool /*snapStart*/) { return false; }

    TweenManager& m_Manager;
    std::uint64_t m_Id = 0;
    int m_CreatedFrame = 0;

    float m_Duration = 0.0f;
    float m_Delay = 0.0f;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    Ease m_Ease = Ease::OutQuad;
    float m_EaseParameter = -1.0f;
    bool m_AutoKill = true;
    bool m_IgnoreTimeScale = false;

    bool m_HasTarget = false;
    int m_TargetId = 0;
    engine::Ref<engine::Object> m_Target;
    bool m_HasLink = false;
    engine::Ref<engine::SceneObject> m_Link;

    Callback m_OnStart;
    Callback m_OnUpdate;
    Callback m_OnComplete;
    Callback m_OnKill;

    bool m_Playing = true;
    bool m_Backwards = false;
    bool m_Started = false;
    bool m_StartFired = false;
    bool m_Complete = false;
    bool m_Killed = false;
    SequenceCore* m_Parent = nullptr;
    double m_Position = 0.0;
    double m_DelayElapsed = 0.0;
    // The play head stands at a fresh start: callbacks at time 0 are still to fire.
    bool m_FreshStart = true;

protected:
    // Takes the start values (once, the first time it moves).
    virtual void Startup() {}
    // Applies the state at `to` within one loop (seconds in [0, LoopDuration]), coming from `from`.
    virtual void ApplyLocal(double from, double to, bool fireInternal) = 0;
    virtual void OnReachedEnd() {}
    virtual void OnKilled() {}

private:
    void Begin();
    int LoopIndex(double position) const;
    void ApplyLoop(int loop, double from, double to, bool fireInternal);
};

}  // namespace tween::detail
