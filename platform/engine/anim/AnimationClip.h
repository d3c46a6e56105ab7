#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// Curves that move the transforms of an object tree. Each curve animates one property of the
// transform found by a path of child names below the animated object ("" for the object itself,
// "Arm/Hand" for a grandchild): "localPosition.x|y|z", "localRotation.x|y|z|w" (a quaternion,
// normalised after sampling), "localEulerAngles.x|y|z" (degrees) or "localScale.x|y|z".
// Components a clip leaves out keep their current values.
class AnimationClip : public Object {
public:
    AnimationClip();
    ~AnimationClip() override;

    // Seconds: the last key over all curves unless set otherwise.
    float length() const;
    void SetLength(float seconds);
    float frameRate() const { return m_FrameRate; }
    void SetFrameRate(float value);
    WrapMode wrapMode() const { return m_WrapMode; }
    void SetWrapMode(WrapMode value) { m_WrapMode = value; }
    // Clips for the legacy player (Animation) rather than for an Animator.
    bool legacy() const { return m_Legacy; }
    void SetLegacy(bool value) { m_Legacy = value; }
    bool isLooping() const { return m_WrapMode == WrapMode::Loop || m_WrapMode == WrapMode::PingPong; }

    // An unknown property is logged and refused. An empty curve removes the binding.
    bool SetCurve(std::string relativePath, std::string_view property, AnimationCurve curve);
    void ClearCurves();
    bool empty() const { return m_Bindings.empty(); }

    // Poses the tree below `root` as the clip has it at `time`; weights below 1 move each
    // animated value only that part of the way from its current value.
    void SampleAnimation(const SceneObject& root, float time, float weight = 1.0f) const;

private:
    enum class Channel { Position, Rotation, Euler, Scale };
    struct Binding {
        std::string path;
        Channel channel;
        int component;
        AnimationCurve curve;
    };

    std::vector<Binding> m_Bindings;
    float m_Length = -1.0f;  // < 0: from the curves
    float m_FrameRate = 60.0f;
    WrapMode m_WrapMode = WrapMode::Default;
    bool m_Legacy = false;
};

}  // namespace engine
