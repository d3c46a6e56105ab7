#pragma once

#include <functional>

#include "tween/Tween.h"

namespace tween {

// Calls callback once `delay` seconds have passed, on real time (unaffected by the time scale)
// unless ignoreTimeScale is false. The returned tween can be killed to cancel the call, linked
// to an object's life (SetLink) or given a target to be killed with TweenManager::Kill.
Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

}  // namespace tween
