#pragma once

#include <string>

#include "engine/math/Rect.h"

namespace dirudu {

// A texture rectangle as the native side takes it: bottom, left, top, right.
struct NativeRectf {
    float bottom = 0;
    float left = 0;
    float top = 0;
    float right = 0;

    NativeRectf() = default;
    explicit NativeRectf(const engine::Rect& rect)
        : bottom(rect.YMin()), left(rect.XMin()), top(rect.YMax()), right(rect.XMax()) {}
    // "bottom:{0} left:{1} top:{2} right:{3}".
    std::string ToString() const;
};

static_assert(sizeof(NativeRectf) == 16);

}  // namespace dirudu
