#pragma once

#include "tween/Tween.h"

namespace tween {

// A timeline of tweens, intervals and callbacks, itself a tween. Items are added before the
// sequence starts (it starts on the first frame after it is made unless paused); a tween added
// is taken over by the sequence and stops playing on its own. Callbacks fire in time order as the
// sequence passes them, forwards or backwards; intervals only take time. The sequence's own ease
// (Linear unless set) shapes its whole timeline on top of the eases of its tweens.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::uint64_t id) : Tween(id) {}

    // A new, empty sequence of the current host (an empty handle without a host).
    static Sequence Create();

    // At the current end.
    Sequence& Append(const Tween& tween);
    // At the start time of the item added last.
    Sequence& Join(const Tween& tween);
    // At the start, moving everything else later by its length.
    Sequence& Prepend(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& PrependCallback(Callback callback);
    Sequence& InsertCallback(float atSeconds, Callback callback);

    // The settings and controls of Tween, returning the sequence for chaining.
    Sequence& SetEase(Ease ease, float parameter = -1.0f) { Tween::SetEase(ease, parameter); return *this; }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) { Tween::SetLoops(loops, type); return *this; }
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    Sequence& SetAutoKill(bool autoKill) { Tween::SetAutoKill(autoKill); return *this; }
    Sequence& SetUpdate(bool ignoreTimeScale) { Tween::SetUpdate(ignoreTimeScale); return *this; }
    Sequence& SetTarget(const engine::Ref<engine::Object>& target) { Tween::SetTarget(target); return *this; }
    Sequence& SetLink(const engine::Ref<engine::SceneObject>& owner) { Tween::SetLink(owner); return *this; }
    Sequence& OnStart(Callback callback) { Tween::OnStart(std::move(callback)); return *this; }
    Sequence& OnUpdate(Callback callback) { Tween::OnUpdate(std::move(callback)); return *this; }
    Sequence& OnComplete(Callback callback) { Tween::OnComplete(std::move(callback)); return *this; }
    Sequence& OnKill(Callback callback) { Tween::OnKill(std::move(callback)); return *this; }
    Sequence& Play() { Tween::Play(); return *this; }
    Sequence& Pause() { Tween::Pause(); return *this; }

private:
    Sequence& Add(float at, const Tween& tween, const char* what);
    Sequence& AddCallback(float at, Callback callback, const char* what);
};

}  // namespace tween
