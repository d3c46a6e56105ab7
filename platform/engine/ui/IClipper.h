#pragma once

#include "engine/math/Rect.h"

namespace engine {

class RectTransform;

// Something that clips its children (a RectMask2D); run once per frame after layout.
class IClipper {
public:
    virtual ~IClipper() = default;
    virtual void PerformClipping() = 0;
};

// Something that can be clipped: told its clip rectangle and culled when it lies outside.
class IClippable {
public:
    virtual ~IClippable() = default;
    virtual void RecalculateClipping() = 0;
    // Rectangles are in the root canvas's space; validRect false means clipped away entirely.
    virtual void Cull(const engine::Rect& clipRect, bool validRect) = 0;
    virtual void SetClipRect(const engine::Rect& clipRect, bool validRect) = 0;
};

} // namespace engine
