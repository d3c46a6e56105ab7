#pragma once

#include <string>

namespace dirudu {

// A field of view as four tangent magnitudes, in double precision.
class Fov4f {
public:
    Fov4f() = default;
    Fov4f(double l, double r, double t, double b) : left(l), right(r), top(t), bottom(b) {}

    // "{left} {right} {top} {bottom}".
    std::string ToString() const;

    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
};

}  // namespace dirudu
