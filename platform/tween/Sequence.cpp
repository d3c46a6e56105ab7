/*
 * Builds a sequence's timeline through handles that hold only an id. Each editing call looks the
 * core up again in the current manager, works out a start time, and passes through Add or
 * AddCallback, or adds an interval directly. A refused edit changes nothing in the chain: the same
 * handle comes back, so later calls still run.
 */
#include "tween/Sequence.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/app/Debug.h"
#include "tween/SequenceCore.h"
#include "tween/TweenManager.h"

namespace tween {

namespace {

// Null means the edit must be dropped. A missing host, an unknown id or a tween that is no
// sequence is passed over silently; only a started sequence is logged. The IsSequence check is
// what permits the downcast.
detail::SequenceCore* Editable(std::uint64_t id, const char* what) {
    TweenManager* manager = TweenManager::Current();
    detail::TweenCore* core = manager ? manager->Find(id) : nullptr;
    if (!core || !core->IsSequence()) return nullptr;
    if (core->m_Started) {
        engine::Debug::LogWarning(std::string("[Sequence] ") + what + " refused: the sequence has already started");
        return nullptr;
    }
    return static_cast<detail::SequenceCore*>(core);
}

bool ValidTime(float seconds, const char* what) {
    // NaN fails the comparison, so it is refused along with negative and infinite times.
    if (seconds >= 0.0f && !std::isinf(seconds)) return true;
    engine::Debug::LogWarning(std::string("[Sequence] ") + what + " refused a negative or invalid time");
    return false;
}

}  // namespace

Sequence Sequence::Create() {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        engine::Debug::LogError("[Sequence] No host runs: the sequence was not made");
        return Sequence();
    }
    return Sequence(manager->Add(std::make_unique<detail::SequenceCore>(*manager)));
}

Sequence& Sequence::Add(float at, const Tween& tween, const char* what) {
    detail::SequenceCore* sequence = Editable(m_Id, what);
    if (!sequence || !ValidTime(at, what)) return *this;
    TweenManager& manager = sequence->m_Manager;
    detail::TweenCore* child = manager.Find(tween.id());
    if (!child) {
        engine::Debug::LogWarning(std::string("[Sequence] ") + what + " refused a tween that is not active");
        return *this;
    }
    // A tween has at most one parent, and the Contains test prevents a cycle: if A already holds
    // B, A cannot be added to B.
    if (child == sequence || child->m_Parent ||
        (child->IsSequence() && static_cast<detail::SequenceCore*>(child)->Contains(sequence))) {
        engine::Debug::LogWarning(std::string("[Sequence] ") + what + " refused a tween that is already in a sequence");
        return *this;
    }
    // An endless child would have no finite length, leaving no end to append after.
    if (child->Infinite()) {
        engine::Debug::LogWarning("[Sequence] Endless loops inside a sequence count as one loop");
        child->m_Loops = 1;
    }
    // From here the sequence alone drives the child: it leaves the manager's own run, stops
    // playing by itself, and is referred to by id.
    manager.Detach(child->m_Id);
    child->m_Parent = sequence;
    child->m_Playing = false;
    sequence->AddTween(at, child->m_Id);
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    detail::SequenceCore* sequence = Editable(m_Id, "Append");
    if (!sequence) return *this;
    return Add(static_cast<float>(sequence->End()), tween, "Append");
}

Sequence& Sequence::Join(const Tween& tween) {
    detail::SequenceCore* sequence = Editable(m_Id, "Join");
    if (!sequence) return *this;
    // After appending A (2 s) and B (1 s), a joined tween starts at 2, together with B.
    return Add(static_cast<float>(sequence->lastStart()), tween, "Join");
}

Sequence& Sequence::Prepend(const Tween& tween) {
    detail::SequenceCore* sequence = Editable(m_Id, "Prepend");
    if (!sequence) return *this;
    const detail::TweenCore* child = sequence->m_Manager.Find(tween.id());
    // Add would refuse these, so they go to it for the warning before Shift has moved the other
    // items.
    if (!child || child->m_Parent || child == sequence) return Add(0.0f, tween, "Prepend");
    // Add cuts an endless child to one loop, so the room made is its delay plus one loop: 0.5 + 2
    // gives 2.5 seconds.
    sequence->Shift(child->Infinite() ? child->m_Delay + child->LoopDuration() : child->TotalInParent());
    return Add(0.0f, tween, "Prepend");
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) { return Add(atSeconds, tween, "Insert"); }

Sequence& Sequence::AppendInterval(float seconds) {
    detail::SequenceCore* sequence = Editable(m_Id, "AppendInterval");
    if (!sequence || !ValidTime(seconds, "AppendInterval")) return *this;
    sequence->AddInterval(sequence->End(), seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    detail::SequenceCore* sequence = Editable(m_Id, "PrependInterval");
    if (!sequence || !ValidTime(seconds, "PrependInterval")) return *this;
    // Shift first, or the new interval would be moved along with the rest.
    sequence->Shift(seconds);
    sequence->AddInterval(0.0, seconds);
    return *this;
}

Sequence& Sequence::AddCallback(float at, Callback callback, const char* what) {
    detail::SequenceCore* sequence = Editable(m_Id, what);
    if (!sequence || !ValidTime(at, what)) return *this;
    if (!callback) {
        engine::Debug::LogWarning(std::string("[Sequence] ") + what + " refused an empty callback");
        return *this;
    }
    sequence->AddCallback(at, std::move(callback));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    detail::SequenceCore* sequence = Editable(m_Id, "AppendCallback");
    if (!sequence) return *this;
    return AddCallback(static_cast<float>(sequence->End()), std::move(callback), "AppendCallback");
}

// A callback takes no time, so nothing is shifted to make room for it.
Sequence& Sequence::PrependCallback(Callback callback) { return AddCallback(0.0f, std::move(callback), "PrependCallback"); }

Sequence& Sequence::InsertCallback(float atSeconds, Callback callback) {
    return AddCallback(atSeconds, std::move(callback), "InsertCallback");
}

}  // namespace tween
