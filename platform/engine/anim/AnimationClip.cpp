/*
 * Stores curves for single transform components and applies them to an object tree. SetCurve turns
 * a property name into a channel and a component index, keeping at most one binding for each path,
 * channel and component. SampleAnimation first gathers the curve values into one pose per path,
 * then finds each transform and blends it toward its pose. Gathering first lets the separate
 * components of a rotation be combined before it is written.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {

AnimationClip::AnimationClip() = default;
AnimationClip::~AnimationClip() = default;

// Worked out on each call, so it follows later SetCurve calls until SetLength fixes it. Curves
// ending at 1 s and 2.5 s give 2.5; no curves give 0.
float AnimationClip::length() const {
    if (m_Length >= 0.0f) return m_Length;
    float end = 0.0f;
    for (const Binding& b : m_Bindings) end = std::max(end, b.curve.endTime());
    return end;
}

// Negative input becomes 0, so a caller can't restore the derived length by passing -1. NaN and
// infinity leave the length as it was.
void AnimationClip::SetLength(float seconds) {
    if (std::isfinite(seconds)) m_Length = std::max(seconds, 0.0f);
}

void AnimationClip::SetFrameRate(float value) {
    if (std::isfinite(value) && value > 0.0f) m_FrameRate = value;
}

bool AnimationClip::SetCurve(std::string relativePath, std::string_view property, AnimationCurve curve) {
    struct Known {
        std::string_view prefix;
        Channel channel;
        int components;
    };
    static constexpr Known kKnown[] = {{"localPosition", Channel::Position, 3},
                                       {"localRotation", Channel::Rotation, 4},
                                       {"localEulerAngles", Channel::Euler, 3},
                                       {"localScale", Channel::Scale, 3}};
    const std::size_t dot = property.find('.');
    const std::string_view prefix = property.substr(0, dot);
    // A property without a dot gets an empty axis, which the one-character check below refuses.
    const std::string_view axis = dot == std::string_view::npos ? std::string_view() : property.substr(dot + 1);
    for (const Known& k : kKnown) {
        if (prefix != k.prefix || axis.size() != 1) continue;
        const int component = axis == "x" ? 0 : axis == "y" ? 1 : axis == "z" ? 2 : axis == "w" ? 3 : -1;
        // "localPosition.w" gives component 3, which is not below the channel's 3 components, so
        // the loop ends and the property is refused.
        if (component < 0 || component >= k.components) break;
        // Dropping the old binding first means a new curve replaces it instead of both writing the
        // same component. It must run before the path is moved from.
        std::erase_if(m_Bindings, [&](const Binding& b) {
            return b.path == relativePath && b.channel == k.channel && b.component == component;
        });
        if (curve.length() > 0) m_Bindings.push_back({std::move(relativePath), k.channel, component, std::move(curve)});
        return true;
    }
    Debug::LogError("AnimationClip.SetCurve: the property '" + std::string(property) + "' cannot be animated");
    return false;
}

void AnimationClip::ClearCurves() { m_Bindings.clear(); }

void AnimationClip::SampleAnimation(const SceneObject& root, float time, float weight) const {
    weight = std::clamp(weight, 0.0f, 1.0f);
    // A weight of 0 would leave the values where they are, so the curves need not be evaluated.
    if (weight <= 0.0f) return;
    // Per animated transform: the sampled components, one bit per component set.
    struct Pose {
        unsigned position = 0, rotation = 0, euler = 0, scale = 0;
        Vector3 p, e, s;
        Quaternion q;
    };
    std::map<std::string, Pose> poses;
    for (const Binding& b : m_Bindings) {
        Pose& pose = poses[b.path];
        const float v = b.curve.Evaluate(time);
        // Curves on x and z set bits 1 and 4, so the mask is 5; merge then replaces x and z and
        // keeps the current y.
        const unsigned bit = 1u << b.component;
        switch (b.channel) {
            case Channel::Position: pose.position |= bit; pose.p[b.component] = v; break;
            case Channel::Rotation: pose.rotation |= bit; pose.q[b.component] = v; break;
            case Channel::Euler: pose.euler |= bit; pose.e[b.component] = v; break;
            case Channel::Scale: pose.scale |= bit; pose.s[b.component] = v; break;
        }
    }
    // Components without a curve keep the transform's values.
    auto merge = [](Vector3 current, const Vector3& sampled, unsigned mask) {
        for (int i = 0; i < 3; ++i)
            if (mask & (1u << i)) current[i] = sampled[i];
        return current;
    };
    for (const auto& [path, pose] : poses) {
        Ref<Transform> t = path.empty() ? root.transform() : root.transform()->Find(path);
        // A path with no matching transform is skipped, and the rest of the tree is still posed.
        if (!t) continue;
        // The blend starts from the current value: at weight 0.25, an x of 2 with a sampled 6
        // becomes 3. Repeated calls below full weight therefore move further each time.
        if (pose.position)
            t->SetLocalPosition(Vector3::Lerp(t->localPosition(), merge(t->localPosition(), pose.p, pose.position), weight));
        // Quaternion curves take precedence: when a path has both kinds of rotation curve, the
        // Euler values are ignored.
        if (pose.rotation) {
            Quaternion target = t->localRotation();
            for (int i = 0; i < 4; ++i)
                if (pose.rotation & (1u << i)) target[i] = pose.q[i];
            // Components sampled one by one rarely form a unit quaternion, so the target is
            // normalised before the slerp.
            t->SetLocalRotation(Quaternion::Slerp(t->localRotation(), target.Normalized(), weight));
        } else if (pose.euler) {
            const Vector3 euler = merge(t->localEulerAngles(), pose.e, pose.euler);
            t->SetLocalRotation(Quaternion::Slerp(t->localRotation(), Quaternion::Euler(euler), weight));
        }
        if (pose.scale)
            t->SetLocalScale(Vector3::Lerp(t->localScale(), merge(t->localScale(), pose.s, pose.scale), weight));
    }
}

}  // namespace engine
