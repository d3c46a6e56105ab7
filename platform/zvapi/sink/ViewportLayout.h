#pragma once

#include "zvapi/sink/Compositor.h"
#include "zvapi/sink/RenderSink.h"

namespace zvsim {

// Where a submitted viewport lands in its eye's image, as clip-space corners for the compositor.
// A 3D viewport covers the part of the eye image its field of view spans, measured in tangents
// (magnitudes or signed edges) against the eye's own (magnitudes); a flat one is the unit quad (-0.5 .. 0.5 in x and y) placed by its
// transform in the eye camera's view space (looking down -z) and projected with the eye's
// off-centre projection.
class ViewportLayout {
public:
    static CompositeQuad QuadOf(const SubmittedViewport& viewport, const ZVFov4f& eyeFov, std::uint32_t texture);
    // The eye's projection (OpenGL clip convention) from its tangent magnitudes.
    static ZVMat4f Projection(const ZVFov4f& eyeFov, float nearPlane = 0.1f, float farPlane = 1000.0f);
};

}  // namespace zvsim
