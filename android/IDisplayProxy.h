#pragma once

#include "engine/math/Vector3.h"

namespace dirudu {

// What a window needs of one Android virtual display. Every read asks the display again.
class IDisplayProxy {
public:
    virtual ~IDisplayProxy() = default;

    virtual int GetDisplayId() = 0;
    // Pixels.
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    // Quarter turns.
    virtual int GetRotation() = 0;
    // The GL texture name into which the Android side renders the display.
    virtual int CreateTexture() = 0;
    // Where the Android side places the display, and its turn as Euler angles in degrees.
    virtual engine::Vector3 GetPosition() = 0;
    virtual engine::Vector3 GetOrientation() = 0;
};

}  // namespace dirudu
