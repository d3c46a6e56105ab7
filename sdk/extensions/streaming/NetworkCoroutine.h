#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The host of the streaming session's routines: a component on its own scene object
// "NetworkCoroutine", made on the first read and kept across scene loads. It raises its quit
// event when the application quits. Main thread only.
class NetworkCoroutine : public engine::Behaviour {
public:
    // The component, made first when there is none (also after the last one was destroyed).
    static engine::Ref<NetworkCoroutine> Instance();
    // The component when there is one; never makes it.
    static engine::Ref<NetworkCoroutine> Current();

    // Sets the quit handler only when there is none yet.
    void SetQuitEvent(std::function<void()> func);
    bool HasQuitEvent() const { return static_cast<bool>(m_ApplicationQuitEvent); }

    void OnApplicationQuit() override;

private:
    std::function<void()> m_ApplicationQuitEvent;
};

}  // namespace dirudu
