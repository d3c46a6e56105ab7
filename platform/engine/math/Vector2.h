/*
 * Defines the two-component float vector together with its arithmetic. Simple operations are
 * inline, many of them constexpr, and the rest are defined out of line. Vector3 is only
 * forward-declared, so neither header has to include the other. Member functions such as
 * Normalize, Set and the one-argument Scale change the vector, while the static ones return a new
 * value.
 */
#pragma once

namespace engine {

struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Smallest length that Normalize still divides by.
    static constexpr float kEpsilon = 1e-5f;
    // Compared in Angle with the product of both lengths, so it is far smaller than kEpsilon.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z; explicit so narrowing is always visible.
    explicit Vector2(const Vector3& v);

    // Declared here but defined out of line, because Vector2 is still an incomplete type at this
    // point.
    static const Vector2 zero, one, up, down, left, right;
    static const Vector2 positiveInfinity, negativeInfinity;

    // There is no range check: 0 selects x and every other index selects y.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    float Magnitude() const;
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const;
    void Normalize();
    void Set(float nx, float ny) { x = nx; y = ny; }
    void Scale(const Vector2& s) { x *= s.x; y *= s.y; }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // Turns the vector 90 degrees counter-clockwise with y up, keeping its length: (1, 0) becomes
    // (0, 1).
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static float Angle(const Vector2& from, const Vector2& to);
    static float SignedAngle(const Vector2& from, const Vector2& to);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Division by zero is not checked and follows float rules, giving infinities or NaN. Callers
    // that may hold a tiny length should use Normalize.
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
// Multiplies component by component, like Scale; the scalar product is Dot.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator*(const Vector2& v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, const Vector2& v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(const Vector2& v, float s) { return {v.x / s, v.y / s}; }
// Approximate, so it is not transitive: a can equal b and b equal c while a differs from c. That
// makes it unsuitable as the equality of a hash key.
bool operator==(const Vector2& a, const Vector2& b);
inline bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

} // namespace engine
