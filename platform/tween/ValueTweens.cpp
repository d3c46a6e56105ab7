/*
 * Makes tweens that drive a value through a getter and a setter, and re-aims existing ones. Each
 * typed factory ends in Make, which checks its input, builds a ValueCore for the value type and
 * hands it to the current TweenManager, returning a handle that carries the id. From then on the
 * TweenCore base uses Startup to read the start value and ApplyLocal to write the eased one.
 * ChangeEndValue finds the core through the handle's id, replaces its end and resets its play
 * head.
 */
#include "tween/ValueTweens.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/app/Debug.h"
#include "tween/TweenCore.h"
#include "tween/TweenManager.h"
#include "tween/ValueCore.h"

namespace tween::detail {

namespace {

// The factor is not clamped, so an ease that overshoots carries the value past its end: from 10 to
// 20 with t = 1.1 gives 21. The overloads give ValueCore one name to call for each value type.
float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
engine::Vector2 Interpolate(const engine::Vector2& a, const engine::Vector2& b, float t) {
    return engine::Vector2::LerpUnclamped(a, b, t);
}
engine::Vector3 Interpolate(const engine::Vector3& a, const engine::Vector3& b, float t) {
    return engine::Vector3::LerpUnclamped(a, b, t);
}
engine::Vector4 Interpolate(const engine::Vector4& a, const engine::Vector4& b, float t) {
    return engine::Vector4::LerpUnclamped(a, b, t);
}
engine::Color Interpolate(const engine::Color& a, const engine::Color& b, float t) {
    return engine::Color::LerpUnclamped(a, b, t);
}
engine::Quaternion Interpolate(const engine::Quaternion& a, const engine::Quaternion& b, float t) {
    return engine::Quaternion::SlerpUnclamped(a, b, t);
}

// std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
float Snap(float v) { return std::round(v); }
engine::Vector2 Snap(const engine::Vector2& v) { return {std::round(v.x), std::round(v.y)}; }
engine::Vector3 Snap(const engine::Vector3& v) { return {std::round(v.x), std::round(v.y), std::round(v.z)}; }
engine::Vector4 Snap(const engine::Vector4& v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z), std::round(v.w)};
}
// Colours and rotations pass through unchanged. The overloads are needed because ValueCore names
// Snap for every T, even where m_Snapping is false.
engine::Color Snap(const engine::Color& v) { return v; }
engine::Quaternion Snap(const engine::Quaternion& v) { return v; }

// One tween of a T: it holds the accessors and both ends, while timing, looping and callbacks stay
// in TweenCore. Getter and setter are the caller's code and may throw, so a std::exception from
// either is caught and goes to Fail.
template <class T>
class ValueCore final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueCore(TweenManager& manager, Getter getter, Setter setter, const T& end, bool snapping)
        : TweenCore(manager), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end), m_Snapping(snapping) {}

    // Both overloads are overridden for every T. ChangeEnd answers false when the type differs
    // from T, which is how a float tween refuses a Vector3.
    bool SetEndValue(const engine::Vector3& end, bool snapStart) override { return ChangeEnd(end, snapStart); }
    bool SetEndValue(const engine::Quaternion& end, bool snapStart) override { return ChangeEnd(end, snapStart); }

protected:
    void Startup() override {
        try {
            m_Start = m_Getter();
        } catch (const std::exception& error) {
            Fail(error);
        }
    }

    void ApplyLocal(double /*from*/, double to, bool /*fireInternal*/) override {
        // Progress is the share of one loop: 0.5 s into a 2 s loop gives 0.25 before easing.
        // TweenCore.h sets a minimum loop length, so that a duration of 0 does not lead to a
        // division by zero.
        const float t = Evaluate(m_Ease, static_cast<float>(to / LoopDuration()), m_EaseParameter);
        // Computed afresh from both ends and not from the last value written, so rounding does not
        // build up over the steps.
        T value = Interpolate(m_Start, m_End, t);
        if (m_Snapping) value = Snap(value);
        try {
            m_Setter(value);
        } catch (const std::exception& error) {
            Fail(error);
        }
    }

private:
    template <class U>
    bool ChangeEnd(const U& end, bool snapStart) {
        // Chosen at compile time, as the assignment need not compile for a U that differs from T.
        if constexpr (std::is_same_v<U, T>) {
            m_End = end;
            // Not started yet: the start is read when it first moves, from wherever the value is then.
            if (snapStart && m_Started) {
                try {
                    m_Start = m_Getter();
                } catch (const std::exception& error) {
                    Fail(error);
                }
            }
            return true;
        } else {
            return false;
        }
    }

    // A value that can no longer be reached ends the tween rather than failing every frame.
    void Fail(const std::exception& error) {
        engine::Debug::LogException(error, "Tween.Value");
        // Inside a sequence the error is only logged, since the parent governs the tween's life. A
        // top-level tween is killed without being completed.
        if (m_Parent == nullptr) Kill(false);
    }

    Getter m_Getter;
    Setter m_Setter;
    T m_Start{};
    T m_End;
    bool m_Snapping;
};

// Gives an empty handle when no host runs or an accessor is missing; otherwise the manager takes
// ownership of the new core and the handle refers to it by id.
template <class T>
Tween Make(std::function<T()> getter, std::function<void(const T&)> setter, const T& endValue, float duration,
           bool snapping, const engine::Ref<engine::Object>& target, const char* what) {
    TweenManager* manager = TweenManager::Current();
    if (!manager) {
        engine::Debug::LogError(std::string("[Tween] ") + what + ": no host runs, the tween was not made");
        return Tween();
    }
    if (!getter || !setter) {
        engine::Debug::LogError(std::string("[Tween] ") + what + " refused: a getter and a setter are needed");
        return Tween();
    }
    // The negated comparison also catches NaN, which fails every ordered comparison; -1, NaN and
    // infinity all become 0.
    if (!(duration >= 0.0f) || std::isinf(duration)) {
        engine::Debug::LogWarning(std::string("[Tween] ") + what + ": a negative or invalid duration counts as 0");
        duration = 0.0f;
    }
    auto core = std::make_unique<ValueCore<T>>(*manager, std::move(getter), std::move(setter), endValue, snapping);
    core->m_Duration = duration;
    // An empty target leaves the tween untargeted. The instance id is stored beside the reference
    // because HasTarget compares ids.
    if (engine::Object* object = target.Get()) {
        core->m_HasTarget = true;
        core->m_TargetId = object->GetInstanceID();
        core->m_Target = target;
    }
    return Tween(manager->Add(std::move(core)));
}

}  // namespace

Tween MakeFloat(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration,
                bool snapping, const engine::Ref<engine::Object>& target, const char* what) {
    std::function<void(const float&)> set;
    // ValueCore's setter takes a const reference, so the by-value one is wrapped. An empty setter
    // is left unwrapped: a lambda around it would look callable, pass the check in Make and throw
    // at the first write.
    if (setter) set = [setter = std::move(setter)](const float& v) { setter(v); };
    return Make<float>(std::move(getter), std::move(set), endValue, duration, snapping, target, what);
}

Tween MakeVector2(std::function<engine::Vector2()> getter, std::function<void(const engine::Vector2&)> setter,
                  const engine::Vector2& endValue, float duration, bool snapping,
                  const engine::Ref<engine::Object>& target, const char* what) {
    return Make<engine::Vector2>(std::move(getter), std::move(setter), endValue, duration, snapping, target, what);
}

Tween MakeVector3(std::function<engine::Vector3()> getter, std::function<void(const engine::Vector3&)> setter,
                  const engine::Vector3& endValue, float duration, bool snapping,
                  const engine::Ref<engine::Object>& target, const char* what) {
    return Make<engine::Vector3>(std::move(getter), std::move(setter), endValue, duration, snapping, target, what);
}

Tween MakeVector4(std::function<engine::Vector4()> getter, std::function<void(const engine::Vector4&)> setter,
                  const engine::Vector4& endValue, float duration, bool snapping,
                  const engine::Ref<engine::Object>& target, const char* what) {
    return Make<engine::Vector4>(std::move(getter), std::move(setter), endValue, duration, snapping, target, what);
}

Tween MakeColor(std::function<engine::Color()> getter, std::function<void(const engine::Color&)> setter,
                const engine::Color& endValue, float duration, const engine::Ref<engine::Object>& target,
                const char* what) {
    return Make<engine::Color>(std::move(getter), std::move(setter), endValue, duration, false, target, what);
}

Tween MakeQuaternion(std::function<engine::Quaternion()> getter, std::function<void(const engine::Quaternion&)> setter,
                     const engine::Quaternion& endValue, float duration, const engine::Ref<engine::Object>& target,
                     const char* what) {
    return Make<engine::Quaternion>(std::move(getter), std::move(setter), endValue, duration, false, target, what);
}

Tween MissingTarget(const char* what) {
    engine::Debug::LogError(std::string("[Tween] ") + what + " refused: the target is missing");
    return Tween();
}

}  // namespace tween::detail

namespace tween {

namespace {

// Both public overloads come here. A handle whose tween is gone or killed is returned without a
// log, while a tween in a sequence or of another value type is refused before any field changes.
template <class T>
Tween& ChangeEnd(Tween& tween, const T& newEndValue, float newDuration, bool snapStartValue) {
    TweenManager* manager = TweenManager::Current();
    detail::TweenCore* core = manager ? manager->Find(tween.id()) : nullptr;
    if (!core || core->m_Killed) return tween;
    if (core->m_Parent) {
        engine::Debug::LogWarning("[Tween] ChangeEndValue refused: the tween is controlled by its sequence");
        return tween;
    }
    if (!core->SetEndValue(newEndValue, snapStartValue)) {
        engine::Debug::LogWarning("[Tween] ChangeEndValue refused: the tween does not tween that kind of value");
        return tween;
    }
    // The default of -1, like 0, NaN and infinity, keeps the present length.
    if (newDuration > 0.0f && !std::isinf(newDuration)) core->m_Duration = newDuration;
    // Back to its start without applying it, playing or paused as it was.
    core->m_Position = 0.0;
    // m_Started and m_DelayElapsed are not reset with these, so the tween still counts as started
    // and keeps the delay it has already waited.
    core->m_Complete = false;
    core->m_Backwards = false;
    core->m_FreshStart = true;
    return tween;
}

}  // namespace

Tween ToFloat(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration,
              bool snapping) {
    // No target is given, so calls by object, such as TweenManager::Kill with a target, do not
    // find this tween unless one is set later.
    return detail::MakeFloat(std::move(getter), std::move(setter), endValue, duration, snapping, nullptr, "ToFloat");
}

Tween ToVector2(std::function<engine::Vector2()> getter, std::function<void(const engine::Vector2&)> setter,
                const engine::Vector2& endValue, float duration, bool snapping) {
    return detail::MakeVector2(std::move(getter), std::move(setter), endValue, duration, snapping, nullptr, "ToVector2");
}

Tween ToVector3(std::function<engine::Vector3()> getter, std::function<void(const engine::Vector3&)> setter,
                const engine::Vector3& endValue, float duration, bool snapping) {
    return detail::MakeVector3(std::move(getter), std::move(setter), endValue, duration, snapping, nullptr, "ToVector3");
}

Tween ToVector4(std::function<engine::Vector4()> getter, std::function<void(const engine::Vector4&)> setter,
                const engine::Vector4& endValue, float duration, bool snapping) {
    return detail::MakeVector4(std::move(getter), std::move(setter), endValue, duration, snapping, nullptr, "ToVector4");
}

Tween ToColor(std::function<engine::Color()> getter, std::function<void(const engine::Color&)> setter,
              const engine::Color& endValue, float duration) {
    return detail::MakeColor(std::move(getter), std::move(setter), endValue, duration, nullptr, "ToColor");
}

Tween ToQuaternion(std::function<engine::Quaternion()> getter, std::function<void(const engine::Quaternion&)> setter,
                   const engine::Quaternion& endValue, float duration) {
    return detail::MakeQuaternion(std::move(getter), std::move(setter), endValue, duration, nullptr, "ToQuaternion");
}

Tween& ChangeEndValue(Tween& tween, const engine::Vector3& newEndValue, float newDuration, bool snapStartValue) {
    return ChangeEnd(tween, newEndValue, newDuration, snapStartValue);
}

Tween& ChangeEndValue(Tween& tween, const engine::Quaternion& newEndValue, float newDuration, bool snapStartValue) {
    return ChangeEnd(tween, newEndValue, newDuration, snapStartValue);
}

}  // namespace tween
