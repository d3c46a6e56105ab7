#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimatorController;

// Runs an AnimatorController on an object: each layer is in one state at a time, whose time
// advances each frame after Update (on scaled time times `speed`), whose clip poses the
// object's tree, and which changes when a transition's conditions hold (consuming the triggers
// they use). Disabling the animator returns it to the default states and parameter values,
// unless keepAnimatorStateOnDisable.
class Animator : public Behaviour {
public:
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    Ref<AnimatorController> runtimeAnimatorController() const { return m_Controller; }
    // Starts the controller's layers in their default states.
    void SetRuntimeAnimatorController(const Ref<AnimatorController>& controller);
    float speed() const { return m_Speed; }
    void SetSpeed(float value);
    bool keepAnimatorStateOnDisable() const { return m_KeepStateOnDisable; }
    void SetKeepAnimatorStateOnDisable(bool value) { m_KeepStateOnDisable = value; }

    // The hash states are known by in AnimatorStateInfo and Play.
    static int StringToHash(std::string_view name);

    // Parameters by name; an unknown name (or one of another type) is logged and ignored.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // Goes to the state now (by short name or "<layer>.<state>"), on the given layer or the
    // first that has it. With kKeepTime a state that is already current goes on where it is and
    // another starts from 0; otherwise it starts at that normalised time.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Engine internals: one frame of the state machines.
    void Advance(float deltaSeconds);

protected:
    void OnDisable() override;
    void OnObjectDestroyed() override;

private:
    struct LayerState {
        int state = -1;
        float time = 0.0f;  // seconds in the state
        float weight = 1.0f;
    };
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    void Reset();
    // Catches up with layers and parameters added to the controller since it was assigned.
    void Sync() const;
    int FindParameter(std::string_view name, int type, const char* what) const;
    // Whether the layer's transition may be taken now.
    bool CanTake(int layer, std::size_t transition) const;
    float StateLength(int layer, int state) const;
    bool GoTo(int layer, int state, float normalizedTime);

    Ref<AnimatorController> m_Controller;
    mutable std::vector<LayerState> m_Layers;
    mutable std::vector<Value> m_Values;
    float m_Speed = 1.0f;
    bool m_KeepStateOnDisable = false;
    bool m_Registered = false;
};

}  // namespace engine
