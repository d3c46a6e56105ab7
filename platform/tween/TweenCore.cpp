/*
 * Keeps a tween's play head and turns time into positions, loops and callbacks. Advance takes
 * frame time, GotoInParent takes the time given by a sequence, and both end in GotoPosition, which
 * splits a move at the loop borders and passes each piece to the derived class through ApplyLocal.
 * m_Position counts seconds over all loops without the delay. User callbacks may kill the tween,
 * which is why m_Killed is tested again after many of the calls.
 */
#include "tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/app/Debug.h"
#include "engine/time/Time.h"
#include "tween/TweenManager.h"

namespace tween::detail {

TweenCore::TweenCore(TweenManager& manager)
    : m_Manager(manager),
      m_CreatedFrame(engine::Time::frameCount()),
      m_Ease(TweenManager::defaultEase()),
      m_AutoKill(TweenManager::defaultAutoKill()) {}

TweenCore::~TweenCore() = default;

double TweenCore::LoopDuration() const {
    // The lower bound lets a zero-length tween be divided into loops like the others.
    return std::max(static_cast<double>(m_Duration), kMinimumLoopDuration);
}

double TweenCore::FullDuration() const {
    if (Infinite()) return std::numeric_limits<double>::infinity();
    return LoopDuration() * std::max(m_Loops, 1);
}

double TweenCore::TotalInParent() const {
    // An endless tween counts as one loop here, as an infinite length would leave its sequence
    // without an end.
    return static_cast<double>(m_Delay) + (Infinite() ? LoopDuration() : FullDuration());
}

int TweenCore::LoopIndex(double position) const {
    const double full = FullDuration();
    // The very end still belongs to the last loop. With three loops of 2 seconds, position 4 opens
    // loop 2 and position 6 is also in loop 2, while CompletedLoops() gives 3 there.
    if (!Infinite() && position >= full) return std::max(m_Loops, 1) - 1;
    return static_cast<int>(std::floor(position / LoopDuration()));
}

int TweenCore::CompletedLoops() const {
    const double full = FullDuration();
    if (!Infinite() && m_Position >= full) return std::max(m_Loops, 1);
    return static_cast<int>(std::floor(m_Position / LoopDuration()));
}

double TweenCore::ElapsedInLoop() const {
    const double full = FullDuration();
    if (!Infinite() && m_Position >= full) return LoopDuration();
    return m_Position - LoopIndex(m_Position) * LoopDuration();
}

void TweenCore::Invoke(const Callback& callback, std::string_view what) {
    if (!callback) return;
    // An exception stops here, so a failing callback cannot cut short the state changes that
    // follow it.
    try {
        callback();
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, std::string("Tween.") + std::string(what));
    } catch (...) {
        engine::Debug::LogError("[Tween] " + std::string(what) + " threw a non-standard exception");
    }
}

void TweenCore::Begin() {
    // Set before the callback runs, so moving the tween from OnStart does not begin it a second
    // time.
    m_Started = true;
    Startup();
    if (!m_StartFired) {
        m_StartFired = true;
        Invoke(m_OnStart, "OnStart");
    }
}

void TweenCore::ApplyLoop(int loop, double from, double to, bool fireInternal) {
    const double length = LoopDuration();
    from = std::clamp(from, 0.0, length);
    to = std::clamp(to, 0.0, length);
    // Odd Yoyo loops are mirrored: with a length of 2, a step from 0.5 to 1 becomes 1.5 to 1.
    if (m_LoopType == LoopType::Yoyo && loop % 2 == 1) {
        ApplyLocal(length - from, length - to, fireInternal);
    } else {
        ApplyLocal(from, to, fireInternal);
    }
}

void TweenCore::GotoPosition(double position, bool fireInternal) {
    if (m_Killed) return;
    const double full = FullDuration();
    if (std::isnan(position)) position = 0.0;
    position = std::clamp(position, 0.0, full);
    if (!m_Started) {
        // Keeps a nested tween unstarted while its delay runs, since GotoInParent then passes zero
        // or less.
        if (position <= 0.0) return;
        Begin();
    }
    const double from = m_Position;
    const double length = LoopDuration();
    const int a = LoopIndex(from);
    const int b = LoopIndex(position);
    if (a == b) {
        ApplyLoop(a, from - a * length, position - b * length, fireInternal);
    } else if (b > a) {
        // With loops of 2 seconds, a move from 1.5 to 4.5 plays 1.5 to 2 in loop 0, all of loop 1,
        // then 0 to 0.5 in loop 2.
        ApplyLoop(a, from - a * length, length, fireInternal);
        // A jump over many loops plays only the last two of them.
        int k = b - a > 2 ? b - 1 : a + 1;
        for (; k <= b; ++k) {
            if (m_LoopType == LoopType::Restart) {
                // Goes back to the start without firing a sequence's callbacks. Setting
                // m_FreshStart then lets those at time 0 fire again in the new loop.
                ApplyLoop(k, length, 0.0, false);
                m_FreshStart = true;
            }
            ApplyLoop(k, 0.0, k == b ? position - b * length : length, fireInternal);
        }
    } else {
        ApplyLoop(a, from - a * length, 0.0, fireInternal);
        int k = a - b > 2 ? b + 1 : a - 1;
        for (; k >= b; --k) {
            // Backwards, a restarting loop is entered at its end, so the value jumps there
            // silently first.
            if (m_LoopType == LoopType::Restart) ApplyLoop(k, 0.0, length, false);
            ApplyLoop(k, length, k == b ? position - b * length : 0.0, fireInternal);
        }
    }
    if (m_Killed) return;
    m_Position = position;
    Invoke(m_OnUpdate, "OnUpdate");
    if (m_Killed) return;
    if (!Infinite() && position >= full) {
        // Staying at the end does not fire OnComplete again; moving away clears the flag, so the
        // next arrival does.
        if (!m_Complete) {
            m_Complete = true;
            OnReachedEnd();
            if (!m_Killed) Invoke(m_OnComplete, "OnComplete");
        }
    } else {
        m_Complete = false;
    }
}

void TweenCore::GotoInParent(double local, bool fireInternal) {
    GotoPosition(local - static_cast<double>(m_Delay), fireInternal);
}

void TweenCore::Advance(double delta) {
    if (!m_Playing || m_Killed) return;
    if (std::isnan(delta) || delta < 0.0) delta = 0.0;
    if (!m_Backwards) {
        if (m_DelayElapsed < m_Delay) {
            m_DelayElapsed += delta;
            if (m_DelayElapsed < m_Delay) return;
            // Time left over after the delay is played in the same frame: a delay of 0.5 and two
            // steps of 0.4 leave 0.3.
            delta = m_DelayElapsed - m_Delay;
            m_DelayElapsed = m_Delay;
        }
        // Started here rather than by the move, so that callbacks at time 0 fire even when no
        // time is left in this frame.
        if (!m_Started) Begin();
        if (m_Killed) return;
        GotoPosition(std::min(m_Position + delta, FullDuration()), true);
        if (m_Killed) return;
        if (m_Complete) {
            m_Playing = false;
            // Auto-kill sits here and not in GotoPosition, so a nested tween outlives its end and
            // the sequence can loop or run back over it.
            if (m_AutoKill) Kill(false);
        }
    } else {
        GotoPosition(std::max(m_Position - delta, 0.0), true);
        if (m_Killed) return;
        // Reaching the start stops the tween but does not kill it, whatever m_AutoKill says.
        if (m_Position <= 0.0) m_Playing = false;
    }
}

void TweenCore::PlayForward() {
    m_Backwards = false;
    if (!m_Complete) m_Playing = true;
}

void TweenCore::PlayBackwards() {
    m_Backwards = true;
    m_Playing = m_Position > 0.0;
}

void TweenCore::Play() {
    m_Playing = m_Backwards ? m_Position > 0.0 : !m_Complete;
}

void TweenCore::Rewind(bool includeDelay) {
    // Puts the values back and may run OnUpdate, so the fields are reset after it. m_Started stays
    // set, so a replay does not begin again.
    if (m_Started) GotoPosition(0.0, false);
    m_Position = 0.0;
    m_Complete = false;
    m_Backwards = false;
    m_Playing = false;
    m_FreshStart = true;
    if (includeDelay) m_DelayElapsed = 0.0;
}

void TweenCore::Restart(bool includeDelay) {
    Rewind(includeDelay);
    if (m_Killed) return;
    m_Playing = true;
}

void TweenCore::Complete() {
    if (m_Killed) return;
    if (!m_Started) Begin();
    if (m_Killed) return;
    if (Infinite()) {
        // Endless loops complete at the end of the loop they are in.
        const int loop = LoopIndex(m_Position);
        const double length = LoopDuration();
        ApplyLoop(loop, m_Position - loop * length, length, false);
        if (m_Killed) return;
        m_Position = (loop + 1) * length;
        m_Complete = true;
        OnReachedEnd();
        if (!m_Killed) Invoke(m_OnComplete, "OnComplete");
    } else {
        GotoPosition(FullDuration(), false);
    }
    if (m_Killed) return;
    m_Playing = false;
    if (m_AutoKill && m_Parent == nullptr) Kill(false);
}

void TweenCore::Kill(bool complete) {
    if (m_Killed) return;
    if (complete && !m_Complete) {
        const bool autoKill = m_AutoKill;
        // Switched off so that Complete() does not kill the tween itself; the kill below then runs
        // once. A callback may still have killed it, hence the test after.
        m_AutoKill = false;
        Complete();
        m_AutoKill = autoKill;
        if (m_Killed) return;
    }
    m_Killed = true;
    m_Playing = false;
    OnKilled();
    // Members are still read after this call, so Remove must leave the object alive until Kill
    // returns.
    m_Manager.Remove(m_Id);
    Invoke(m_OnKill, "OnKill");
}

bool TweenCore::OwnerGone() const {
    return (m_HasTarget && !m_Target) || (m_HasLink && !m_Link);
}

}  // namespace tween::detail
