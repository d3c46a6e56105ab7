#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationClip;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// The state machines an Animator runs: parameters, and per layer named states (each with an
// optional clip) and the transitions between them. Built by code (view templates) and shared by
// the animators that use it.
class AnimatorController : public Object {
public:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct Condition {
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        std::string parameter;
        float threshold = 0.0f;
    };
    // From a state (empty: from any state) to another when every condition holds and, with an
    // exit time, once the state's normalised time has reached it. Transitions switch at once.
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
    };
    struct State {
        std::string name;
        Ref<AnimationClip> motion;
        float speed = 1.0f;
        // Without a clip the state lasts this long; with one, the clip's length.
        float length = 1.0f;
        // Whether normalised time wraps (a looping clip) or the last pose holds.
        bool loop = false;
    };
    struct Layer {
        std::string name;
        std::string defaultState;  // the first state added unless set
        float defaultWeight = 1.0f;
        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    AnimatorController();
    ~AnimatorController() override;

    // Returns the layer's index. The first layer is the base layer.
    int AddLayer(std::string name);
    void AddParameter(Parameter parameter);
    void AddParameter(std::string name, AnimatorControllerParameterType type);
    // Adds a state to a layer (looping when its clip loops). False (logged) for an unknown layer
    // or a name already used in the layer.
    bool AddState(int layer, std::string name, const Ref<AnimationClip>& motion = nullptr);
    bool AddState(int layer, State state);
    bool SetDefaultState(int layer, const std::string& name);
    bool AddTransition(int layer, Transition transition);

    const std::vector<Layer>& layers() const { return m_Layers; }
    const std::vector<Parameter>& parameters() const { return m_Parameters; }

private:
    std::vector<Layer> m_Layers;
    std::vector<Parameter> m_Parameters;
};

}  // namespace engine
