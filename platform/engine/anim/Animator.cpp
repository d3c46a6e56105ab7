/*
 * Steps a layered state machine and poses an object's tree from the clips of the current states.
 * The controller holds the description; the animator holds state, time and weight per layer and a
 * value per parameter, matched to the controller's lists by index. Sync brings those lists up to
 * date, so it has to run before they are indexed. Setters and Play write parameters and states.
 * Advance, called by AnimationSystem, moves time, takes at most one transition per layer, clears
 * the triggers it used and samples the clip.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"

namespace engine {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Compares hashes only, and accepts the same two forms as Play: state Run in layer Base matches
// both "Run" and "Base.Run".
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended, which would flip the upper bits
        // and make hashes depend on whether char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // The result can be negative: "a" hashes to 0xE40C292C. Test hashes for equality, not for
    // being above zero.
    return static_cast<int>(hash);
}

Animator::Animator() {
    if (auto* system = anim_detail::AnimationSystem::Current()) {
        system->Register(this);
        // Stays false when no system is running, so OnObjectDestroyed knows there is nothing to
        // unregister.
        m_Registered = true;
    }
}

Animator::~Animator() = default;

void Animator::OnObjectDestroyed() {
    if (m_Registered)
        if (auto* system = anim_detail::AnimationSystem::Current()) system->Unregister(this);
    m_Registered = false;
}

void Animator::OnDisable() {
    if (!m_KeepStateOnDisable) Reset();
}

// Assigning the same controller again also restarts it: states, times, layer weights and parameter
// values return to their defaults.
void Animator::SetRuntimeAnimatorController(const Ref<AnimatorController>& controller) {
    m_Controller = controller;
    Reset();
}

void Animator::SetSpeed(float value) {
    // An infinite or NaN speed would spoil every layer's time for good, so it is ignored. Zero
    // pauses and negative values run time backwards.
    if (std::isfinite(value)) m_Speed = value;
}

// Sync only adds entries that are absent, so both lists must be emptied first for the defaults to
// be loaded again.
void Animator::Reset() {
    m_Layers.clear();
    m_Values.clear();
    Sync();
}

// Const, with mutable lists, so that getters can call it too. Existing entries keep their time,
// weight and value; only new indices get defaults.
void Animator::Sync() const {
    if (!m_Controller) {
        m_Layers.clear();
        m_Values.clear();
        return;
    }
    const auto& layers = m_Controller->layers();
    for (std::size_t li = m_Layers.size(); li < layers.size(); ++li) {
        LayerState state;
        state.weight = layers[li].defaultWeight;
        m_Layers.push_back(state);
    }
    for (std::size_t li = 0; li < layers.size(); ++li) {
        LayerState& state = m_Layers[li];
        if (state.state >= static_cast<int>(layers[li].states.size())) state.state = -1;
        // A layer that had no state, or whose index fell out of range, takes its default by name.
        // If that name isn't found it stays at -1, Advance skips it, and a later call tries again.
        if (state.state >= 0) continue;
        for (std::size_t i = 0; i < layers[li].states.size(); ++i)
            if (layers[li].states[i].name == layers[li].defaultState) state.state = static_cast<int>(i);
    }
    const auto& params = m_Controller->parameters();
    for (std::size_t i = m_Values.size(); i < params.size(); ++i) {
        Value v;
        v.f = params[i].defaultFloat;
        v.i = params[i].defaultInt;
        // Triggers start unset whatever defaultBool says, so assigning a controller can't fire a
        // transition through one.
        v.b = params[i].type == Type::Trigger ? false : params[i].defaultBool;
        m_Values.push_back(v);
    }
}

int Animator::layerCount() const {
    Sync();
    return static_cast<int>(m_Layers.size());
}

// Returns an index valid for both the controller's parameters and m_Values, or -1. The type must
// match exactly, so GetBool can't read a trigger even though both are stored in b.
int Animator::FindParameter(std::string_view name, int type, const char* what) const {
    Sync();
    if (m_Controller) {
        const auto& params = m_Controller->parameters();
        for (std::size_t i = 0; i < params.size(); ++i) {
            if (params[i].name != name) continue;
            if (static_cast<int>(params[i].type) == type) return static_cast<int>(i);
            // Names are unique within a controller, so after a type mismatch there is no other
            // candidate to look for.
            break;
        }
    }
    Debug::LogWarning(std::string("Animator.") + what + ": parameter '" + std::string(name) + "' does not exist on '" +
                      this->name() + "'");
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = FindParameter(name, static_cast<int>(Type::Bool), "SetBool"); i >= 0) m_Values[static_cast<std::size_t>(i)].b = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = FindParameter(name, static_cast<int>(Type::Bool), "GetBool");
    return i >= 0 && m_Values[static_cast<std::size_t>(i)].b;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = FindParameter(name, static_cast<int>(Type::Float), "SetFloat"); i >= 0) m_Values[static_cast<std::size_t>(i)].f = value;
}

float Animator::GetFloat(std::string_view name) const {
    const int i = FindParameter(name, static_cast<int>(Type::Float), "GetFloat");
    // An unknown name, another type or no controller at all reads as 0, after the warning.
    return i >= 0 ? m_Values[static_cast<std::size_t>(i)].f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = FindParameter(name, static_cast<int>(Type::Int), "SetInteger"); i >= 0) m_Values[static_cast<std::size_t>(i)].i = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = FindParameter(name, static_cast<int>(Type::Int), "GetInteger");
    return i >= 0 ? m_Values[static_cast<std::size_t>(i)].i : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = FindParameter(name, static_cast<int>(Type::Trigger), "SetTrigger"); i >= 0) m_Values[static_cast<std::size_t>(i)].b = true;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = FindParameter(name, static_cast<int>(Type::Trigger), "ResetTrigger"); i >= 0) m_Values[static_cast<std::size_t>(i)].b = false;
}

float Animator::StateLength(int layer, int state) const {
    const auto& s = m_Controller->layers()[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    const float length = s.motion ? s.motion->length() : s.length;
    // The lower bound keeps a zero-length clip or state from causing a division by zero in
    // normalised times and in the looping fmod.
    return std::max(length, 1e-4f);
}

bool Animator::GoTo(int layer, int state, float normalizedTime) {
    Sync();
    LayerState& l = m_Layers[static_cast<std::size_t>(layer)];
    // Has to be tested before isfinite, because kKeepTime is itself infinite. A finite value is
    // scaled to seconds: 0.25 in a 2 s state starts at 0.5 s.
    if (normalizedTime == kKeepTime) {
        if (l.state != state) l.time = 0.0f;
    } else if (std::isfinite(normalizedTime)) {
        l.time = normalizedTime * StateLength(layer, state);
    }
    l.state = state;
    return true;
}

namespace {

// The first state that `matches(layer, state)`, in the given layer or (below 0) in any, as
// layer and state indices.
template <class Match>
std::optional<std::pair<int, int>> FindState(const AnimatorController& controller, int layer, Match matches) {
    const auto& layers = controller.layers();
    for (std::size_t li = 0; li < layers.size(); ++li) {
        if (layer >= 0 && static_cast<int>(li) != layer) continue;
        const auto& states = layers[li].states;
        for (std::size_t si = 0; si < states.size(); ++si)
            if (matches(layers[li], states[si])) return std::pair{static_cast<int>(li), static_cast<int>(si)};
    }
    return std::nullopt;
}

} // namespace

// Jumps without checking transitions or touching parameters. With layer -1 the lowest layer
// holding a match wins, so a short name used in two layers reaches the first; "Arms.Wave" picks
// the layer by name.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!m_Controller) {
        Debug::LogWarning("Animator.Play: '" + name() + "' is not playing an AnimatorController");
        return;
    }
    if (auto found = FindState(*m_Controller, layer, [&](const auto& l, const auto& state) {
            return state.name == stateName || l.name + "." + state.name == stateName;
        }))
        GoTo(found->first, found->second, normalizedTime);
    else
        Debug::LogWarning("Animator.Play: state could not be found: '" + std::string(stateName) + "'");
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!m_Controller) {
        Debug::LogWarning("Animator.Play: '" + name() + "' is not playing an AnimatorController");
        return;
    }
    // Hashes both forms of each state's name as it searches, so a hash taken from either field of
    // AnimatorStateInfo finds its state again.
    if (auto found = FindState(*m_Controller, layer, [&](const auto& l, const auto& state) {
            return StringToHash(state.name) == stateNameHash || StringToHash(l.name + "." + state.name) == stateNameHash;
        }))
        GoTo(found->first, found->second, normalizedTime);
    else
        Debug::LogWarning("Animator.Play: state could not be found: " + std::to_string(stateNameHash));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // layerCount() is 0 without a controller, so this range check also guards the m_Controller
    // accesses below.
    if (layer < 0 || layer >= layerCount()) {
        Debug::LogWarning("Animator.GetCurrentAnimatorStateInfo: there is no layer " + std::to_string(layer));
        return info;
    }
    const LayerState& l = m_Layers[static_cast<std::size_t>(layer)];
    if (l.state < 0) return info;
    const auto& layerData = m_Controller->layers()[static_cast<std::size_t>(layer)];
    const auto& s = layerData.states[static_cast<std::size_t>(l.state)];
    info.shortNameHash = StringToHash(s.name);
    info.fullPathHash = StringToHash(layerData.name + "." + s.name);
    info.length = StateLength(layer, l.state);
    // Not wrapped: 5 s in a 2 s state gives 2.5, meaning two full loops and half of the third.
    info.normalizedTime = l.time / info.length;
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

std::string Animator::GetLayerName(int layer) const {
    if (!m_Controller || layer < 0 || layer >= layerCount()) return {};
    return m_Controller->layers()[static_cast<std::size_t>(layer)].name;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? m_Layers[static_cast<std::size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Out-of-range weights are clamped, so 1.5 becomes 1; NaN would pass through clamp and is
    // rejected beforehand.
    if (layer >= 0 && layer < layerCount() && std::isfinite(weight))
        m_Layers[static_cast<std::size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// Needs synced lists and a layer with a current state, both of which Advance ensures. It changes
// nothing; triggers are cleared only once the transition is taken.
bool Animator::CanTake(int layer, std::size_t index) const {
    const auto& layerData = m_Controller->layers()[static_cast<std::size_t>(layer)];
    const auto& t = layerData.transitions[index];
    const LayerState& l = m_Layers[static_cast<std::size_t>(layer)];
    // Compares unwrapped time: exitTime 0.75 in a 2 s state opens at 1.5 s and stays open in later
    // loops, while exitTime 2 waits for two full loops.
    if (t.hasExitTime && l.time / StateLength(layer, l.state) < t.exitTime) return false;
    const auto& params = m_Controller->parameters();
    for (const auto& c : t.conditions) {
        auto found = std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.name == c.parameter; });
        if (found == params.end()) return false;
        const Value& v = m_Values[static_cast<std::size_t>(found - params.begin())];
        const bool isFloat = found->type == Type::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        bool ok = false;
        switch (c.mode) {
            case Mode::If: ok = v.b; break;
            case Mode::IfNot: ok = !v.b; break;
            case Mode::Greater: ok = number > c.threshold; break;
            case Mode::Less: ok = number < c.threshold; break;
            // Equality is for whole numbers only: the threshold is cut to an int, and a Float
            // parameter fails both Equals and NotEqual.
            case Mode::Equals: ok = !isFloat && v.i == static_cast<int>(c.threshold); break;
            case Mode::NotEqual: ok = !isFloat && v.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Advance(float deltaSeconds) {
    if (!m_Controller) return;
    Sync();
    const SceneObject* root = sceneObjectPtr();
    for (int li = 0; li < layerCount(); ++li) {
        LayerState& l = m_Layers[static_cast<std::size_t>(li)];
        if (l.state < 0) continue;
        const auto& layerData = m_Controller->layers()[static_cast<std::size_t>(li)];
        // Both speeds multiply: 0.02 s at animator speed 2 and state speed 0.5 adds 0.02 s.
        l.time += deltaSeconds * m_Speed * layerData.states[static_cast<std::size_t>(l.state)].speed;

        // One transition per layer and frame: any-state transitions first, then the state's own.
        const std::string& current = layerData.states[static_cast<std::size_t>(l.state)].name;
        int taken = -1;
        for (int pass = 0; pass < 2 && taken < 0; ++pass) {
            for (std::size_t ti = 0; ti < layerData.transitions.size(); ++ti) {
                const auto& t = layerData.transitions[ti];
                const bool fromAny = t.from.empty();
                // Pass 0 looks at any-state transitions, pass 1 at those from the current state;
                // within a pass the order of adding decides. An any-state transition into the
                // current state is skipped, or a Bool that stays true would restart it every
                // frame.
                if ((pass == 0) != fromAny || (!fromAny && t.from != current) || (fromAny && t.to == current)) continue;
                if (CanTake(li, ti)) {
                    taken = static_cast<int>(ti);
                    break;
                }
            }
        }
        if (taken >= 0) {
            const auto& t = layerData.transitions[static_cast<std::size_t>(taken)];
            // Parameter values are shared by all layers, and layers run in index order, so a
            // trigger used here is already unset when higher layers check theirs this frame.
            for (const auto& c : t.conditions) {
                const auto& params = m_Controller->parameters();
                for (std::size_t pi = 0; pi < params.size(); ++pi)
                    if (params[pi].name == c.parameter && params[pi].type == Type::Trigger) m_Values[pi].b = false;
            }
            for (std::size_t si = 0; si < layerData.states.size(); ++si) {
                if (layerData.states[si].name == t.to) {
                    l.state = static_cast<int>(si);
                    l.time = 0.0f;
                    break;
                }
            }
        }

        // Looked up again because the state may just have changed. The new state starts at 0,
        // without the time by which the old one overran, and is posed in this same frame.
        const auto& state = layerData.states[static_cast<std::size_t>(l.state)];
        // A state without a clip still keeps time and takes transitions; it just poses nothing.
        if (!state.motion || !root) continue;
        const float length = StateLength(li, l.state);
        // The double fmod brings negative time into range: -0.5 s in a 2 s loop becomes -0.5, then
        // 1.5. Other states hold their first or last pose.
        const float t = state.loop ? std::fmod(std::fmod(l.time, length) + length, length) : std::clamp(l.time, 0.0f, length);
        // Layer 0 is sampled at full weight whatever SetLayerWeight stored for it.
        state.motion->SampleAnimation(*root, t, li == 0 ? 1.0f : l.weight);
    }
}

}  // namespace engine
