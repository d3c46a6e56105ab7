#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Canvas;
class CurvedUISettings;
class RectTransform;

// Where a ray meets a bent canvas, in world space; the normal faces the canvas's viewer.
struct CurvedUIHit {
    Vector3 point;
    Vector3 normal;
};

// Maps a world ray onto the bent surface of the canvas on its object (as its CurvedUISettings
// bend it) and back to the canvas's flat layout. Each mapping answers whether the ray meets the
// bent canvas ahead of it within its extent, the flat point (in the canvas's local space when
// outputInCanvasSpace, else the screen point of the canvas's world camera) and the 3D hit.
//
// The bent surfaces, for a canvas rectangle of width W and height H and a bend angle A:
// cylinder: the width wraps an upright cylinder of radius W / A whose front line is the canvas's
// vertical centre line; vertical cylinder: the height wraps a level cylinder of radius H / A;
// sphere: the width and height wrap a sphere of radius W / A (the height over A × H / W);
// ring: the canvas lies in its plane bent round a centre below it, the width along an arc of A
// degrees and the height across the ring, the inner radius W / A.
class CurvedUIRaycaster : public Behaviour {
public:
    bool RaycastToCyllinderCanvas(const Ray& ray, Vector2& o_positionOnCanvas, bool outputInCanvasSpace,
                                  CurvedUIHit& hit) const;
    bool RaycastToCyllinderVerticalCanvas(const Ray& ray, Vector2& o_positionOnCanvas, bool outputInCanvasSpace,
                                          CurvedUIHit& hit) const;
    bool RaycastToRingCanvas(const Ray& ray, Vector2& o_positionOnCanvas, bool outputInCanvasSpace,
                             CurvedUIHit& hit) const;
    bool RaycastToSphereCanvas(const Ray& ray, Vector2& o_positionOnCanvas, bool outputInCanvasSpace,
                               CurvedUIHit& hit) const;

    // The flat local point (x, y) of the canvas on its bent surface, in the canvas's local space,
    // with the surface's normal there; what the mappings invert.
    Vector3 CurvedLocalPoint(const Vector2& flat, Vector3* normal = nullptr) const;

    // The layers the curved-canvas pointer reaches (all at start).
    static int RaycastLayerMask();
    static void SetRaycastLayerMask(int mask);

private:
    struct Frame;
    bool Prepare(Frame& frame) const;
    // Both cylinders: the canvas's x (0) or y (1) wraps the cylinder.
    bool RaycastToCylinder(int bentAxis, const Ray& ray, Vector2& o_positionOnCanvas, bool outputInCanvasSpace,
                           CurvedUIHit& hit) const;
    bool Finish(const Frame& frame, const Vector2& flat, const Vector3& localPoint, const Vector3& localNormal,
                Vector2& o_positionOnCanvas, bool outputInCanvasSpace, CurvedUIHit& hit) const;
};

}  // namespace engine
