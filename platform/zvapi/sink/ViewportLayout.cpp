/*
 * Turns one submitted viewport into the clip-space quad the compositor draws. QuadOf takes one of
 * two paths: a 3D viewport becomes a rectangle worked out from ratios of tangents, while a flat
 * one goes through its own transform and then Projection. Nothing is stored between calls.
 */
#include "zvapi/sink/ViewportLayout.h"

#include <cmath>

namespace zvsim {

namespace {

// Column-major matrix times (x, y, z, w).
void Transform(const ZVMat4f& m, const float in[4], float out[4]) {
    const ZVVector4f* columns[4] = {&m.column0, &m.column1, &m.column2, &m.column3};
    for (int row = 0; row < 4; ++row) {
        float sum = 0;
        for (int column = 0; column < 4; ++column) {
            const ZVVector4f& c = *columns[column];
            const float value = row == 0 ? c.X : row == 1 ? c.Y : row == 2 ? c.Z : c.W;
            sum += value * in[column];
        }
        // Written while later rows still read in, so in and out must be different arrays.
        out[row] = sum;
    }
}

}  // namespace

ZVMat4f ViewportLayout::Projection(const ZVFov4f& eyeFov, float nearPlane, float farPlane) {
    const float l = eyeFov.left_tan, r = eyeFov.right_tan, t = eyeFov.top_tan, b = eyeFov.bottom_tan;
    ZVMat4f projection{};
    projection.column0.X = 2 / (l + r);
    projection.column1.Y = 2 / (t + b);
    // The -1 puts -z, the distance ahead, into clip w. With left 1 and right 0.5, the left edge at
    // x = -1, z = -1 gives -1.333 + 0.333 = -1.
    projection.column2 = {(r - l) / (r + l), (t - b) / (t + b), -(nearPlane + farPlane) / (farPlane - nearPlane), -1};
    projection.column3.Z = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    return projection;
}

CompositeQuad ViewportLayout::QuadOf(const SubmittedViewport& viewport, const ZVFov4f& eyeFov, std::uint32_t texture) {
    CompositeQuad quad;
    quad.texture = texture;
    quad.eye = viewport.eye == ZV_DISPLAY_LEFT ? 0 : 1;
    const ZVRectf& uv = viewport.uv;
    quad.uv[0] = uv.left;
    quad.uv[1] = uv.bottom;
    quad.uv[2] = uv.right - uv.left;
    quad.uv[3] = uv.top - uv.bottom;
    if (viewport.is3D) {
        // Tangents given as magnitudes or as signed edges (left and bottom negative) read alike.
        const ZVFov4f f{std::fabs(viewport.fov.left_tan), std::fabs(viewport.fov.right_tan),
                        std::fabs(viewport.fov.top_tan), std::fabs(viewport.fov.bottom_tan)};
        const float width = eyeFov.left_tan + eyeFov.right_tan, height = eyeFov.bottom_tan + eyeFov.top_tan;
        // With eye tangents of 1 and layer tangents of 0.5 on each side, x0 = 0.5 / 2 * 2 - 1 =
        // -0.5 and x1 = 0.5. A layer wider than the eye runs past -1 and 1.
        const float x0 = (eyeFov.left_tan - f.left_tan) / width * 2 - 1;
        const float x1 = (eyeFov.left_tan + f.right_tan) / width * 2 - 1;
        const float y0 = (eyeFov.bottom_tan - f.bottom_tan) / height * 2 - 1;
        const float y1 = (eyeFov.bottom_tan + f.top_tan) / height * 2 - 1;
        const float corners[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
        for (int i = 0; i < 4; ++i) {
            quad.corners[i][0] = corners[i][0];
            quad.corners[i][1] = corners[i][1];
            quad.corners[i][2] = 0;
            quad.corners[i][3] = 1;
        }
        return quad;
    }
    const ZVMat4f projection = Projection(eyeFov);
    const float local[4][4] = {{-0.5f, -0.5f, 0, 1}, {0.5f, -0.5f, 0, 1}, {-0.5f, 0.5f, 0, 1}, {0.5f, 0.5f, 0, 1}};
    for (int i = 0; i < 4; ++i) {
        float view[4];
        Transform(viewport.transform, local[i], view);
        // w stays undivided, which keeps the perspective for the compositor. Two units ahead with
        // tangents of 1, a corner at x = 0.5 gets clip x 0.5 and w 2, which lands at 0.25.
        Transform(projection, view, quad.corners[i]);
    }
    return quad;
}

}  // namespace zvsim
