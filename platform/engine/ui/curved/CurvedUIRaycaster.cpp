/*
 * Converts between a flat canvas and its bent form, a cylinder, sphere or ring, and finds where a
 * ray meets that form. A raycast prepares a Frame from the rectangle and the bend settings, brings
 * the ray into local space, solves for the intersection and unrolls it to a flat point. Finish
 * then checks that point against the rectangle and fills in the results. CurvedLocalPoint does the
 * opposite mapping, so its formulas and those of the raycasts must change together.
 */
#include "engine/ui/curved/CurvedUIRaycaster.h"

#include <atomic>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/curved/CurvedUISettings.h"

namespace engine {

namespace {

// The mask is shared by all raycasters and starts with every bit set. Being a local static, it is
// initialised on first use, whatever the order of other static objects.
std::atomic<int>& LayerMask() {
    static std::atomic<int> mask{~0};
    return mask;
}

constexpr float kEpsilon = 1e-7f;

// The roots of a t² + b t + c = 0 in rising order; false without real ones.
bool Roots(float a, float b, float c, float& t0, float& t1) {
    // Callers pass a sum of squares for a, so past this check it is positive and t0 can't exceed
    // t1. It is near zero when the ray runs along a cylinder's axis and never crosses the wall.
    if (std::fabs(a) < kEpsilon) return false;
    const float discriminant = b * b - 4.0f * a * c;
    if (discriminant < 0.0f) return false;
    const float root = std::sqrt(discriminant);
    t0 = (-b - root) / (2.0f * a);
    t1 = (-b + root) / (2.0f * a);
    return true;
}

}  // namespace

// The values one query works with, in the canvas's local space. Prepare fills all but the ray,
// which the raycasts add through LocalRay.
struct CurvedUIRaycaster::Frame {
    Rect rect;
    // Signed bend angle in radians and its sign.
    float angle = 0.0f;
    float sign = 1.0f;
    Vector3 origin;
    Vector3 direction;
    Ref<RectTransform> rectTransform;
};

int CurvedUIRaycaster::RaycastLayerMask() { return LayerMask().load(); }

void CurvedUIRaycaster::SetRaycastLayerMask(int mask) { LayerMask().store(mask); }

bool CurvedUIRaycaster::Prepare(Frame& frame) const {
    frame.rectTransform = GetComponent<RectTransform>();
    Ref<CurvedUISettings> settings = GetComponentInParent<CurvedUISettings>();
    // An angle of zero has to be refused, because the radius is found by dividing by it.
    if (!frame.rectTransform || !settings || settings->Angle() == 0) return false;
    frame.rect = frame.rectTransform->rect();
    frame.angle = static_cast<float>(settings->Angle()) * Mathf::Deg2Rad;
    frame.sign = frame.angle < 0.0f ? -1.0f : 1.0f;
    return frame.rect.width > 0.0f && frame.rect.height > 0.0f;
}

Vector3 CurvedUIRaycaster::CurvedLocalPoint(const Vector2& flat, Vector3* normal) const {
    Frame frame;
    // With no bend to apply, the point stays on the flat plane.
    if (!Prepare(frame)) {
        if (normal) *normal = Vector3(0, 0, -1);
        return Vector3(flat.x, flat.y, 0);
    }
    Ref<CurvedUISettings> settings = GetComponentInParent<CurvedUISettings>();
    const float cx = frame.rect.Center().x, cy = frame.rect.Center().y, s = frame.sign;
    const float a = std::fabs(frame.angle);
    switch (settings->Shape()) {
        case CurvedUIShape::CYLINDER: {
            // The width becomes the arc length, so distances along the bend are kept. A width of
            // 1000 bent by 90 degrees gives r of about 637; the right edge, 500 from the centre,
            // lies at theta 0.785, which puts it about 450 across and 186 in front of or behind
            // the middle, depending on s.
            const float r = frame.rect.width / a, theta = (flat.x - cx) / r;
            if (normal) *normal = Vector3(-std::sin(theta), 0, -std::cos(theta)) * s;
            return Vector3(cx + r * std::sin(theta), flat.y, s * (r * std::cos(theta) - r));
        }
        case CurvedUIShape::CYLINDER_VERTICAL: {
            const float r = frame.rect.height / a, theta = (flat.y - cy) / r;
            if (normal) *normal = Vector3(0, -std::sin(theta), -std::cos(theta)) * s;
            return Vector3(flat.x, cy + r * std::sin(theta), s * (r * std::cos(theta) - r));
        }
        case CurvedUIShape::SPHERE: {
            // Distances from the centre become longitude and latitude on one radius taken from the
            // width. The middle of the rectangle stays at z = 0, as the sphere's centre lies r
            // away from it.
            const float r = frame.rect.width / a, lambda = (flat.x - cx) / r, phi = (flat.y - cy) / r;
            const Vector3 unit(std::cos(phi) * std::sin(lambda), std::sin(phi), s * std::cos(phi) * std::cos(lambda));
            if (normal) *normal = -unit * s;
            return Vector3(cx, cy, -s * r) + unit * r;
        }
        case CurvedUIShape::RING: {
            // The bottom edge lies on the inner radius, width / a, and the top edge on the outer
            // one, a height further out. A 600 by 100 canvas bent by 180 degrees runs from about
            // 191 to 291.
            const float outer = frame.rect.width / a + frame.rect.height;
            const float ringCy = cy + frame.rect.height / 2.0f - outer;
            // Uses the signed angle, so a negative bend swaps left and right.
            const float theta = (flat.x - cx) / frame.rect.width * frame.angle;
            const float radius = outer - (cy + frame.rect.height / 2.0f - flat.y);
            if (normal) *normal = Vector3(0, 0, -1);
            return Vector3(cx + radius * std::sin(theta), ringCy + radius * std::cos(theta), 0);
        }
    }
    return Vector3(flat.x, flat.y, 0);
}

bool CurvedUIRaycaster::Finish(const Frame& frame, const Vector2& flat, const Vector3& localPoint,
                               const Vector3& localNormal, Vector2& o_positionOnCanvas, bool outputInCanvasSpace,
                               CurvedUIHit& hit) const {
    // The shapes are solved as unbounded surfaces, so this is where hits beyond the canvas edges
    // are dropped.
    if (flat.x < frame.rect.XMin() || flat.x > frame.rect.XMax() || flat.y < frame.rect.YMin() ||
        flat.y > frame.rect.YMax())
        return false;
    const Ref<Transform> self = transform();
    // hit is written before the camera is looked up, so its contents count only when the result is
    // true.
    hit.point = self->TransformPoint(localPoint);
    hit.normal = self->TransformDirection(localNormal).Normalized();
    if (outputInCanvasSpace) {
        o_positionOnCanvas = flat;
        return true;
    }
    Ref<Canvas> canvas = GetComponent<Canvas>();
    Ref<Camera> camera = canvas ? canvas->worldCamera() : Ref<Camera>();
    if (!camera) return false;
    // Projects the flat point rather than the curved one, giving the screen position the spot
    // would have on an unbent canvas.
    const Vector3 screen = camera->WorldToScreenPoint(self->TransformPoint(Vector3(flat.x, flat.y, 0)));
    o_positionOnCanvas = Vector2(screen.x, screen.y);
    return true;
}

namespace {

// The ray in the canvas's local space.
void LocalRay(const Transform& transform, const Ray& ray, Vector3& origin, Vector3& direction) {
    const Matrix4x4& toLocal = transform.worldToLocalMatrix();
    origin = toLocal.MultiplyPoint3x4(ray.origin);
    // The direction takes no translation and isn't normalised again, so a ray parameter found in
    // local space is also valid for the world ray.
    direction = toLocal.MultiplyVector(ray.direction);
}

}  // namespace

bool CurvedUIRaycaster::RaycastToCyllinderCanvas(const Ray& ray, Vector2& o_positionOnCanvas, bool outputInCanvasSpace,
                                                 CurvedUIHit& hit) const {
    return RaycastToCylinder(0, ray, o_positionOnCanvas, outputInCanvasSpace, hit);
}

bool CurvedUIRaycaster::RaycastToCyllinderVerticalCanvas(const Ray& ray, Vector2& o_positionOnCanvas,
                                                         bool outputInCanvasSpace, CurvedUIHit& hit) const {
    return RaycastToCylinder(1, ray, o_positionOnCanvas, outputInCanvasSpace, hit);
}

bool CurvedUIRaycaster::RaycastToCylinder(int bentAxis, const Ray& ray, Vector2& o_positionOnCanvas,
                                          bool outputInCanvasSpace, CurvedUIHit& hit) const {
    Frame f;
    if (!Prepare(f)) return false;
    LocalRay(*transform(), ray, f.origin, f.direction);
    const int a = bentAxis;  // x for the upright cylinder, y for the level one
    const float centre = f.rect.Center()[a], extent = a == 0 ? f.rect.width : f.rect.height;
    // The same radius as in CurvedLocalPoint, taken along whichever axis is bent.
    const float r = extent / std::fabs(f.angle), s = f.sign;
    // The axis runs through (centre, -s r) across the bent direction.
    const float oa = f.origin[a] - centre, oz = f.origin.z + s * r;
    float t[2];
    if (!Roots(f.direction[a] * f.direction[a] + f.direction.z * f.direction.z,
               2.0f * (oa * f.direction[a] + oz * f.direction.z), oa * oa + oz * oz - r * r, t[0], t[1]))
        return false;
    // The nearer crossing is tried first, but it may lie on the part of the full cylinder that the
    // canvas doesn't cover; then the farther one can still hit. Negative roots lie behind the
    // ray's origin.
    for (float root : t) {
        if (root < 0.0f) continue;
        const Vector3 p = f.origin + f.direction * root;
        // Undoes the bend: s * (p.z + s * r) equals r * cos(theta) on the surface, so theta is 0
        // at the middle for either sign. At 90 degrees the accepted range is 0.785 to each side.
        const float theta = std::atan2(p[a] - centre, s * (p.z + s * r));
        if (std::fabs(theta) > std::fabs(f.angle) / 2.0f) continue;
        Vector2 flat(p.x, p.y);
        // The arc length from the middle becomes the flat coordinate; the other one isn't bent and
        // is kept.
        flat[a] = centre + theta * r;
        Vector3 normal(0, 0, -std::cos(theta) * s);
        normal[a] = -std::sin(theta) * s;
        if (Finish(f, flat, p, normal, o_positionOnCanvas, outputInCanvasSpace, hit)) return true;
    }
    return false;
}

bool CurvedUIRaycaster::RaycastToSphereCanvas(const Ray& ray, Vector2& o_positionOnCanvas, bool outputInCanvasSpace,
                                              CurvedUIHit& hit) const {
    Frame f;
    if (!Prepare(f)) return false;
    LocalRay(*transform(), ray, f.origin, f.direction);
    const float cx = f.rect.Center().x, cy = f.rect.Center().y, r = f.rect.width / std::fabs(f.angle), s = f.sign;
    const Vector3 centre(cx, cy, -s * r);
    const Vector3 o = f.origin - centre;
    float t[2];
    if (!Roots(Vector3::Dot(f.direction, f.direction), 2.0f * Vector3::Dot(o, f.direction), Vector3::Dot(o, o) - r * r,
               t[0], t[1]))
        return false;
    for (float root : t) {
        if (root < 0.0f) continue;
        const Vector3 p = f.origin + f.direction * root;
        const Vector3 unit = (p - centre) / r;
        // Rounding can push unit.y slightly past 1, where asin would return NaN.
        const float phi = std::asin(Mathf::Clamp(unit.y, -1.0f, 1.0f));
        const float lambda = std::atan2(unit.x, s * unit.z);
        if (std::fabs(lambda) > std::fabs(f.angle) / 2.0f) continue;
        // Latitude has no limit of its own above; the height check in Finish bounds it.
        const Vector2 flat(cx + lambda * r, cy + phi * r);
        if (Finish(f, flat, p, -unit * s, o_positionOnCanvas, outputInCanvasSpace, hit)) return true;
    }
    return false;
}

bool CurvedUIRaycaster::RaycastToRingCanvas(const Ray& ray, Vector2& o_positionOnCanvas, bool outputInCanvasSpace,
                                            CurvedUIHit& hit) const {
    Frame f;
    if (!Prepare(f)) return false;
    LocalRay(*transform(), ray, f.origin, f.direction);
    // The ring stays in the plane z = 0, so a ray parallel to that plane has no single crossing
    // point.
    if (std::fabs(f.direction.z) < kEpsilon) return false;
    const float enter = -f.origin.z / f.direction.z;
    if (enter < 0.0f) return false;
    const Vector3 p = f.origin + f.direction * enter;
    const float cx = f.rect.Center().x, cy = f.rect.Center().y;
    const float outer = f.rect.width / std::fabs(f.angle) + f.rect.height;
    const float ringCy = cy + f.rect.height / 2.0f - outer;
    // With x as the first argument the angle is measured from the upward direction, matching the
    // sine for x and cosine for y in CurvedLocalPoint.
    const float theta = std::atan2(p.x - cx, p.y - ringCy);
    const float radius = std::sqrt((p.x - cx) * (p.x - cx) + (p.y - ringCy) * (p.y - ringCy));
    // Dividing by the signed angle reverses the mirroring of a negative bend. A radius equal to
    // outer gives the top edge, and one smaller by the height gives the bottom edge.
    const Vector2 flat(cx + theta / f.angle * f.rect.width, cy + f.rect.height / 2.0f - (outer - radius));
    return Finish(f, flat, p, Vector3(0, 0, -1), o_positionOnCanvas, outputInCanvasSpace, hit);
}

}  // namespace engine
