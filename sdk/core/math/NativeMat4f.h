#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/math/Matrix4x4.h"
#include "sdk/core/math/NativeVector4f.h"

namespace dirudu {

// A packed 4x4 matrix stored column by column: the 16 floats of a column-major matrix. A pose
// holds its rotation in the upper 3x3 block and its translation in column3.
struct NativeMat4f {
    NativeVector4f column0;
    NativeVector4f column1;
    NativeVector4f column2;
    NativeVector4f column3;

    constexpr NativeMat4f() = default;
    constexpr NativeMat4f(const NativeVector4f& c0, const NativeVector4f& c1, const NativeVector4f& c2,
                          const NativeVector4f& c3)
        : column0(c0), column1(c1), column2(c2), column3(c3) {}
    // The four columns of an engine matrix.
    explicit NativeMat4f(const engine::Matrix4x4& m);
    // Column k from elements 4k .. 4k+3; std::out_of_range when fewer than 16 are given.
    explicit NativeMat4f(std::span<const float> source);

    static const NativeMat4f identity;

    engine::Matrix4x4 ToEngineMat4f() const;
    // The 16 floats, column after column.
    std::array<float, 16> ToFloats() const;

    // Index 0..15 addresses row index / 4 of column index % 4 (row-major numbering over the
    // column-major storage); std::out_of_range "Invalid matrix index!" for any other.
    float& operator[](int index);
    float operator[](int index) const;
    // The entry of index row * 4 + column; row and column are not checked on their own.
    float& operator()(int row, int column) { return (*this)[row * 4 + column]; }
    float operator()(int row, int column) const { return (*this)[row * 4 + column]; }

    // "column0:{0}\ncolumn1:{1}\ncolumn2:{2}\ncolumn3:{3}\n".
    std::string ToString() const;
};

static_assert(sizeof(NativeMat4f) == 64);

}  // namespace dirudu
