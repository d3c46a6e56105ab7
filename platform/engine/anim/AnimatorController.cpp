/*
 * Builds the description that animators run: parameters, and layers with their states and
 * transitions. A layer must exist before states or transitions are added to it, and the index from
 * AddLayer addresses it. Layers and parameters are only appended or replaced in place, so the
 * indices animators hold stay valid while the controller grows.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/app/Debug.h"

namespace engine {

AnimatorController::AnimatorController() = default;
AnimatorController::~AnimatorController() = default;

int AnimatorController::AddLayer(std::string name) {
    // Layers after the first start at weight 0, until an animator raises it with SetLayerWeight.
    m_Layers.push_back(Layer{std::move(name), {}, m_Layers.empty() ? 1.0f : 0.0f, {}, {}});
    return static_cast<int>(m_Layers.size()) - 1;
}

void AnimatorController::AddParameter(Parameter parameter) {
    for (Parameter& p : m_Parameters) {
        if (p.name == parameter.name) {
            // Replaced in place rather than re-added, because animators find their values by this
            // position.
            p = std::move(parameter);
            return;
        }
    }
    m_Parameters.push_back(std::move(parameter));
}

void AnimatorController::AddParameter(std::string name, AnimatorControllerParameterType type) {
    Parameter p;
    p.name = std::move(name);
    p.type = type;
    AddParameter(std::move(p));
}

bool AnimatorController::AddState(int layer, std::string name, const Ref<AnimationClip>& motion) {
    State state;
    state.name = std::move(name);
    state.motion = motion;
    // Copied once, so a later change to the clip's looping doesn't reach the state. Without a clip
    // it is false.
    state.loop = motion && motion->isLooping();
    return AddState(layer, std::move(state));
}

bool AnimatorController::AddState(int layer, State state) {
    if (layer < 0 || layer >= static_cast<int>(m_Layers.size())) {
        Debug::LogError("AnimatorController.AddState: there is no layer " + std::to_string(layer));
        return false;
    }
    Layer& l = m_Layers[static_cast<std::size_t>(layer)];
    for (const State& s : l.states) {
        if (s.name == state.name) {
            Debug::LogError("AnimatorController.AddState: layer '" + l.name + "' already has a state '" + state.name + "'");
            return false;
        }
    }
    // Must come before the move below, which empties state.name.
    if (l.states.empty() && l.defaultState.empty()) l.defaultState = state.name;
    l.states.push_back(std::move(state));
    return true;
}

// The state has to be in the layer already. Animators with a current state there stay in it; the
// new default applies when they reset.
bool AnimatorController::SetDefaultState(int layer, const std::string& name) {
    if (layer < 0 || layer >= static_cast<int>(m_Layers.size())) return false;
    Layer& l = m_Layers[static_cast<std::size_t>(layer)];
    for (const State& s : l.states) {
        if (s.name == name) {
            l.defaultState = name;
            return true;
        }
    }
    return false;
}

bool AnimatorController::AddTransition(int layer, Transition transition) {
    if (layer < 0 || layer >= static_cast<int>(m_Layers.size())) {
        Debug::LogError("AnimatorController.AddTransition: there is no layer " + std::to_string(layer));
        return false;
    }
    // With neither, CanTake would always agree and the state would be left on its first frame.
    // State names aren't checked, so transitions may be added before their states.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Debug::LogError("AnimatorController.AddTransition: a transition to '" + transition.to +
                        "' needs a condition or an exit time");
        return false;
    }
    m_Layers[static_cast<std::size_t>(layer)].transitions.push_back(std::move(transition));
    return true;
}

}  // namespace engine
