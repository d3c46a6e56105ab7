#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/host/Host.h"
#include "tween/Ease.h"

namespace tween {

namespace detail {
class TweenCore;
}

// The tweens of one host. Made on first use; it advances every playing tween once per frame in
// the host's Update systems (after behaviours' Update and routines), on scaled time or real time
// as each tween asks. Destroyed with the host, after every object is gone; tweens die with it
// without callbacks.
class TweenManager : public engine::HostService {
public:
    TweenManager();
    ~TweenManager() override;

    // The current host's manager, made (and hooked into its frame loop) on first use; nullptr
    // when no host runs.
    static TweenManager* Current();

    // Kills the top-level tweens made for or targeted at this object (completing them first
    // when complete is true). Tweens inside sequences are left to their sequence. Returns how many.
    static int Kill(const engine::Ref<engine::Object>& target, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const engine::Ref<engine::Object>& target);
    // Whether a top-level tween of this object is alive (playing or not).
    static bool IsTweening(const engine::Ref<engine::Object>& target, bool alsoPaused = true);
    static int ActiveCount();
    static int PlayingCount();

    // Defaults for tweens made from now on: the ease of tweens (sequences are Linear) and
    // whether they are killed when they complete.
    static Ease defaultEase();
    static void SetDefaultEase(Ease ease);
    static bool defaultAutoKill();
    static void SetDefaultAutoKill(bool autoKill);

    // One step of every top-level tween; the frame loop calls it with the frame's deltas.
    void Update(float scaledDelta, float unscaledDelta);

    // Internal: the tween table.
    detail::TweenCore* Find(std::uint64_t id) const;
    std::uint64_t Add(std::unique_ptr<detail::TweenCore> core);
    // Takes a tween out of the per-frame list (it joined a sequence) or puts it back.
    void Detach(std::uint64_t id);
    // Removes a killed tween; it is freed after the running step, so callbacks may kill freely.
    void Remove(std::uint64_t id);

private:
    Ease m_DefaultEase = Ease::OutQuad;
    bool m_DefaultAutoKill = true;
    bool m_Hooked = false;
    std::unordered_map<std::uint64_t, std::unique_ptr<detail::TweenCore>> m_Tweens;
    std::vector<std::uint64_t> m_TopLevel;
    std::vector<std::unique_ptr<detail::TweenCore>> m_Graveyard;
    bool m_HasDetached = false;
    bool m_Updating = false;
};

}  // namespace tween
