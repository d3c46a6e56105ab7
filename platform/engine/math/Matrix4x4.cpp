/*
 * Builds, combines, inverts and takes apart 4x4 transforms held as sixteen floats in column order.
 * Factories such as TRS, LookAt and Perspective fill in elements directly, the product operators
 * chain the results, and the Multiply methods carry points and directions through them. Rotation
 * and LossyScale read back what TRS wrote into the columns, so they are exact counterparts only
 * while the three axes stay perpendicular, which ValidTRS tests. Degenerate input to Inverse or
 * LookAt gives a fallback matrix instead of an error.
 */
#include "engine/math/Matrix4x4.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {
Matrix4x4 MakeIdentity()
{
    Matrix4x4 m;
    m.m00 = m.m11 = m.m22 = m.m33 = 1.0f;
    return m;
}
} // namespace

// Filled by a function call during static initialisation, so another static object's initialiser
// should not count on it being set yet; Translate, Ortho and LookAt copy it.
const Matrix4x4 Matrix4x4::identity = MakeIdentity();
const Matrix4x4 Matrix4x4::zero{};

Matrix4x4::Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
{
    SetColumn(0, c0);
    SetColumn(1, c1);
    SetColumn(2, c2);
    SetColumn(3, c3);
}

// The index must be 0 to 3 here and in the other row and column accessors; it goes into row +
// column * 4 without a range check.
Vector4 Matrix4x4::GetColumn(int i) const
{
    const Matrix4x4& m = *this;
    return {m(0, i), m(1, i), m(2, i), m(3, i)};
}

Vector4 Matrix4x4::GetRow(int i) const
{
    const Matrix4x4& m = *this;
    return {m(i, 0), m(i, 1), m(i, 2), m(i, 3)};
}

void Matrix4x4::SetColumn(int i, const Vector4& c)
{
    Matrix4x4& m = *this;
    m(0, i) = c.x;
    m(1, i) = c.y;
    m(2, i) = c.z;
    m(3, i) = c.w;
}

void Matrix4x4::SetRow(int i, const Vector4& r)
{
    Matrix4x4& m = *this;
    m(i, 0) = r.x;
    m(i, 1) = r.y;
    m(i, 2) = r.z;
    m(i, 3) = r.w;
}

// The right-hand matrix acts first on a column vector: (a * b) * v equals a * (b * v). The sums go
// into a separate result, so assigning the product back to a or b is fine.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b)
{
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
        }
    }
    return r;
}

// The full product, with no divide by w: use w = 1 for a point and w = 0 for a direction, which
// drops the translation column.
Vector4 operator*(const Matrix4x4& m, const Vector4& v)
{
    return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w,
            m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
            m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w,
            m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

// Compares through the equality of Vector4, whereas IsIdentity compares the raw floats.
bool operator==(const Matrix4x4& a, const Matrix4x4& b)
{
    return a.GetColumn(0) == b.GetColumn(0) && a.GetColumn(1) == b.GetColumn(1) && a.GetColumn(2) == b.GetColumn(2) &&
           a.GetColumn(3) == b.GetColumn(3);
}

Matrix4x4 Matrix4x4::Inverse() const
{
    // Cofactor expansion in double; a singular matrix gives the zero matrix.
    double m[16];
    for (int i = 0; i < 16; ++i) m[i] = (*this)[i];
    double inv[16];
    // Each inv element is a signed 3x3 minor, already placed in transposed position, so only the
    // division by the determinant remains. For Scale(2, 4, 5), inv[0] is 4 * 5 * 1 = 20.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    // Column 0 of the matrix times row 0 of the cofactors gives the determinant without new
    // minors: 2 * 20 = 40 in the scale example, so r[0] becomes 20 / 40 = 0.5.
    double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    // Only an exact zero counts as singular, so a nearly flat matrix still yields very large
    // elements. The finite test also sends NaN and infinite input to the zero matrix.
    if (det == 0.0 || !std::isfinite(det)) return zero;
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r[i] = static_cast<float>(inv[i] / det);
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const
{
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

// Expands along row 0 with alternating signs; det3 takes the three rows and three columns that
// remain. It works in float while Inverse works in double, so the two can disagree about a nearly
// singular matrix.
float Matrix4x4::Determinant() const
{
    const Matrix4x4& m = *this;
    auto det3 = [&](int r0, int r1, int r2, int c0, int c1, int c2) {
        return m(r0, c0) * (m(r1, c1) * m(r2, c2) - m(r1, c2) * m(r2, c1)) -
               m(r0, c1) * (m(r1, c0) * m(r2, c2) - m(r1, c2) * m(r2, c0)) +
               m(r0, c2) * (m(r1, c0) * m(r2, c1) - m(r1, c1) * m(r2, c0));
    };
    return m.m00 * det3(1, 2, 3, 1, 2, 3) - m.m01 * det3(1, 2, 3, 0, 2, 3) + m.m02 * det3(1, 2, 3, 0, 1, 3) -
           m.m03 * det3(1, 2, 3, 0, 1, 2);
}

// Exact comparison: an element of 0.9999999 left by rounding makes this false.
bool Matrix4x4::IsIdentity() const
{
    for (int i = 0; i < 16; ++i)
        if ((*this)[i] != identity[i]) return false;
    return true;
}

// Column 0 is not read, so a mirrored matrix still gives a proper rotation and LossyScale carries
// the flip. Scale(1, -2, 1) reads back as a half turn about z with scale (-1, 2, 1), which TRS
// turns into the same matrix again.
Quaternion Matrix4x4::Rotation() const
{
    Vector4 c2 = GetColumn(2);
    Vector4 c1 = GetColumn(1);
    return Quaternion::LookRotation({c2.x, c2.y, c2.z}, {c1.x, c1.y, c1.z});
}

// TRS multiplies each rotation column by one scale factor, so the column lengths give the factors
// back without their signs. Two negative factors cancel: Scale(-1, -2, 1) reads as (1, 2, 1).
Vector3 Matrix4x4::LossyScale() const
{
    Vector3 s{Vector3{m00, m10, m20}.Magnitude(), Vector3{m01, m11, m21}.Magnitude(),
              Vector3{m02, m12, m22}.Magnitude()};
    // A mirrored basis cannot tell which axis was flipped; report it on x.
    Vector3 c0{m00, m10, m20}, c1{m01, m11, m21}, c2{m02, m12, m22};
    // This triple product is the determinant of the upper 3x3 part, negative exactly when the axes
    // are left-handed relative to a pure rotation.
    if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f) s.x = -s.x;
    return s;
}

bool Matrix4x4::ValidTRS() const
{
    // The bottom row must match exactly, so a projection is refused at once.
    if (m30 != 0.0f || m31 != 0.0f || m32 != 0.0f || m33 != 1.0f) return false;
    Vector3 c0{m00, m10, m20}, c1{m01, m11, m21}, c2{m02, m12, m22};
    if (c0.SqrMagnitude() < 1e-12f || c1.SqrMagnitude() < 1e-12f || c2.SqrMagnitude() < 1e-12f) return false;
    // Normalising first makes the dot products cosines, so the tolerance means the same angle at
    // any scale. Mirrored axes pass, because only perpendicularity is tested.
    c0.Normalize();
    c1.Normalize();
    c2.Normalize();
    return std::fabs(Vector3::Dot(c0, c1)) < 1e-4f && std::fabs(Vector3::Dot(c1, c2)) < 1e-4f &&
           std::fabs(Vector3::Dot(c0, c2)) < 1e-4f;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const
{
    Vector3 r{m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
              m20 * p.x + m21 * p.y + m22 * p.z + m23};
    // For an affine matrix w is 1 and the divide changes nothing; for a perspective matrix it does
    // the foreshortening. With w at zero the undivided point is returned.
    float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
    if (w == 0.0f) return r;
    return r / w;
}

// Skips the bottom row, so it agrees with MultiplyPoint only when that row is 0, 0, 0, 1.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const
{
    return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// Translation is left out but scale is kept, so a unit vector may come back with another length.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const
{
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

// Scaling the columns of the rotation equals Translate * Rotate * Scale without two matrix
// products. With a quarter turn about z and s.x = 2, m10 goes from 1 to 2, so (1, 0, 0) lands at t
// + (0, 2, 0).
Matrix4x4 Matrix4x4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s)
{
    Matrix4x4 r = Rotate(q);
    r.m00 *= s.x; r.m10 *= s.x; r.m20 *= s.x;
    r.m01 *= s.y; r.m11 *= s.y; r.m21 *= s.y;
    r.m02 *= s.z; r.m12 *= s.z; r.m22 *= s.z;
    r.m03 = t.x;
    r.m13 = t.y;
    r.m23 = t.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& t)
{
    Matrix4x4 r = identity;
    r.m03 = t.x;
    r.m13 = t.y;
    r.m23 = t.z;
    return r;
}

// Expects a unit quaternion and does not normalise it; another length would distort the axes. For
// (0, 0, 0.7071, 0.7071), zz and wz are both 1, so m00 = 0 and m10 = 1: x turns onto y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q)
{
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    Matrix4x4 r;
    r.m00 = 1.0f - (yy + zz); r.m01 = xy - wz;          r.m02 = xz + wy;
    r.m10 = xy + wz;          r.m11 = 1.0f - (xx + zz); r.m12 = yz - wx;
    r.m20 = xz - wy;          r.m21 = yz + wx;          r.m22 = 1.0f - (xx + yy);
    r.m33 = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& s)
{
    Matrix4x4 r;
    r.m00 = s.x;
    r.m11 = s.y;
    r.m22 = s.z;
    r.m33 = 1.0f;
    return r;
}

// The field of view is vertical; aspect narrows x only. With zNear = 1 and zFar = 3, m22 = -2 and
// m23 = -3, so z = -1 gives -1 / 1 = -1 and z = -3 gives 3 / 3 = 1. Equal planes or a zero aspect
// divide by zero.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar)
{
    float cotangent = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    Matrix4x4 r;
    r.m00 = cotangent / aspect;
    r.m11 = cotangent;
    r.m22 = (zFar + zNear) / depth;
    r.m23 = 2.0f * zNear * zFar / depth;
    // Makes w equal to -z; m33 has to stay 0 for that, hence the start from a zero matrix.
    r.m32 = -1.0f;
    return r;
}

// Maps each pair of bounds onto -1 and 1, with w left at 1. For left = 0 and right = 800, m00 =
// 0.0025 and m03 = -1, so x = 800 gives 1. The two bounds of a pair must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar)
{
    Matrix4x4 r = identity;
    r.m00 = 2.0f / (right - left);
    r.m11 = 2.0f / (top - bottom);
    r.m22 = -2.0f / (zFar - zNear);
    r.m03 = -(right + left) / (right - left);
    r.m13 = -(top + bottom) / (top - bottom);
    r.m23 = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear, float zFar)
{
    Matrix4x4 r;
    r.m00 = 2.0f * zNear / (right - left);
    // The off-centre shift multiplies z, not 1, so that it survives the divide by -z. Symmetric
    // bounds make it zero, as in Perspective.
    r.m02 = (right + left) / (right - left);
    r.m11 = 2.0f * zNear / (top - bottom);
    r.m12 = (top + bottom) / (top - bottom);
    r.m22 = -(zFar + zNear) / (zFar - zNear);
    r.m23 = -2.0f * zFar * zNear / (zFar - zNear);
    r.m32 = -1.0f;
    return r;
}

// The +z axis points at the target, whereas the projections above look down -z, so this is not a
// view matrix for them as it stands.
Matrix4x4 Matrix4x4::LookAt(const Vector3& from, const Vector3& to, const Vector3& up)
{
    Vector3 z = (to - from).Normalized();
    Vector3 x = Vector3::Cross(up, z).Normalized();
    // Coinciding points, or up parallel to the line of sight, leave no basis to build, so only the
    // position is kept.
    if (z.SqrMagnitude() == 0.0f || x.SqrMagnitude() == 0.0f) return Translate(from);
    // Already unit length, since z and x are unit vectors at right angles.
    Vector3 y = Vector3::Cross(z, x);
    Matrix4x4 r = identity;
    r.SetColumn(0, Vector4(x.x, x.y, x.z, 0.0f));
    r.SetColumn(1, Vector4(y.x, y.y, y.z, 0.0f));
    r.SetColumn(2, Vector4(z.x, z.y, z.z, 0.0f));
    r.SetColumn(3, Vector4(from.x, from.y, from.z, 1.0f));
    return r;
}

} // namespace engine
