/*
 * Turns calls on a tween handle into work on the core behind it. The handle holds just an id, so
 * each call looks the core up in the current manager; a killed tween or a missing manager gives
 * null, and the call then does nothing or returns a neutral value. Ease, loops and delay pass
 * through Settable, which accepts nested tweens until their sequence starts. Playback calls pass
 * through Controllable, which refuses nested tweens at any time. Calls that return the handle do
 * so even when refused, so chains keep working.
 */
#include "tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "tween/SequenceCore.h"
#include "tween/TweenCore.h"
#include "tween/TweenManager.h"

namespace tween {

namespace {

// Settings that change a sequence's timeline are refused once it has started.
bool Settable(detail::TweenCore* core, const char* what) {
    if (!core) return false;
    // A running sequence places its children by their start and total length, so new loops or a
    // new delay midway would move the child under the play head.
    if (core->m_Parent && core->m_Parent->m_Started) {
        engine::Debug::LogWarning(std::string("[Tween] ") + what + " refused: the tween is inside a running sequence");
        return false;
    }
    return true;
}

}  // namespace

// The pointer is meant for the current call. A callback may kill the tween, so look it up again
// after anything that can run one.
detail::TweenCore* Tween::Core() const {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->Find(m_Id) : nullptr;
}

// A nested tween gets its position from its sequence, so moving it directly would put the two out
// of step until the sequence next placed it.
detail::TweenCore* Tween::Controllable(const char* what) const {
    detail::TweenCore* core = Core();
    if (core && core->m_Parent) {
        engine::Debug::LogWarning(std::string("[Tween] ") + what + " refused: the tween is controlled by its sequence");
        return nullptr;
    }
    return core;
}

bool Tween::IsActive() const { return Core() != nullptr; }

bool Tween::IsPlaying() const {
    const detail::TweenCore* core = Core();
    return core && core->m_Playing;
}

bool Tween::IsComplete() const {
    const detail::TweenCore* core = Core();
    return core && core->m_Complete;
}

bool Tween::IsBackwards() const {
    const detail::TweenCore* core = Core();
    return core && core->m_Backwards;
}

bool Tween::IsStarted() const {
    const detail::TweenCore* core = Core();
    return core && core->m_Started;
}

bool Tween::IsNested() const {
    const detail::TweenCore* core = Core();
    return core && core->m_Parent != nullptr;
}

float Tween::Duration(bool includeLoops) const {
    const detail::TweenCore* core = Core();
    if (!core) return 0.0f;
    if (!includeLoops) return core->m_Duration;
    if (core->Infinite()) return -1.0f;
    // Uses m_Duration, not LoopDuration(), so a zero-length tween reads as 0. Three loops of 2
    // seconds give 6.
    return core->m_Duration * static_cast<float>(std::max(core->m_Loops, 1));
}

float Tween::Elapsed(bool includeLoops) const {
    const detail::TweenCore* core = Core();
    if (!core) return 0.0f;
    const double elapsed = includeLoops ? core->m_Position : core->ElapsedInLoop();
    // Zero-length tweens run over a tiny internal length; report them in their own terms.
    return core->m_Duration <= 0.0f ? 0.0f : static_cast<float>(elapsed);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    const detail::TweenCore* core = Core();
    if (!core) return 0.0f;
    if (includeLoops) {
        if (core->Infinite()) return 0.0f;
        // The result is a fraction, not a percentage: 1.5 seconds into three loops of 2 seconds
        // gives 0.25. The minimum loop length keeps the divisor above zero.
        return static_cast<float>(core->m_Position / core->FullDuration());
    }
    return static_cast<float>(core->ElapsedInLoop() / core->LoopDuration());
}

float Tween::Delay() const {
    const detail::TweenCore* core = Core();
    return core ? core->m_Delay : 0.0f;
}

int Tween::Loops() const {
    const detail::TweenCore* core = Core();
    return core ? core->m_Loops : 0;
}

int Tween::CompletedLoops() const {
    const detail::TweenCore* core = Core();
    return core ? core->CompletedLoops() : 0;
}

Ease Tween::ease() const {
    const detail::TweenCore* core = Core();
    return core ? core->m_Ease : Ease::Unset;
}

Tween& Tween::SetEase(Ease ease, float parameter) {
    detail::TweenCore* core = Core();
    if (!Settable(core, "SetEase")) return *this;
    // ApplyLocal eases the old play head again at every step. With a new ease it would no longer
    // match where the items stand, and callbacks could be skipped or fired twice.
    if (core->IsSequence() && core->m_Started) return *this;
    core->m_Ease = ease == Ease::Unset ? TweenManager::defaultEase() : ease;
    core->m_EaseParameter = parameter;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    detail::TweenCore* core = Core();
    if (!Settable(core, "SetLoops")) return *this;
    if (loops == 0) loops = 1;
    if (loops < 0 && core->m_Parent) {
        engine::Debug::LogWarning("[Tween] Endless loops inside a sequence count as one loop");
        loops = 1;
    }
    // Every negative count is stored as -1, so SetLoops(-5) and SetLoops(-1) are the same, and 0
    // has become 1 above.
    core->m_Loops = loops < 0 ? -1 : loops;
    core->m_LoopType = type;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    detail::TweenCore* core = Core();
    if (!Settable(core, "SetDelay")) return *this;
    // The negated comparison also refuses NaN, for which seconds >= 0 is false; seconds < 0 would
    // let it through.
    if (!(seconds >= 0.0f) || std::isinf(seconds)) {
        engine::Debug::LogWarning("[Tween] SetDelay refused a negative or invalid delay");
        return *this;
    }
    core->m_Delay = seconds;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (detail::TweenCore* core = Core()) core->m_AutoKill = autoKill;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    if (detail::TweenCore* core = Core()) core->m_IgnoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetTarget(const engine::Ref<engine::Object>& target) {
    detail::TweenCore* core = Core();
    if (!core) return *this;
    engine::Object* object = target.Get();
    // An empty handle can mean a destroyed target or none at all, and this flag tells them apart
    // for OwnerGone(). Passing an empty target therefore clears it instead of making the tween
    // look orphaned.
    core->m_HasTarget = object != nullptr;
    core->m_TargetId = object ? object->GetInstanceID() : 0;
    core->m_Target = target;
    return *this;
}

Tween& Tween::SetLink(const engine::Ref<engine::SceneObject>& owner) {
    detail::TweenCore* core = Core();
    if (!core) return *this;
    // Storing an empty link would make OwnerGone() true at once.
    if (!owner) {
        engine::Debug::LogWarning("[Tween] SetLink refused a missing object");
        return *this;
    }
    core->m_HasLink = true;
    core->m_Link = owner;
    return *this;
}

// A new callback replaces the earlier one, and an empty one removes it, as Invoke skips empty
// callbacks. The same holds for the three setters below.
Tween& Tween::OnStart(Callback callback) {
    if (detail::TweenCore* core = Core()) core->m_OnStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    if (detail::TweenCore* core = Core()) core->m_OnUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    if (detail::TweenCore* core = Core()) core->m_OnComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    if (detail::TweenCore* core = Core()) core->m_OnKill = std::move(callback);
    return *this;
}

Tween& Tween::Play() {
    if (detail::TweenCore* core = Controllable("Play")) core->Play();
    return *this;
}

Tween& Tween::Pause() {
    // Position, direction and the delay run so far stay as they are, so Play() carries on from the
    // same point.
    if (detail::TweenCore* core = Controllable("Pause")) core->m_Playing = false;
    return *this;
}

Tween& Tween::TogglePause() {
    if (detail::TweenCore* core = Controllable("TogglePause")) {
        if (core->m_Playing) {
            core->m_Playing = false;
        } else {
            // Calls the core instead of setting the flag, because a tween already at the end it is
            // heading for must stay stopped.
            core->Play();
        }
    }
    return *this;
}

Tween& Tween::PlayForward() {
    if (detail::TweenCore* core = Controllable("PlayForward")) core->PlayForward();
    return *this;
}

Tween& Tween::PlayBackwards() {
    if (detail::TweenCore* core = Controllable("PlayBackwards")) core->PlayBackwards();
    return *this;
}

Tween& Tween::Restart(bool includeDelay) {
    if (detail::TweenCore* core = Controllable("Restart")) core->Restart(includeDelay);
    return *this;
}

Tween& Tween::Rewind(bool includeDelay) {
    if (detail::TweenCore* core = Controllable("Rewind")) core->Rewind(includeDelay);
    return *this;
}

Tween& Tween::Complete() {
    if (detail::TweenCore* core = Controllable("Complete")) core->Complete();
    return *this;
}

Tween& Tween::Goto(float seconds, bool andPlay) {
    detail::TweenCore* core = Controllable("Goto");
    if (!core) return *this;
    // Catches NaN as well as negative times; both go to the start.
    if (!(seconds >= 0.0f)) seconds = 0.0f;
    if (seconds > 0.0f && !core->m_Started) {
        // Delay is skipped: the play head is placed past it.
        core->m_DelayElapsed = core->m_Delay;
    }
    // With false, a sequence's own callbacks on the way are not fired, but OnUpdate and OnComplete
    // still run.
    core->GotoPosition(seconds, false);
    // One of those callbacks may have killed the tween, so the core is looked up again before it
    // is touched.
    if (Core() != core) return *this;
    if (andPlay) {
        core->Play();
    } else {
        core->m_Playing = false;
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (detail::TweenCore* core = Controllable("Kill")) core->Kill(complete);
}

}  // namespace tween
