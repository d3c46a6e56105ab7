#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FrameCallbacks.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Routine;
class Collider;
class Collision;

// A component with the engine's lifecycle. On an object active in the hierarchy:
//   Awake (once, even when disabled) -> OnEnable (when enabled) -> Start (once, at the next start
//   point of the frame, before the first FixedUpdate/Update) -> FixedUpdate (per fixed step) ->
//   Update -> LateUpdate -> ... -> OnDisable -> OnDestroy (only if Awake ran).
// Each callback runs in the class's execution order (ExecutionOrder::Set<T>), then creation order.
// FixedUpdate, Update and LateUpdate reach only the behaviours whose class overrides them.
// An exception thrown by a callback is logged as an Exception and the frame goes on.
//
// Routines (StartCoroutine) run while the object is active in the hierarchy: deactivating the
// object or destroying the behaviour stops them; disabling the behaviour alone does not.
// Invokes run on scaled time while the behaviour exists, whether or not it is enabled.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Routines. Starting one runs it at once up to its first wait. On an inactive object nothing
    // starts (an error is logged) and the returned handle is empty.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Delayed calls by name. The function form carries its own callback; the name form calls a
    // method registered with RegisterInvokable. Names let CancelInvoke/IsInvoking find them.
    void RegisterInvokable(std::string name, std::function<void()> method);
    void Invoke(std::string_view methodName, float delaySeconds);
    void Invoke(std::string name, std::function<void()> callback, float delaySeconds);
    void InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatRateSeconds);
    void InvokeRepeating(std::string name, std::function<void()> callback, float delaySeconds,
                         float repeatRateSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Lifecycle callbacks; override the ones the class needs.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnTransformChildrenChanged() {}
    // Physics contacts, sent after the fixed step in which they begin, continue and end, to the
    // behaviours of the collider's object and of its rigid body's object (enabled or not).
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerStay(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerExit(const Ref<Collider>& /*other*/) {}

    int executionOrder() const { return m_Order; }

private:
    friend class detail::World;

    struct Invokables;

    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_StartQueued = false;
    bool m_EnableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_PendingInsert = false;
    bool m_InBatch = false;
    bool m_Scheduled = false;  // in the frame passes its class takes part in
    detail::FrameCallbackMask m_FrameCallbacks = detail::kAllFrameCallbacks;
    int m_PassIndex[detail::kFramePassCount] = {-1, -1, -1};
    int m_Order = 0;
    std::uint64_t m_Sequence = 0;
    std::vector<RoutineHandle> m_Routines;
    std::unique_ptr<Invokables> m_Invokables;
};

}  // namespace engine
