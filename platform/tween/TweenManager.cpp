/*
 * Keeps the tweens of the current host in a table keyed by id, with a separate list of ids that
 * sets the order in which they are stepped. Add fills both, and once per frame Update walks the
 * list, looks each id up and advances its core. Remove parks a killed core in a graveyard that
 * Update empties at its end, and Detach blanks list slots during a step instead of erasing them.
 * The functions that kill or complete work on collected ids, since callbacks may change the list
 * meanwhile.
 */
#include "tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/time/Time.h"
#include "tween/TweenCore.h"

namespace tween {

namespace {
constexpr const char* kSystemName = "tween";
}

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    if (m_Hooked) {
        if (engine::Host* host = engine::Host::Current()) host->RemoveSystem(kSystemName);
    }
    // Tweens die with the host without their callbacks.
    m_Tweens.clear();
    m_Graveyard.clear();
}

TweenManager* TweenManager::Current() {
    engine::Host* host = engine::Host::Current();
    if (!host) return nullptr;
    TweenManager& manager = host->Service<TweenManager>();
    // The step is registered once per manager. It holds a raw pointer, so the destructor has to
    // take it out of the host again.
    if (!manager.m_Hooked) {
        manager.m_Hooked = true;
        TweenManager* self = &manager;
        host->AddSystem(kSystemName, engine::FramePhase::Update, [self] {
            self->Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
    }
    return &manager;
}

detail::TweenCore* TweenManager::Find(std::uint64_t id) const {
    if (id == 0) return nullptr;
    auto found = m_Tweens.find(id);
    return found == m_Tweens.end() ? nullptr : found->second.get();
}

std::uint64_t TweenManager::Add(std::unique_ptr<detail::TweenCore> core) {
    // Ids are never reused, also across hosts, so an old handle never finds a new tween.
    static std::uint64_t s_NextId = 0;
    // Counting starts at 1, which leaves 0 free to mark a blanked slot in m_TopLevel.
    const std::uint64_t id = ++s_NextId;
    core->m_Id = id;
    m_Tweens.emplace(id, std::move(core));
    m_TopLevel.push_back(id);
    return id;
}

void TweenManager::Detach(std::uint64_t id) {
    auto it = std::find(m_TopLevel.begin(), m_TopLevel.end(), id);
    if (it == m_TopLevel.end()) return;
    // Erasing during a step would shift the later ids under Update's index: with [5, 6, 7] at
    // index 0, removing 5 would make index 1 read 7 and skip 6. The slot becomes 0 instead and is
    // swept after the loop.
    if (m_Updating) {
        *it = 0;
        m_HasDetached = true;
    } else {
        m_TopLevel.erase(it);
    }
}

void TweenManager::Remove(std::uint64_t id) {
    auto found = m_Tweens.find(id);
    if (found == m_Tweens.end()) return;
    // The core may still be running a callback further up the stack, so ownership moves to the
    // graveyard instead of ending here.
    m_Graveyard.push_back(std::move(found->second));
    m_Tweens.erase(found);
    Detach(id);
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    const int frame = engine::Time::frameCount();
    m_Updating = true;
    // Tweens made during this step wait for the next frame.
    const std::size_t count = m_TopLevel.size();
    // Walked by index because a callback may add tweens and make the vector reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t id = m_TopLevel[i];
        detail::TweenCore* core = Find(id);
        if (!core || core->m_Parent) continue;
        // Checked before the frame test, so a tween whose owner is gone is killed even in the
        // frame it was made.
        if (core->OwnerGone()) {
            core->Kill(false);
            continue;
        }
        // With m_CreatedFrame 10, the step of frame 10 passes it over and frame 11 is the first
        // that can move it.
        if (core->m_CreatedFrame >= frame) continue;
        core->Advance(core->m_IgnoreTimeScale ? unscaledDelta : scaledDelta);
    }
    m_Updating = false;
    if (m_HasDetached) {
        std::erase(m_TopLevel, std::uint64_t{0});
        m_HasDetached = false;
    }
    // Cores killed outside a step are freed here too, at the end of the next one.
    m_Graveyard.clear();
}

namespace {

// Runs the action with the live object's instance id; without a host or a live target the result
// is 0.
template <class Action>
int ForTargets(const engine::Ref<engine::Object>& target, Action action) {
    TweenManager* manager = TweenManager::Current();
    engine::Object* object = target.Get();
    if (!manager || !object) return 0;
    return action(*manager, object->GetInstanceID());
}

}  // namespace

int TweenManager::Kill(const engine::Ref<engine::Object>& target, bool complete) {
    return ForTargets(target, [complete](TweenManager& manager, int instanceId) {
        std::vector<std::uint64_t> ids;
        for (std::uint64_t id : manager.m_TopLevel) {
            detail::TweenCore* core = manager.Find(id);
            if (core && !core->m_Parent && core->HasTarget(instanceId)) ids.push_back(id);
        }
        int killed = 0;
        // Each id is looked up again, as the callbacks of an earlier kill may have removed a later
        // tween.
        for (std::uint64_t id : ids) {
            if (detail::TweenCore* core = manager.Find(id)) {
                core->Kill(complete);
                ++killed;
            }
        }
        return killed;
    });
}

int TweenManager::Complete(const engine::Ref<engine::Object>& target) {
    return ForTargets(target, [](TweenManager& manager, int instanceId) {
        std::vector<std::uint64_t> ids;
        for (std::uint64_t id : manager.m_TopLevel) {
            detail::TweenCore* core = manager.Find(id);
            if (core && !core->m_Parent && !core->m_Complete && core->HasTarget(instanceId)) ids.push_back(id);
        }
        int completed = 0;
        for (std::uint64_t id : ids) {
            if (detail::TweenCore* core = manager.Find(id)) {
                core->Complete();
                ++completed;
            }
        }
        return completed;
    });
}

int TweenManager::KillAll(bool complete) {
    TweenManager* manager = Current();
    if (!manager) return 0;
    std::vector<std::uint64_t> ids;
    for (std::uint64_t id : manager->m_TopLevel) {
        if (id != 0) ids.push_back(id);
    }
    int killed = 0;
    for (std::uint64_t id : ids) {
        detail::TweenCore* core = manager->Find(id);
        // Asked here and not while collecting, because a callback of an earlier kill may have put
        // this tween into a sequence.
        if (core && !core->m_Parent) {
            core->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

bool TweenManager::IsTweening(const engine::Ref<engine::Object>& target, bool alsoPaused) {
    return ForTargets(target, [alsoPaused](TweenManager& manager, int instanceId) {
        for (std::uint64_t id : manager.m_TopLevel) {
            const detail::TweenCore* core = manager.Find(id);
            if (core && !core->m_Parent && core->HasTarget(instanceId) && (alsoPaused || core->m_Playing)) return 1;
        }
        return 0;
    }) != 0;
}

int TweenManager::ActiveCount() {
    TweenManager* manager = Current();
    if (!manager) return 0;
    int count = 0;
    // Slots blanked during a step find nothing and add 0.
    for (std::uint64_t id : manager->m_TopLevel) count += manager->Find(id) ? 1 : 0;
    return count;
}

int TweenManager::PlayingCount() {
    TweenManager* manager = Current();
    if (!manager) return 0;
    int count = 0;
    for (std::uint64_t id : manager->m_TopLevel) {
        const detail::TweenCore* core = manager->Find(id);
        count += core && core->m_Playing ? 1 : 0;
    }
    return count;
}

Ease TweenManager::defaultEase() {
    TweenManager* manager = Current();
    return manager ? manager->m_DefaultEase : Ease::OutQuad;
}

void TweenManager::SetDefaultEase(Ease ease) {
    // Unset is stored as OutQuad, so defaultEase never hands out Unset.
    if (TweenManager* manager = Current()) manager->m_DefaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
}

bool TweenManager::defaultAutoKill() {
    TweenManager* manager = Current();
    return manager ? manager->m_DefaultAutoKill : true;
}

void TweenManager::SetDefaultAutoKill(bool autoKill) {
    if (TweenManager* manager = Current()) manager->m_DefaultAutoKill = autoKill;
}

}  // namespace tween
