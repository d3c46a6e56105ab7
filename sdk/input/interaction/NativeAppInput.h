#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace dirudu {

// The home scene's laser input into phone-application and web windows: on start it puts a
// NativeAppRaycastHandler under each laser anchor and follows the phone keyboard's show and hide
// with the keyboard tip. Main thread.
class NativeAppInput : public engine::Behaviour {
public:
    // False: no touch starts, no move or scroll is sent (a carried window, a blocking tip).
    static inline bool RaycastEnabled = true;
    // The gain on vertical scroll distances the window receivers apply.
    static inline float TouchVerticalDistanceScale = 2.0f;

    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken m_ShowToken = 0, m_HideToken = 0;
    bool m_Subscribed = false;
};

}  // namespace dirudu
