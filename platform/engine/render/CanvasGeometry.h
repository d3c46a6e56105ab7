#pragma once

#include <cstdint>


namespace engine {

class Camera;
class CurvedUIRaycaster;
struct DrawList;

// Screen pixels one metre covers at a depth along a camera's view (across its pixel height); 0
// behind the camera or without one.
float ScreenPixelsPerMetre(const Camera* camera, float depth);

// A pixels-per-unit value rounded up to the next step of a factor √2 (from 1), so that a text
// growing on screen is rasterised again only a few times.
float PixelsPerUnitStep(float pixelsPerUnit);

// Bends the UI geometry of one batch (the triangles from firstIndex on, the vertices from
// firstVertex on, positions in the canvas's local space) onto the surface its curved raycaster
// maps rays to: triangles are split until no edge spans more than `step` canvas units along the
// bent directions, then every vertex moves to its place on the surface (its depth off the canvas
// along the surface's normal). The vertex normals keep the flat position for the clip test.
void BendCanvasGeometry(DrawList& list, uint32_t firstIndex, uint32_t firstVertex, const CurvedUIRaycaster& bend,
                        float step);

// The longest edge, in canvas units, a triangle of a bent canvas may keep: a few degrees of the
// bend; 0 when the raycaster does not bend its canvas.
float BendStep(const CurvedUIRaycaster& bend);

}  // namespace engine
