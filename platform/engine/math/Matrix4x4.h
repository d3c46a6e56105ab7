#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// 4x4 matrix stored column by column, mRC naming row R and column C. Vectors are columns:
// M * v, so TRS applies scale, then rotation, then translation.
struct Matrix4x4 {
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    constexpr Matrix4x4() = default;
    Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    // Column-major index: row + column * 4.
    float& operator[](int index) { return (&m00)[index]; }
    float operator[](int index) const { return (&m00)[index]; }
    float& operator()(int row, int column) { return (&m00)[row + column * 4]; }
    float operator()(int row, int column) const { return (&m00)[row + column * 4]; }
    const float* Data() const { return &m00; }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, const Vector4& column);
    void SetRow(int index, const Vector4& row);
    Vector3 GetPosition() const { return {m03, m13, m23}; }

    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    float Determinant() const;
    bool IsIdentity() const;
    // Rotation of the matrix without its scale (look rotation of columns 2 and 1).
    Quaternion Rotation() const;
    Vector3 LossyScale() const;
    bool ValidTRS() const;

    Vector3 MultiplyPoint(const Vector3& point) const;
    Vector3 MultiplyPoint3x4(const Vector3& point) const;
    Vector3 MultiplyVector(const Vector3& vector) const;

    void SetTRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale)
    {
        *this = TRS(position, rotation, scale);
    }

    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& position);
    static Matrix4x4 Rotate(const Quaternion& rotation);
    static Matrix4x4 Scale(const Vector3& scale);
    static Matrix4x4 Inverse(const Matrix4x4& m) { return m.Inverse(); }
    static Matrix4x4 Transpose(const Matrix4x4& m) { return m.Transpose(); }
    // Clip-space projections in the OpenGL convention (camera looks down -z, depth -1..1).
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world matrix of an object at from looking at to.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);
};

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
Vector4 operator*(const Matrix4x4& lhs, const Vector4& v);
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

} // namespace engine
