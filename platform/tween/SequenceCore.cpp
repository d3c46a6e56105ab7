/*
 * Lays tweens, pauses and callbacks out on one timeline and plays them as a single tween. Adding
 * an item sorts it in and refreshes m_Duration; when the base class moves the play head it calls
 * ApplyLocal, which eases both ends of the step and hands them to Visit item by item. Children are
 * held by id and looked up in the manager at each use, so one that is gone is passed over. Killing
 * the sequence kills its children too.
 */
#include "tween/SequenceCore.h"

#include <algorithm>

#include "tween/TweenManager.h"

namespace tween::detail {

SequenceCore::SequenceCore(TweenManager& manager) : TweenCore(manager) {
    // A sequence's own ease is Linear so that its tweens keep the shape of their eases.
    m_Ease = Ease::Linear;
}

void SequenceCore::Insert(Item item) {
    item.order = m_NextOrder++;
    // The new item has the highest order so far, so it lands behind items with the same start:
    // among starts 0, 1, 1, 2 a new 1 goes to index 3.
    auto position = std::upper_bound(m_Items.begin(), m_Items.end(), item, [](const Item& a, const Item& b) {
        return a.start < b.start || (a.start == b.start && a.order < b.order);
    });
    m_LastStart = item.start;
    m_Items.insert(position, std::move(item));
    m_Duration = static_cast<float>(End());
}

void SequenceCore::AddTween(double at, std::uint64_t tween) {
    Item item;
    item.start = at;
    item.tween = tween;
    Insert(std::move(item));
}

void SequenceCore::AddInterval(double at, double length) {
    Item item;
    item.start = at;
    item.length = length;
    Insert(std::move(item));
}

void SequenceCore::AddCallback(double at, Callback callback) {
    Item item;
    item.start = at;
    item.callback = std::move(callback);
    Insert(std::move(item));
}

void SequenceCore::Shift(double seconds) {
    for (Item& item : m_Items) item.start += seconds;
    m_Duration = static_cast<float>(End());
}

double SequenceCore::End() const {
    double end = 0.0;
    for (const Item& item : m_Items) {
        // A child's length is asked for afresh, as its delay or loops may have changed since it
        // was added. Callbacks and children that are gone count as points at their start.
        double length = item.length;
        if (item.tween != 0) {
            if (const TweenCore* child = m_Manager.Find(item.tween)) length = child->TotalInParent();
        }
        end = std::max(end, item.start + length);
    }
    return end;
}

bool SequenceCore::Contains(const TweenCore* core) const {
    for (const Item& item : m_Items) {
        if (item.tween == 0) continue;
        const TweenCore* child = m_Manager.Find(item.tween);
        if (child == core) return true;
        if (child && child->IsSequence() && static_cast<const SequenceCore*>(child)->Contains(core)) return true;
    }
    return false;
}

double SequenceCore::Eased(double local) const {
    if (m_Ease == Ease::Linear) return local;
    const double length = LoopDuration();
    const double t = static_cast<double>(Evaluate(m_Ease, static_cast<float>(local / length), m_EaseParameter));
    // Overshooting eases cannot move the timeline outside itself.
    return std::clamp(t, 0.0, 1.0) * length;
}

void SequenceCore::Visit(Item& item, double easedFrom, double easedTo, bool forward, bool fireInternal) {
    if (item.callback) {
        if (!fireInternal) return;
        const double at = item.start;
        // The end a step leaves is excluded and the end it reaches is included, so of the steps 1
        // to 2 and 2 to 3 only the first fires a callback at 2. A fresh start includes both ends,
        // or a callback at 0 would be missed.
        const bool crossed = forward ? ((m_FreshStart ? at >= easedFrom : at > easedFrom) && at <= easedTo)
                                     : (at >= easedTo && at < easedFrom);
        if (crossed) Invoke(item.callback, "SequenceCallback");
        return;
    }
    if (item.tween == 0) return;
    TweenCore* child = m_Manager.Find(item.tween);
    if (!child) return;
    const double start = item.start;
    const double end = start + child->TotalInParent();
    const double low = std::min(easedFrom, easedTo);
    const double high = std::max(easedFrom, easedTo);
    if (std::max(start, low) > std::min(end, high)) return;
    // Clamping finishes a child the step has run past: for a child from 1 to 3, a step from 2.5 to
    // 4 gives local 2, its end.
    child->GotoInParent(std::clamp(easedTo - start, 0.0, end - start), fireInternal);
}

void SequenceCore::ApplyLocal(double from, double to, bool fireInternal) {
    const double easedFrom = Eased(from);
    const double easedTo = Eased(to);
    const bool forward = easedTo >= easedFrom;
    // Items are visited by index and looked up again, since a callback may kill the sequence.
    const std::size_t count = m_Items.size();
    if (forward) {
        for (std::size_t i = 0; i < count && !m_Killed; ++i) Visit(m_Items[i], easedFrom, easedTo, true, fireInternal);
    } else {
        // Going back, the last item comes first, so where tweens share a value the earliest one
        // has the final word.
        for (std::size_t i = count; i-- > 0 && !m_Killed;) Visit(m_Items[i], easedFrom, easedTo, false, fireInternal);
    }
    if (fireInternal) m_FreshStart = false;
}

void SequenceCore::OnKilled() {
    for (const Item& item : m_Items) {
        if (item.tween == 0) continue;
        if (TweenCore* child = m_Manager.Find(item.tween)) {
            // Unlinked first, so that the child's OnKill callback finds no pointer to the dying
            // sequence.
            child->m_Parent = nullptr;
            child->Kill(false);
        }
    }
}

}  // namespace tween::detail
