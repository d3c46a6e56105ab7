#pragma once

// Internal to the tween library: the timeline behind a Sequence handle.

#include <cstdint>
#include <vector>

#include "tween/TweenCore.h"

namespace tween::detail {

class SequenceCore final : public TweenCore {
public:
    explicit SequenceCore(TweenManager& manager);

    bool IsSequence() const override { return true; }

    struct Item {
        double start = 0.0;
        double length = 0.0;          // intervals
        std::uint64_t tween = 0;      // tweens
        Callback callback;            // callbacks
        std::uint64_t order = 0;
    };

    // Items are kept sorted by start time, then by the order they were added in.
    void AddTween(double at, std::uint64_t tween);
    void AddInterval(double at, double length);
    void AddCallback(double at, Callback callback);
    // Moves every item later by this much (for prepending).
    void Shift(double seconds);
    double End() const;
    double lastStart() const { return m_LastStart; }
    bool Contains(const TweenCore* core) const;

protected:
    void ApplyLocal(double from, double to, bool fireInternal) override;
    void OnKilled() override;

private:
    void Insert(Item item);
    void Visit(Item& item, double easedFrom, double easedTo, bool forward, bool fireInternal);
    double Eased(double local) const;

    std::vector<Item> m_Items;
    double m_LastStart = 0.0;
    std::uint64_t m_NextOrder = 0;
};

}  // namespace tween::detail
