#pragma once

#include "engine/math/Vector2.h"

namespace dirudu {

// The phone's screen size in pixels: asked of Android (its display 0's real size) the first time
// it is read while unknown, then kept. Main thread.
class ZVPhoneScreen {
public:
    static engine::Vector2 Resolution();
    static void SetResolution(const engine::Vector2& resolution);
};

}  // namespace dirudu
