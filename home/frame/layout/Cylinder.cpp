#include "home/frame/layout/Cylinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dirudu {

namespace {

struct Vec {
    double x, y, z;
};

Vec Of(const engine::Vector3& v) { return {v.x, v.y, v.z}; }
Vec operator-(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec operator*(const Vec& a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

bool Cylinder::Raycast(const engine::Ray& ray, float distance, engine::RaycastHit& hit) const {
    // Works in doubles: the home's cylinder is 100 m long and rays graze it at metre scale.
    const Vec axis = Of(ComputeDirection());
    const double length = std::sqrt(Dot(axis, axis));
    if (length <= 0.000001) return false;
    Vec direction = Of(ray.direction);
    const double directionLength = std::sqrt(Dot(direction, direction));
    if (!(directionLength > 0.0) || !std::isfinite(directionLength) || !std::isfinite(Dot(Of(ray.origin), Of(ray.origin))))
        return false;
    direction = direction * (1.0 / directionLength);
    const Vec unitAxis = axis * (1.0 / length);

    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kParallel = 1e-12;
    const Vec w = Of(ray.origin) - Of(p0);
    const double height = Dot(w, unitAxis);
    const double climb = Dot(direction, unitAxis);

    // The ray parameters between the two end planes.
    double enter = -kInfinity, exit = kInfinity;
    if (std::abs(climb) < kParallel) {
        if (height < 0.0 || height > length) return false;
    } else {
        const double a = -height / climb, b = (length - height) / climb;
        enter = std::min(a, b);
        exit = std::max(a, b);
    }

    // Within the radius of the axis, from the quadratic in the plane at right angles to it.
    const Vec across = w - unitAxis * height;
    const Vec drift = direction - unitAxis * climb;
    const double r = radius;
    const double qa = Dot(drift, drift);
    const double qb = 2.0 * Dot(across, drift);
    const double qc = Dot(across, across) - r * r;
    if (qa < kParallel) {
        if (qc > 0.0) return false;
    } else {
        const double discriminant = qb * qb - 4.0 * qa * qc;
        if (discriminant < 0.0) return false;
        const double root = std::sqrt(discriminant);
        // The stable form: no cancellation between -qb and the root.
        const double q = -0.5 * (qb + (qb >= 0.0 ? root : -root));
        double t1 = q / qa, t2 = q != 0.0 ? qc / q : t1;
        if (t1 > t2) std::swap(t1, t2);
        enter = std::max(enter, t1);
        exit = std::min(exit, t2);
    }

    if (enter > exit || exit < 0.0) return false;
    const double t = enter >= 0.0 ? enter : exit;
    if (t > distance) return false;
    hit.distance = static_cast<float>(t);
    hit.point = ray.origin + ray.direction.Normalized() * static_cast<float>(t);
    return true;
}

}  // namespace dirudu
